// The sample pictures of the board game's closing screens: the monthly statement and its result
// pages, bars, feet and figures, the game-over letters and the ending animation; and the checks
// that they fit where the game puts them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

// Whether id of "bitmaps.dat" is the statement page or a result page, and the picture.
bool IsStatementBitmap(int id);
IMAGE8 StatementBitmap(int id);
// Whether id of "sprite2.dat" is a bar, a foot, a riding figure or a game-over letter, and the
// picture.
bool IsStatementSprite(int id);
IMAGE8 StatementSprite(int id);
// Animation 66 of "interface.dat": the ending drawing itself in from the top and holding.
std::vector<uint8_t> EndingAnimation(SPRITEBANK* bank);

// A picture of a pack as the checker found it (present: it decoded).
struct PICTURESIZE {
    int width, height;
    bool present;
};
// The statement's bars reach their full height, and every game-over letter stays on the screen
// and clear of the next one where it lands.
void CheckClosingPictures(const std::vector<PICTURESIZE>& sprite2,
                          std::vector<std::string>* faults);
