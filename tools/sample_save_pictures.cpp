// The two loading pictures of a saved game, drawn over a night sky with the band of cycling
// colours that the load moves while the game is rebuilt.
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

// A diskette for a save slot.
void Diskette(IMAGE8* image) {
    const uint8_t blue = SampleColour(40, 70, 160);
    FillRect(image, 240, 110, 160, 170, blue);
    FillRect(image, 270, 110, 100, 55, SampleColour(200, 200, 210));
    FillRect(image, 340, 120, 18, 35, blue);
    FillRect(image, 262, 195, 116, 80, COLOUR_WHITE);
    DrawText(image, 280, 225, "SAVE", COLOUR_BLACK, 2);
}
} // namespace

IMAGE8 SaveLoadingPicture(bool ring) {
    IMAGE8 image = NewImage(640, 480, SampleColour(16, 20, 52));
    if (ring)
        ClockTurningBack(&image);
    else
        Diskette(&image);
    DrawTextCentred(&image, 0, 310, 640, 50, ring ? "Back in time..." : "Loading the saved game...",
                    SampleColour(255, 230, 120), 2);
    CyclingBand(&image);
    return image;
}
