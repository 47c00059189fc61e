// The sample pictures of the mini-game picker: the overlay with its heading and the eight game
// cards under the cursor's cells, the cursor's blinking frame around a card and the frame
// closing once on the confirmed card and holding.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    PICKER_SAMPLE_OVERLAY = 62, // of bitmaps.dat
    PICKER_SAMPLE_CONFIRM = 16, // of interface.dat
    PICKER_SAMPLE_CURSOR = 17,
    PICKER_CARD_WIDTH = 128, // from the cell's corner, the place the cursor is put
    PICKER_CARD_HEIGHT = 92,
    PICKER_CARDS = 8,
};

// The top-left corner of card `index` (row * 4 + column), where the picker puts its cursor.
void PickerCell(int index, int* x, int* y);

// The card of a game as the overlay shows it: its emblem and its name.
IMAGE8 PickerCard(int game);
bool IsPickerBitmap(int id);
IMAGE8 PickerBitmap(int id);
bool IsPickerAnimation(int id);
std::vector<uint8_t> PickerAnimation(SPRITEBANK* bank, int id);
