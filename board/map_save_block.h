// The board's save block: its layout, and the check of a block read from a file that runs
// before anything is made of it.
#pragma once
#include <cstdint>

#include "engine/saved_field.h"

struct BOARDSQUARES;
struct LOADNOTE;

enum : uint32_t {
    MAP_BLOCK_FIXED = 268, // length word, A, B and the 256 reserved bytes
    MAP_BLOCK_TOOL = 332,  // x, y and the tool's record
    MAP_BLOCK_ITEM = 12,   // x, y and a marker
    MAP_BLOCK_AT_TOOLS = 4,
    MAP_BLOCK_AT_ITEMS = 8,
    // Within a tool's or an item's entry.
    MAP_BLOCK_ENTRY_AT_X = 0,
    MAP_BLOCK_ENTRY_AT_Y = 4,
    MAP_BLOCK_TOOL_AT_RECORD = 8,
    MAP_BLOCK_ITEM_AT_MARKER = 8,
};

// The fixed part's fields, a tool's entry's and an item's, by the offsets above.
extern const SAVEDRECORD kMapBlockLayout;
extern const SAVEDRECORD kMapBlockToolLayout;
extern const SAVEDRECORD kMapBlockItemLayout;

// Checks a block of `size` bytes (its length word included) against a board's squares: the
// length word against the counts, every entry's square on the board and in square order, no
// square twice among the tools or among the items, every tool record (CheckToolRecordOn, of a
// kind that stands on the board) on its entry's own square, and every item on a square that
// takes items, with its marker as the writer puts it. 1, else 0 with the reason.
int CheckMapSaveBlock(const uint8_t* block, uint32_t size, const BOARDSQUARES& board,
                      LOADNOTE* note);
