// The sample pictures and animations of player select and map select: seat signs for every
// controller, joined and computer signs, seat tags, the lock, the ready prompt and its options,
// the seat cursors, the portraits of each character in each seat's colours, and the map
// select's title, markers, preview frame, intro and game-length panel.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

// sprite2.dat pictures of the two scenes.
bool IsSelectSprite(int id);
IMAGE8 SelectSprite(int id);
// bitmaps.dat 88..115: a portrait, the place's character in the seat's colours.
bool IsSelectPortrait(int id);
IMAGE8 SelectPortrait(int id);
// interface.dat animations of the two scenes (23..27, 41..49).
bool IsSelectAnimation(int id);
std::vector<uint8_t> SelectAnimation(SPRITEBANK* bank, int id);
// anime.dat 625..631: a character cheering while a seat chooses it; -1 for other ids.
int SelectedCharacter(int id);

enum : int {
    LENGTH_PANEL_WIDTH = 600,
    LENGTH_PANEL_HEIGHT = 60,
    LENGTH_CELL_X = 120, // the first cell's left edge in the panel; one cell every 49 pixels
    LENGTH_CELL_Y = 9,
    LENGTH_CELL_WIDTH = 45,
    LENGTH_CELL_HEIGHT = 40,
};
// The game-length panel's face: "Game length", the years 1..8 and "unlimited".
IMAGE8 LengthPanelFace();
