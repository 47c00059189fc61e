// What the builders of the mini-game frame's packs share: the picture pack as it fills, and the
// outlined lettering of the frame's signs and digits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"

// "MiniGame.Spr" as it fills: PCX pictures at the ids the game names.
struct MGPICTURES {
    std::vector<std::vector<uint8_t>>* members;
    void Pcx(int id, const IMAGE8& image);
};

// Text with a one-pixel outline all round (scaled with the text from 2 up).
void DrawOutlinedText(IMAGE8* image, int x, int y, const std::string& text, uint8_t ink,
                      uint8_t outline, int scale);

void AddMgFramePictures(MGPICTURES* out);
void AddMgResultPictures(MGPICTURES* out);
// The start, finish and marker animations into `dat`, their images appended to the pictures.
void AddMgAnimations(std::vector<std::vector<uint8_t>>* spr,
                     std::vector<std::vector<uint8_t>>* dat);
