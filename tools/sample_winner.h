// The winner scene's sample data: the gold-lit background (bitmaps.dat 123), the curtain that
// opens (interface.dat 50), the banner that unrolls (52), the falling confetti (51), each seat's
// ribbon that brings the panel and raises 111 when it is across (53..56), the six rank pictures
// (sprite2.dat 612..617) and the name boxes in seat colours with their writing line (694..697);
// and the rules that hold them to where the scene puts them.
#pragma once
#include <string>
#include <vector>

#include "game/winner_scene.h"
#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

enum : int {
    WINNER_RANK_FIRST = 612, // + rank 0..5
    WINNER_RANK_LAST = 617,
    WINNER_NAME_BOX_LAST = 697,
    WINNER_NAME_BOX_WIDTH = 518,
    WINNER_NAME_BOX_HEIGHT = 226,
    WINNER_FIRST_ANIMATION = 50,
    WINNER_LAST_ANIMATION = 56,
};

bool IsWinnerSprite(int id);
IMAGE8 WinnerSprite(int id);
IMAGE8 WinnerBackground();
bool IsWinnerAnimation(int id);
std::vector<uint8_t> WinnerAnimation(SPRITEBANK* bank, int id);

struct PICTURESIZE;
// The name rectangle (47, 95)-(471, 131) inside every name box; the level icons at
// x 48 + 84 i and y 4 and the rank pictures at (522, 19) inside the 640 x 65 panel, each icon
// clear of the lots drawn from x 89 + 84 i; the assets label ending clear of the total after it.
void CheckWinnerSprites(const std::vector<PICTURESIZE>& sprite2, std::vector<std::string>* faults);
// The digits of glyph set 9 from y 18 inside the panel, and a lot count of three digits
// clear of the next level icon.
void CheckWinnerGlyphs(const std::vector<PICTURESIZE>& fonts, std::vector<std::string>* faults);
