// The challenge records: each seat that the challenge put into the best-score table is shown
// its result (backdrop, portrait, title, position and total) until it presses its button 1,
// then names its entry; seats without a position are passed over, and after seat 3 the
// mini-game menu comes back.
#pragma once
#include <cstdint>

class STATEMACHINE;

enum : uint8_t {
    RECORDS_STEP_LOOK = 0,  // look at the seat of word 0
    RECORDS_STEP_SHOWN = 1, // its result is on screen
};

// The screen's overlay (of "bitmaps.dat", at the corner) and where the seat's title, position
// and figure stand.
enum : int {
    RECORDS_OVERLAY = 63,
    RECORDS_TITLE_X = 152,
    RECORDS_TITLE_Y = 155,
    RECORDS_POSITION_X = 22,
    RECORDS_POSITION_Y = 339,
    RECORDS_FIGURE_X = 363,
    RECORDS_FIGURE_Y = 38,
};

extern uint8_t g_RecordsStep;
