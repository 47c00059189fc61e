// The sample pictures of "bitmaps.dat" (PCX screens and BMP print pages) and "sprite2.dat"
// (keyed pictures), and the shared front-end faces that the animations show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"

enum : int {
    SAMPLE_BITMAP_COUNT = 174,
    SAMPLE_SPRITE2_COUNT = 727,
    MENU_PANEL_WIDTH = 173,
    MENU_PANEL_HEIGHT = 264,
};

// The menu names of the three front-end panels and the board-game menu without records.
enum SAMPLEMENU { MENU_TITLE, MENU_BOARD_GAME, MENU_BOARD_GAME_NO_RECORDS, MENU_MINI_GAME };

std::vector<std::vector<uint8_t>> BuildSampleBitmaps();
std::vector<std::vector<uint8_t>> BuildSampleSprite2();
// The face of a menu panel: its item marks and labels (items at 22, 20 + 32 i).
IMAGE8 MenuPanelFace(SAMPLEMENU menu);
// How far a face's eyes are closed: the message windows' faces blink.
enum FACEEYES { EYES_OPEN, EYES_HALF, EYES_SHUT };
// A 384 x 173 message window with the character's face and name.
IMAGE8 MessageWindow(int character, FACEEYES eyes = EYES_OPEN);
// A character's face, `size` pixels square, on transparent ground.
IMAGE8 CharacterFace(int character, int size, FACEEYES eyes = EYES_OPEN);
