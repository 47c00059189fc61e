// Presenting goes through the screen object once it exists; before that a black 640x480 frame
// is shown. The board is repainted on re-activation and kept moving while a voice is waited for.
#include "app/screen_hooks.h"

#include <cstdint>

#include "board/board_map.h"
#include "engine/screen.h"
#include "engine/voice.h"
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

void RedrawBoardTerrain() {
    if (g_Map) g_Map->RedrawTerrain(1);
}

namespace {
void UpdateBoardForVoiceWait() {
    if (g_Map) g_Map->Update(0);
}
} // namespace

void InstallBoardFrameHooks() {
    SetVoiceWaitFrameProc(UpdateBoardForVoiceWait);
}
