// Presenting goes through the screen object once it exists; before that a black 640x480 frame
// is shown. The terrain hook has nothing to do until the board exists. Placeholder for the board.
#include "engine/app/screen_hooks.h"

#include <cstdint>

#include "engine/screen.h"
#include "platform/video.h"

void PresentScreen() {
    if (g_Screen) {
        g_Screen->Present();
        return;
    }
    static uint8_t black[PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT];
    static PLATRGB palette[256];
    PlatVideoPresent8(black, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH, palette);
}

void RestoreScreenPalette() {
    if (g_Screen) g_Screen->RestorePalette();
}

void RedrawBoardTerrain() {}
