// Until the screen object and the board exist, presenting shows a black 640x480 frame and the
// palette and terrain hooks have nothing to do. Placeholder.
#include "engine/app/screen_hooks.h"

#include <cstdint>

#include "platform/video.h"

void PresentScreen() {
    static uint8_t black[PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT];
    static PLATRGB palette[256];
    PlatVideoPresent8(black, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH, palette);
}

void RestoreScreenPalette() {}

void RedrawBoardTerrain() {}
