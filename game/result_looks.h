// Which pictures and texts show a won game's record, in the winner's screen and in the records:
// the lot-level icons, the glyph set of the figures, the assets and days labels, the records'
// panel behind a record's figures, the printer and where the character's large picture (its
// record portrait) rises beside it for the print offer, the offer's texts, and the records
// scene's backdrop.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : int {
    // Of "sprite2.dat":
    RESULT_LEVEL_ICON = 567, // + 11 x seat + level; the top level's + character in place of 4
    RESULT_ASSETS_LABEL = 611,
    RESULT_DAYS_LABEL = 618,
    RESULT_PRINTER_PICTURE = 704,
    RESULT_FIGURE_GLYPHS = 9, // the glyph set of "fonts.dat" the figures are drawn in
    // Of "interface.dat": the panel that opens behind a record's figures in the records, + seat.
    RESULT_DETAIL_ANIMATION = 58,
    RESULT_DETAIL_X = 56,
    RESULT_DETAIL_Y = 216,
    RESULT_PRINTER_X = 490,
    RESULT_PRINTER_LOW = 481, // the printer's y out of sight, and raised
    RESULT_PRINTER_HIGH = 291,
    RESULT_LARGE_X = 502,
    RESULT_LARGE_BELOW_PRINTER = 13, // the large picture's y below the printer's
    RESULT_TEXT_PRINT = 86,
    RESULT_TEXT_ENOUGH = 87,
    RESULT_TEXT_ANOTHER = 88,
    // Of "bitmaps.dat": the records scene's backdrop, in whose palette the scene shows.
    RESULT_RECORDS_BACKDROP = 54,
};

// The icon of lot level 0..4 for the record's seat; the top level's is the character's own.
inline int ResultLevelIcon(uint32_t seat, int level, uint32_t character) {
    const int seatBase = RESULT_LEVEL_ICON + 11 * (int)seat;
    return level < LOT_TOP_LEVEL ? seatBase + level : seatBase + LOT_TOP_LEVEL + (int)character;
}
