// The name entry: a seat that entered the best-score table picks up to three letters, digits
// or signs on a grid of five rows of nine cells with its own controller; End writes the entry
// at its position into the registry record and goes on to the next seat's result.
#pragma once
#include <cstdint>

#include "engine/reg_record.h"

enum : uint32_t {
    NAME_GRID_COLUMNS = 9,
    NAME_GRID_ROWS = 5,
    NAME_CELL_CHARACTERS = 42, // cells 0..41 hold a character
    NAME_CELL_BACK = 42,
    NAME_CELL_FORWARD = 43,
    NAME_CELL_END = 44,
    NAME_CELL_SPOKEN = 36, // cells below are letters and digits, spoken; the signs sound
    NAME_GRID_X = 9,       // the cursor's place on cell (column c, row r): (9 + 64c, 124 + 63r)
    NAME_GRID_Y = 124,
    NAME_CELL_WIDTH = 64,
    NAME_CELL_HEIGHT = 63,
    NAME_LETTERS = 3,
};

// The screen's pictures and where they stand.
enum : int {
    NAME_GRID_PICTURE = 116, // of "bitmaps.dat", at the corner
    NAME_HEADING = 389,      // of "sprite2.dat": "Your name"
    NAME_HEADING_X = 218,
    NAME_HEADING_Y = 6,
    NAME_BOX_X = 34, // the letters' box
    NAME_BOX_Y = 47,
    NAME_TITLE_X = 60,
    NAME_TITLE_Y = 2,
    NAME_POSITION_X = 398,
    NAME_POSITION_Y = 7,
    NAME_FRAME_X = 472,
    NAME_FRAME_Y = 8,
    NAME_PORTRAIT_X = 484,
    NAME_PORTRAIT_Y = 21,
};

enum : uint8_t {
    NAME_STEP_TYPING = 0,
    NAME_STEP_ENDING = 1, // the cursor closes; then the entry is written
};

enum : char { NAME_UNTYPED = '_' };

extern REGRECORD g_NameEntryRecord;
extern char g_NameLetters[NAME_LETTERS];
extern uint32_t g_NamePosition;  // 0..3; 3 once all three are typed
extern uint32_t g_NameGridIndex; // the cell under the cursor, row * 9 + column
extern uint8_t g_NameEntryStep;
