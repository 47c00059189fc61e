// The mouse cursor in game coordinates, 0..639 x 0..479, whatever the window's size or scale,
// shaped after the Windows cursor calls. Its buttons are the keys PLAT_VK_LBUTTON and
// PLAT_VK_RBUTTON of the asynchronous key state (platform/keys.h).
#pragma once
#include <cstdint>

void PlatGetCursorPos(int32_t* x, int32_t* y);
// Moves the cursor (clamped to the screen); 1 on success, 0 when there is no window to move in.
int PlatSetCursorPos(int32_t x, int32_t y);
// Adds 1 (show) or -1 (hide) to the display counter and returns it; the cursor shows while the
// counter is 0 or more. It starts at 0.
int PlatShowCursor(int show);

// Inside the platform: a backend reports where the cursor is now (clamped to the screen).
void PlatCursorMoved(int32_t x, int32_t y);
// Back to the centre of the screen, shown (backend reset).
void PlatCursorReset();
