// The sample pictures of the challenge's records and name entry: the result overlay with a box
// under each picture the records scene puts on it, the positions "1st" to "10th", the name
// grid on the cursor's cells, the heading "Your name", the cursor's frame opening round a key and
// the looped "Press button 1".
#pragma once
#include <cstdint>
#include <vector>

#include "minigames/name_entry_scene.h"
#include "tools/image_writer.h"

class SPRITEBANK;

enum : int {
    RECORDS_SAMPLE_OVERLAY = 63, // of bitmaps.dat
    RECORDS_SAMPLE_GRID = 116,
    RECORDS_SAMPLE_POSITION = 349, // of sprite2.dat, + position 0..9
    RECORDS_SAMPLE_POSITIONS = 10,
    RECORDS_SAMPLE_HEADING = 389,
    RECORDS_SAMPLE_PROMPT = 28, // of interface.dat
    RECORDS_SAMPLE_CURSOR = 29,
    RECORDS_POSITION_WIDTH = 70, // the position fits left of the name entry's portrait frame
    RECORDS_POSITION_HEIGHT = 40,
    // The name grid's keys, as int for the pictures' arithmetic.
    RECORDS_KEY_WIDTH = (int)NAME_CELL_WIDTH,
    RECORDS_KEY_HEIGHT = (int)NAME_CELL_HEIGHT,
    RECORDS_KEY_COLUMNS = (int)NAME_GRID_COLUMNS,
    RECORDS_KEYS = (int)(NAME_GRID_COLUMNS * NAME_GRID_ROWS),
    // The grid's keys lie in the lower part of their cells: over the top of row 0 the name
    // entry puts the box under the letters and the portrait's frame.
    NAME_KEY_TOP = 38,
    NAME_KEY_HEIGHT = 24,
    // The cursor's frame at rest rings the key: from this far down the cell, the cell's width
    // and this high.
    NAME_CURSOR_TOP = NAME_KEY_TOP - 4,
    NAME_CURSOR_HEIGHT = NAME_KEY_HEIGHT + 8,
};

// A place on the overlay where the records scene puts a picture: the title, the position, the
// portrait and the total's digits.
struct RECORDSBOX {
    const char* what;
    int x, y, width, height;
};
extern const RECORDSBOX kRecordsBoxes[4];

// The top-left corner of grid cell `index` (row * 9 + column), where the cursor is put.
void NameGridCell(int index, int* x, int* y);

bool IsChallengeRecordsBitmap(int id);
IMAGE8 ChallengeRecordsBitmap(int id);
bool IsChallengeRecordsSprite(int id);
IMAGE8 ChallengeRecordsSprite(int id);
bool IsChallengeRecordsAnimation(int id);
std::vector<uint8_t> ChallengeRecordsAnimation(SPRITEBANK* bank, int id);
