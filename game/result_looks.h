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
    // The figures' labels and the figures, on the winner's assets panel (the figures' y is the
    // panel's) and in the records' detail view: each figure is written from its label's left
    // plus RESULT_FIGURE_AFTER_LABEL, the days as the total assets, so that the two read alike
    // and a label sliding in with the panel never shows before its figure.
    RESULT_FIGURE_AFTER_LABEL = 66,
    RESULT_PANEL_ASSETS_LABEL_X = 358,
    RESULT_PANEL_ASSETS_LABEL_Y = 9,
    RESULT_PANEL_DAYS_LABEL_X = 165,
    RESULT_PANEL_DAYS_LABEL_Y = 15,
    RESULT_DETAIL_ASSETS_LABEL_X = 84,
    RESULT_DETAIL_ASSETS_LABEL_Y = 226,
    RESULT_DETAIL_ASSETS_Y = 238,
    RESULT_DETAIL_DAYS_LABEL_X = 172,
    RESULT_DETAIL_DAYS_LABEL_Y = 353,
    RESULT_DETAIL_DAYS_Y = 359,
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
