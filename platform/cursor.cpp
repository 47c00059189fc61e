// The cursor position in game coordinates and its display counter.
#include "platform/cursor.h"

#include "platform/video.h"
#include "platform/window_device.h"

namespace {
int32_t s_x = PLAT_SCREEN_WIDTH / 2;
int32_t s_y = PLAT_SCREEN_HEIGHT / 2;
int s_showCount = 0;

// `limit` is exclusive: with 640, 700 becomes 639 and -5 becomes 0.
int32_t Clamp(int32_t v, int32_t limit) {
    return v < 0 ? 0 : (v >= limit ? limit - 1 : v);
}
} // namespace

void PlatGetCursorPos(int32_t* x, int32_t* y) {
    if (x) *x = s_x;
    if (y) *y = s_y;
}

int PlatSetCursorPos(int32_t x, int32_t y) {
    PlatCursorMoved(x, y);
    // Passes the clamped position, not the arguments. The stored position has changed even when
    // the warp fails.
    return g_PlatWindow->WarpCursor(s_x, s_y);
}

int PlatShowCursor(int show) {
    // Calls must balance: after two hides (-2), one show gives -1 and the cursor stays hidden.
    s_showCount += show ? 1 : -1;
    g_PlatWindow->ShowCursor(s_showCount >= 0);
    return s_showCount;
}

void PlatCursorMoved(int32_t x, int32_t y) {
    s_x = Clamp(x, PLAT_SCREEN_WIDTH);
    s_y = Clamp(y, PLAT_SCREEN_HEIGHT);
}

void PlatCursorReset() {
    s_x = PLAT_SCREEN_WIDTH / 2;
    s_y = PLAT_SCREEN_HEIGHT / 2;
    s_showCount = 0;
}
