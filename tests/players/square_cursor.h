// Steering the board's square chooser with a seat's pad in tests: the square under its cursor,
// single presses toward a square until the cursor stands over it, and the way to a square's
// middle a press at a time.
#pragma once
#include <cstdint>
#include <cstdlib>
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

// How far the middle of square (x, y)'s diamond lies from the chooser's cursor on the screen.
inline void CursorToSquare(int32_t x, int32_t y, int32_t* dx, int32_t* dy) {
    int32_t cx, cy, fx, fy, ox, oy;
    g_Map->GetChooserState(&cx, &cy, &fx, &fy);
    g_Map->GetViewOrigin(&ox, &oy);
    *dx = 40 * ((x - ox) - (y - oy)) - cx;
    *dy = 20 * ((x - ox) + (y - oy)) - cy;
}

// The pad direction that brings the cursor one step nearer the middle of square (x, y),
// across first and then down; 0 once it stands there. The cursor pressed against a screen edge
// scrolls the view, which brings a square beyond the edge nearer.
inline uint32_t PadTowardSquare(int32_t x, int32_t y) {
    int32_t dx, dy;
    CursorToSquare(x, y, &dx, &dy);
    if (dx) return dx < 0 ? PAD_LEFT : PAD_RIGHT;
    if (dy) return dy < 0 ? PAD_UP : PAD_DOWN;
    return 0;
}

// The cursor's steps of 10 pixels to the middle of square (x, y).
inline int32_t CursorStepsTo(int32_t x, int32_t y) {
    int32_t dx, dy;
    CursorToSquare(x, y, &dx, &dy);
    return (std::abs(dx) + std::abs(dy)) / 10;
}
