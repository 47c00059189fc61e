// Where the best records' first screen stands its pictures and writes entry 0 and the rows.
#pragma once

enum : int {
    BEST_TOP_X = 200, // the pictures of "sprite2.dat"
    BEST_TOP_Y = 2,
    BEST_PANEL_X = 30,
    BEST_PANEL_Y = 50,
    BEST_TITLE_X = 56,
    BEST_TITLE_Y = 1,
    BEST_CORNER_X = 21,
    BEST_CORNER_Y = 6,
    BEST_RANK_X = 188,
    BEST_RANK_Y = 112,
    BEST_FRAME_X = 449,
    BEST_FRAME_Y = 17,
    BEST_PORTRAIT_X = 461, // the portrait of "bitmaps.dat"
    BEST_PORTRAIT_Y = 30,
    BEST_NAME_X = 254, // entry 0's name, on the panel
    BEST_NAME_Y = 47,
    BEST_ROW_NAME_X = 384, // on a row: the entry's name and score
    BEST_ROW_NAME_Y = 1,
    BEST_ROW_SCORE_X = 71,
    BEST_ROW_SCORE_Y = 4,
};

// The rows' places at rest, top first.
inline constexpr int BEST_ROW_Y[3] = {173, 239, 305};
