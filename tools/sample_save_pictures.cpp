// The two loading pictures on the way to the board, drawn over a night sky with the band of
// cycling colours that moves while the board is built: the one that a new game and a loaded
// save slot show alike, and the autosave ring's.
#include "tools/sample_save_pictures.h"

#include <cmath>

#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

namespace {
enum : int {
    BAND_Y = 380,
    BAND_HEIGHT = 16,
    BAND_COLOURS = COLOUR_CYCLE_LAST - COLOUR_CYCLE_FIRST + 1
};

// Stripes of the thirteen cycling colours, so that the cycle runs them along.
void CyclingBand(IMAGE8* image) {
    for (int x = 40; x < 600; ++x)
        FillRect(image, x, BAND_Y, 1, BAND_HEIGHT,
                 (uint8_t)(COLOUR_CYCLE_FIRST + (x / 6) % BAND_COLOURS));
    FrameRect(image, 38, BAND_Y - 2, 564, BAND_HEIGHT + 4, COLOUR_WHITE, 2);
}

// A clock face whose hands stand at ten to two, with an arrow running back round its rim.
void ClockTurningBack(IMAGE8* image) {
    const int cx = 320, cy = 200, r = 90;
    FillDisc(image, cx, cy, r + 6, COLOUR_WHITE);
    FillDisc(image, cx, cy, r, SampleColour(250, 240, 200));
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * M_PI / 6;
        DrawLine(image, cx + (int)(0.8 * r * std::sin(a)), cy - (int)(0.8 * r * std::cos(a)),
                 cx + (int)(0.95 * r * std::sin(a)), cy - (int)(0.95 * r * std::cos(a)), 3,
                 COLOUR_BLACK);
    }
    DrawLine(image, cx, cy, cx - 50, cy - 30, 6, COLOUR_BLACK);
    DrawLine(image, cx, cy, cx + 30, cy - 70, 4, COLOUR_BLACK);
    // The arrow: an arc from one o'clock back to nine, its head at nine.
    const uint8_t red = SampleColour(220, 40, 40);
    for (int step = 0; step <= 120; ++step) {
        const double a = (30 - step * 1.0) * M_PI / 180;
        FillDisc(image, cx + (int)((r + 24) * std::sin(a)), cy - (int)((r + 24) * std::cos(a)), 4,
                 red);
    }
    const int hx = cx - (r + 24), hy = cy;
    DrawLine(image, hx, hy, hx - 14, hy - 18, 5, red);
    DrawLine(image, hx, hy, hx + 14, hy - 18, 5, red);
}

// A board being set out: a diamond of squares in the lots' colours, the road across it and a
// house on one lot. A new game and a loaded one both come to the board this way.
void BoardSetOut(IMAGE8* image) {
    const int cx = 320, top = 90, half = 40, rise = 20, n = 4;
    const uint8_t lots[3] = {SampleColour(250, 200, 150), SampleColour(200, 140, 100),
                             SampleColour(120, 190, 110)};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int x = cx + (i - j) * half, y = top + (i + j) * rise;
            const uint8_t c = i == 1 || j == 2 ? SampleColour(110, 110, 120) : lots[(i + j) % 3];
            for (int k = 0; k < rise; ++k) {
                const int w = 2 * half * (k + 1) / rise;
                FillRect(image, x - w / 2, y + k, w, 1, c);
                FillRect(image, x - w / 2, y + 2 * rise - 1 - k, w, 1, c);
            }
        }
    // A house on the front lot.
    const int hx = cx, hy = top + 7 * rise;
    FillRect(image, hx - 18, hy - 24, 36, 26, COLOUR_WHITE);
    for (int k = 0; k < 18; ++k)
        FillRect(image, hx - 4 - k, hy - 42 + k, 8 + 2 * k, 1, SampleColour(200, 40, 40));
    FillRect(image, hx - 5, hy - 12, 10, 14, SampleColour(120, 70, 30));
}
} // namespace

IMAGE8 SaveLoadingPicture(bool ring) {
    IMAGE8 image = NewImage(640, 480, SampleColour(16, 20, 52));
    if (ring)
        ClockTurningBack(&image);
    else
        BoardSetOut(&image);
    DrawTextCentred(&image, 0, 310, 640, 50, ring ? "Back in time..." : "Setting out the board...",
                    SampleColour(255, 230, 120), 2);
    CyclingBand(&image);
    return image;
}
