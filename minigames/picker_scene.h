// The mini-game picker of free play: a cursor over the 4 x 2 grid of the eight games on the
// picker overlay; button 1 confirms a game and free play builds it, button 2 goes back to
// player select.
#pragma once
#include <cstdint>

enum : int {
    PICKER_OVERLAY_PICTURE = 62,   // of "bitmaps.dat", keyed over player select's backdrop
    PICKER_CONFIRM_ANIMATION = 16, // of "interface.dat"
    PICKER_CURSOR_ANIMATION = 17,
    PICKER_COLUMNS = 4,
    PICKER_ROWS = 2,
    PICKER_X = 51, // the cell of column c and row r is at (51 + 145c, 222 + 162r)
    PICKER_Y = 222,
    PICKER_STEP_X = 145,
    PICKER_STEP_Y = 162,
};

enum : uint8_t {
    PICKER_CHOOSE = 0,
    PICKER_CONFIRM = 1,    // the confirm animation starts
    PICKER_CONFIRMING = 2, // waits for its end
};

extern uint32_t g_PickerIndex; // the game under the cursor: row * 4 + column
extern uint32_t g_PickerMask;  // bit i: game i may be started
extern uint8_t g_PickerStep;

// The picker overlay copied, keyed, over the upper full-screen picture, whose backup is then
// brought up to date.
void DrawPickerOverlay();
