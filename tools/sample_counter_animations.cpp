// The coins and the calendar badge: a spinning gold coin on a path, played once with no marker,
// and the badge's page, whose corner flutters, over its weekday tab, both looping.
#include "tools/sample_counter_animations.h"

#include <cmath>
#include <string>

#include "players/coin_animations.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_panel_pictures.h"
#include "tools/walk_cycle.h"

namespace {
enum : int {
    COIN_SIZE = 18,
    COIN_TURNS = 4, // the pictures of one turn of the coin
    COIN_FRAMES = 12,
    CALENDAR_PAGE = 6,
    CALENDAR_TAB = 14,
};

// The coin turned by step / COIN_TURNS of half a turn: its face narrows to the edge and back.
IMAGE8 CoinPicture(int step) {
    static const int kHalfWidth[COIN_TURNS] = {8, 6, 2, 6};
    IMAGE8 image = NewImage(COIN_SIZE, COIN_SIZE, COLOUR_KEY);
    int rx = kHalfWidth[step % COIN_TURNS], c = COIN_SIZE / 2;
    FillEllipse(&image, c, c, rx + 1, c - 1, SampleColour(150, 100, 10));
    FillEllipse(&image, c, c, rx, c - 2, SampleColour(250, 200, 40));
    if (rx > 4) FillEllipse(&image, c, c, rx - 3, c - 5, SampleColour(255, 236, 120));
    return image;
}

// Where the coin is on frame f: from (x0, y0) to (x1, y1) over an arc `rise` pixels high.
void OnPath(int f, int x0, int y0, int x1, int y1, int rise, int* x, int* y) {
    double t = (double)f / (COIN_FRAMES - 1);
    *x = x0 + (int)std::lround((x1 - x0) * t);
    *y = y0 + (int)std::lround((y1 - y0) * t - rise * 4 * t * (1 - t));
}
} // namespace

bool IsCoinAnimation(int id) {
    return id == COIN_NO_SIDE_TO || id == COIN_NO_SIDE_FROM ||
           (id >= COIN_FROM_PLAYER && id <= COIN_LAST);
}

std::vector<uint8_t> CoinAnimation(SPRITEBANK* bank, int id) {
    // The player's spot, the coin's centre above the figure's feet at (40, 40) of its cell.
    const int px = 40 - COIN_SIZE / 2, py = 10 - COIN_SIZE / 2;
    int x0 = px, y0 = py, x1 = px, y1 = py, rise = 0;
    if (id == COIN_NO_SIDE_TO) y0 -= 48;
    if (id == COIN_NO_SIDE_FROM) y1 -= 48;
    if (id >= COIN_FROM_PLAYER) {
        bool toPlayer = id >= COIN_TO_PLAYER;
        int k = id - (toPlayer ? COIN_TO_PLAYER : COIN_FROM_PLAYER);
        int direction = k / 3, variant = k % 3;
        int sx = px + kFacingStep[direction][0], sy = py + kFacingStep[direction][1];
        (toPlayer ? x0 : x1) = sx;
        (toPlayer ? y0 : y1) = sy;
        rise = 24 + 8 * variant;
    }
    BANKEDENTRY entry(bank, COIN_FRAMES, 1);
    for (int f = 0; f < COIN_FRAMES; ++f) {
        int turn = f % COIN_TURNS, x, y;
        uint16_t image = entry.Image("coin" + std::to_string(turn), CoinPicture(turn), 0, 0);
        OnPath(f, x0, y0, x1, y1, rise, &x, &y);
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)x, (int16_t)y));
    }
    return entry.Bytes();
}

bool IsCalendarAnimation(int id) {
    return id == CALENDAR_PAGE || id == CALENDAR_TAB;
}

std::vector<uint8_t> CalendarAnimation(SPRITEBANK* bank, int id) {
    // Each picture held for a few frames: the page's corner lifts and settles, a light runs
    // along the tab.
    static const int kLift[4] = {0, 4, 7, 4};
    const int kHold = 6, kSteps = 4;
    BANKEDENTRY entry(bank, kHold * kSteps);
    for (int f = 0; f < kHold * kSteps; ++f) {
        int step = f / kHold;
        if (id == CALENDAR_PAGE) {
            std::string key = "calendar" + std::to_string(step);
            entry.Add(
                AnimPart((uint16_t)f, entry.Image(key, CalendarPage(kLift[step]), 0, 0), 0, 0));
        } else {
            std::string key = "weekdaytab" + std::to_string(step);
            entry.Add(AnimPart((uint16_t)f, entry.Image(key, WeekdayTab(step), 0, 0), -16, 92));
        }
    }
    return entry.Bytes();
}
