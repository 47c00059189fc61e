// Steering the board's square chooser with a seat's pad in tests: the square under its cursor,
// and single presses toward a square until the cursor stands over it.
#pragma once
#include <cstdint>
#include <functional>

#include "board/board_map.h"
#include "tests/players/turn_driver.h"

// The square under the chooser's cursor.
inline void SquareUnderCursor(int32_t out[2]) {
    int32_t cx, cy, fx, fy, ox, oy;
    g_Map->GetChooserState(&cx, &cy, &fx, &fy);
    g_Map->GetViewOrigin(&ox, &oy);
    out[0] = ox + fx, out[1] = oy + fy;
}

// Single presses of the pad, each followed by two of `frame`, until the cursor stands over the
// square (presses made while the chooser still opens are lost, and simply made again). False if
// it never came.
inline bool SteerCursor(SEATPAD& pad, const std::function<void()>& frame, int32_t x, int32_t y) {
    for (int press = 0; press < 400; ++press) {
        int32_t at[2];
        SquareUnderCursor(at);
        const int32_t dx = x - at[0], dy = y - at[1];
        if (!dx && !dy) return true;
        // A step right moves the square an eighth of one along x and back along y; a step down
        // a quarter along both.
        const uint32_t d = dx > 0 && dy > 0   ? PAD_DOWN
                           : dx < 0 && dy < 0 ? PAD_UP
                           : dx > 0 || dy < 0 ? PAD_RIGHT
                                              : PAD_LEFT;
        pad.Press(d, 0);
        frame();
        frame();
    }
    return false;
}
