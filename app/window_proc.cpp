// The window procedure: quit on destroy, the active state, typed characters and the palette.
#include "app/window_proc.h"

#include "app/screen_hooks.h"
#include "engine/app_state.h"
#include "platform/window.h"

intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case PLAT_WM_DESTROY: PlatPostQuitMessage(0); break;
    case PLAT_WM_ACTIVATEAPP:
        // The old g_AppActive is tested before it is overwritten below, so only a change from
        // inactive to active repaints the board; deactivation just stores 0.
        if (!g_AppActive && wParam) {
            RedrawBoardTerrain();
            g_FullRedraw = 1;
        }
        g_AppActive = (uint32_t)wParam;
        break;
    case PLAT_WM_CHAR:
        g_CharTyped = 1;
        g_LastChar = (uint8_t)(wParam & 0xFF);
        break;
    // Returns 1 at once, while the other messages go on to the default procedure.
    case PLAT_WM_QUERYNEWPALETTE: RestoreScreenPalette(); return 1;
    default: break;
    }
    return PlatDefWindowProc(message, wParam, lParam);
}
