// Clipping of blit rectangles against the source's and the destination's windows.
#include <gtest/gtest.h>

#include "engine/blit/clip_rect.h"

namespace {
// One row of the table: two windows given as x, y, width, height, and a rectangle given as source
// x, y, destination x, y, width, height.
struct ClipCase {
    PICCLIP source, dest;
    BLITRECT in;
    int result;
    // Compared only when `result` is 1, so rejected cases leave it empty.
    BLITRECT out;
};

TEST(ClipBlitRect, CutsEveryEdgeAndKeepsBothSidesInStep) {
    const PICCLIP w100 = {0, 0, 100, 100}, screen = {0, 0, 640, 480};
    // A cut at a left or top edge moves both positions and shrinks the length: destination x -4
    // with width 20 loses 4 pixels, so source x 10 becomes 14, destination x 0 and width 16. Edges
    // are half-open: at x -20 the same width ends at 0 and nothing is left.
    const ClipCase cases[] = {
        {w100, w100, {0, 0, 0, 0, 0, 5}, 0, {}},
        {w100, w100, {10, 0, -4, 0, 20, 5}, 1, {14, 0, 0, 0, 16, 5}},
        {w100, screen, {0, 0, 630, 470, 20, 20}, 1, {0, 0, 630, 470, 10, 10}},
        {w100, w100, {0, 0, -20, 0, 20, 5}, 0, {}},
        {w100, w100, {0, 0, 0, -5, 10, 5}, 0, {}},
        {w100, w100, {0, 0, 0, -4, 10, 5}, 1, {0, 4, 0, 0, 10, 1}},
        {w100, w100, {-3, -2, 50, 60, 10, 10}, 1, {0, 0, 53, 62, 7, 8}},
        {w100, w100, {95, 96, 0, 0, 10, 10}, 1, {95, 96, 0, 0, 5, 4}},
        {w100, w100, {100, 0, 0, 0, 10, 10}, 0, {}},
        // A narrowed destination window: {20, 10, 30, 40} cuts on every side.
        {w100, {20, 10, 30, 40}, {0, 0, 15, 5, 50, 50}, 1, {5, 5, 20, 10, 30, 40}},
        {{10, 10, 20, 20}, w100, {0, 0, 0, 0, 15, 15}, 1, {10, 10, 10, 10, 5, 5}},
        // Far off the screen, where a position plus a length passes the 16-bit range: nothing.
        {w100, screen, {0, 0, 0, 32700, 20, 100}, 0, {}},
        {w100, screen, {0, 0, 32760, 0, 20, 20}, 0, {}},
        {w100, screen, {0, 0, -32768, 0, 20, 20}, 0, {}},
        {w100, screen, {0, 0, 0, -32760, 20, 100}, 0, {}},
    };
    for (const ClipCase& c : cases) {
        // Zeroed for each case, so no field can match through a value left by the case before.
        BLITRECT out = {};
        int r = ClipBlitRect(&c.source, &c.dest, &c.in, &out);
        EXPECT_EQ(r, c.result) << c.in.sx << "," << c.in.sy << "," << c.in.dx << "," << c.in.dy;
        if (r && c.result) {
            EXPECT_EQ(out.sx, c.out.sx);
            EXPECT_EQ(out.sy, c.out.sy);
            EXPECT_EQ(out.dx, c.out.dx);
            EXPECT_EQ(out.dy, c.out.dy);
            EXPECT_EQ(out.w, c.out.w);
            EXPECT_EQ(out.h, c.out.h);
        }
    }
}
} // namespace
