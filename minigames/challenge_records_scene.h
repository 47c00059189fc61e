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

extern uint8_t g_RecordsStep;
