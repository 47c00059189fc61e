// The sample pictures of the mini-game picker: the overlay with its heading and the eight game
// cards, each an emblem over a name plate, the cursor's blinking frame around a card's plate and
// the frame flashing once on the confirmed plate and holding. The player chooser puts the same
// cursor and flash at 35 pixels below its name plates' corners, so both plates are one size
// and lie where the frame goes round them.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    PICKER_SAMPLE_OVERLAY = 62, // of bitmaps.dat
    PICKER_SAMPLE_CONFIRM = 16, // of interface.dat
    PICKER_SAMPLE_CURSOR = 17,
    PICKER_CARD_WIDTH = 128, // the emblem card, which the challenge shows too
    PICKER_CARD_HEIGHT = 92,
    PICKER_CARDS = 8,
    // The plate the cursor's frame goes round, from the cursor's place. The player chooser's
    // plates are this size, 95 pixels apart, with the cursor 35 below their top; narrow enough
    // that the frame ends left of the next plate's seat badge, 15 pixels before that plate.
    FRAMED_PLATE_WIDTH = 72,
    FRAMED_PLATE_HEIGHT = 36,
    FRAMED_PLATE_DY = -35,
    // The gold disc with the game's number on its plate's top-left corner, from the corner: the
    // player chooser's seat badge (a disc of 26, its corner 15 pixels up and left of the
    // plate's) lies there; the picker's is smaller, clear of the emblem above. It stands whole,
    // over the plate, and the cursor's frame stays PICKER_BADGE_CLEARANCE pixels away from it.
    PICKER_BADGE_MIDDLE = -15 + 13,
    PICKER_BADGE_RADIUS = 9,
    PICKER_BADGE_CLEARANCE = 5,
};

// The number disc's colour.
uint8_t PickerBadgeGold();
// The rim of the cards and plates, and the number on the disc.
uint8_t PickerCardBrown();

// The top-left corner of the name plate of card `index` (row * 4 + column), 35 pixels above the
// place the picker puts its cursor.
void PickerCell(int index, int* x, int* y);

// Game 0..7's name, as the player reads it wherever the game is named (its number is 1..8).
const char* SampleGameName(int game);
// The card of a game as the overlay shows it: its emblem and its name.
IMAGE8 PickerCard(int game);
bool IsPickerBitmap(int id);
IMAGE8 PickerBitmap(int id);
bool IsPickerAnimation(int id);
std::vector<uint8_t> PickerAnimation(SPRITEBANK* bank, int id);
