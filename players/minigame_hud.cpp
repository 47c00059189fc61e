// The board's display taken down before a board mini-game and put back after it.
#include "board/board_map.h"
#include "engine/hud_globals.h"
#include "engine/screen.h"
#include "players/player.h"

// Hides or shows the HUD objects, portrait layer, effect icons and map together, treating any
// nonzero show as 1. Objects that do not exist are skipped. The map is disabled before the icons
// are hidden, but enabled and refreshed only after they are shown.
uint32_t MiniGameHudCallback(uint32_t show, PLAYER* player) {
    int on = show ? 1 : 0;
    if (g_Screen) {
        const void* objects[] = {
            g_HudPanelTop,      g_HudPanelBottom,
            g_HudCash,          g_HudPoints,
            g_HudCalendarBadge, g_CurrentPlayer ? g_CurrentPlayer->GetDebtWarning() : nullptr};
        for (const void* object : objects)
            if (object) g_Screen->ShowObject(object, on);
        g_Screen->ShowLayer(PLAYER_PORTRAIT_LAYER, on);
    }
    if (!on && g_Map) g_Map->SetEnabled(0);
    if (player) player->ShowEffectIcons((uint32_t)on);
    if (on && g_Map) {
        g_Map->SetEnabled(1);
        g_Map->Refresh(1);
    }
    return 1;
}
