// Where the load slots scene puts things: the six slots with their pictures, cursor positions
// and pick animations, what a filled slot draws into its picture, the cursor's moves and the
// slot's date and time line.
#pragma once
#include <cstdint>
#include <cstdio>

#include "players/game_settings.h"

enum : uint32_t {
    LOAD_SLOT_COUNT = 6,
    LOAD_SLOTS_BACKDROP = 54, // of "bitmaps.dat"
    // Of "sprite2.dat":
    LOAD_SLOTS_TITLE = 488,
    LOAD_SLOTS_BACK_LABEL = 489,
    LOAD_SLOTS_BACK_LIT = 490,
    LOAD_SLOT_FACE_PICTURE = 491, // + character id
    LOAD_SLOT_BAND_PICTURE = 549,
};

// Inside a slot's picture.
enum : int {
    LOAD_SLOT_FACE_X = 66, // the first face; each next one at the previous one's x + width
    LOAD_SLOT_FACE_Y = 16,
    LOAD_SLOT_BAND_X = 75,
    LOAD_SLOT_BAND_Y = 63,
    LOAD_SLOT_TEXT_X = 65, // the text box: from here, the slot picture's width and height
    LOAD_SLOT_TEXT_Y = 87,
    LOAD_SLOT_TEXT_SIZE = 96,
};

enum : uint16_t { LOAD_SLOT_TEXT_COLOUR = 0xFF00 }; // ink 0 on a transparent background

struct LOADSLOT {
    int cursor;
    int x, y;
    uint32_t picture, litPicture;
    uint32_t animation; // of "interface.dat"
    int animationX, animationY;
};

// By slot.
inline constexpr LOADSLOT kLoadSlots[LOAD_SLOT_COUNT] = {
    {0, 27, 69, 476, 477, 35, 0, 69},      {2, 27, 193, 478, 479, 36, 0, 193},
    {4, 27, 317, 480, 481, 37, 0, 317},    {1, 321, 69, 482, 483, 38, 321, 69},
    {3, 321, 193, 484, 485, 39, 321, 193}, {5, 321, 317, 486, 487, 40, 321, 317},
};

// The slot at cursor position c = 0..5 (row by row, the left column first).
inline int SlotOfCursor(int c) {
    static const int kSlot[LOAD_SLOT_COUNT] = {0, 3, 1, 4, 2, 5};
    return c >= 0 && c < (int)LOAD_SLOT_COUNT ? kSlot[c] : -1;
}

// The cursor after one direction bit (PAD_UP 1, PAD_DOWN 2, PAD_LEFT 4, PAD_RIGHT 8): 0..5 the
// slots, 6 and 7 the back button below the left and the right column, from which only up acts.
// A move the cursor cannot make leaves it where it is.
inline int MoveSlotCursor(int c, uint32_t direction) {
    if (c >= 6) return direction == 1 ? c - 2 : c;
    switch (direction) {
    case 1: return c >= 2 ? c - 2 : c;
    case 2: return c + 2;
    case 4: return c % 2 ? c - 1 : c;
    case 8: return c % 2 ? c : c + 1;
    default: return c;
    }
}

// The slot's line: the saved game's date as day/month/year and the file's time; without a date
// (a file of another version) the time alone, where it stands in the full line.
inline void FormatSlotText(const CALENDAR* date, int hour, int minute, char* out, size_t size) {
    if (date)
        snprintf(out, size, "        %02u/%02u/%4u                      %02d:%02d",
                 (unsigned)date->day, (unsigned)date->month, (unsigned)date->year, hour, minute);
    else
        snprintf(out, size, "%40s%02d:%02d", "", hour, minute);
}
