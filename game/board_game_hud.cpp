// The board game's HUD: its pictures, menu, badge, counters and the flyer, built on the scene's
// entry and taken down at its exit.
#include "game/board_game_hud.h"

#include <cstdio>

#include "board/ambient_flyer.h"
#include "board/board_map.h"
#include "engine/badge_sprite.h"
#include "engine/hud_globals.h"
#include "engine/number_display.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "game/menu_panel.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_menu.h"

// Builds and takes down the overlay of the board game: two panel pictures with the turn menu, a
// date badge, two number counters and the flyer. The build functions fill globals and FreeBoardHud
// empties them again. A build assigns its globals without freeing what they held, so a second
// build needs FreeBoardHud in between. Pictures and sprites are shown through g_Screen when there
// is one, while the flyer goes into the display list of g_Map.
AMBIENTFLYER* g_AmbientFlyer = nullptr;

namespace {
enum : int {
    TOP_PICTURE = 0,
    BOTTOM_PICTURE = 1,
    TOP_LAYER = 12,
    BOTTOM_LAYER = 11,
    TOP_X = 361,
    TOP_Y = 290,
    COUNTER_LAYER_FROM = 11,
    BADGE_ANIMATION = 6,
    BADGE_SECOND_ANIMATION = 14,
    BADGE_X = 15,
    BADGE_Y = 347,
    POINTS_DIGITS = 3,
    POINTS_X = 412,
    CASH_DIGITS = 6,
    CASH_X = 530,
    COUNTERS_Y = 438,
    FLYER_DIRECTIONS = 2,
    FLYER_CHANCE = 100,
};

PICTURE* HudPicture(uint32_t id, int layer, int x, int y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    if (!p) {
        fprintf(stderr, "board game: HUD picture %u of sprite2.dat not loaded\n", id);
        return nullptr;
    }
    p->x = (int16_t)x;
    p->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(layer, p, 0);
    return p;
}

// The pointer is taken by reference, so the global itself becomes null and a second call does
// nothing. The picture leaves the screen before it is freed, so that no layer keeps a dangling
// pointer.
void DropPicture(PICTURE*& p) {
    if (!p) return;
    if (g_Screen) g_Screen->RemoveObject(p);
    FreePicture(p);
    p = nullptr;
}

template <typename T>
void DropSprite(T*& sprite) {
    if (!sprite) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(sprite));
    delete sprite;
    sprite = nullptr;
}

NUMBERDISPLAY* Counter(int digits, int x) {
    NUMBERDISPLAY* n = new NUMBERDISPLAY(g_Sprite2Pack, digits, nullptr, 0);
    if (g_Screen)
        g_Screen->AddLayerFrom(COUNTER_LAYER_FROM, SpriteLayerObject(n), MENU_SPRITE_LAYER_FLAGS);
    n->SetPosition(x, COUNTERS_Y);
    return n;
}
} // namespace

void BuildHudPanels() {
    g_HudPanelTop = HudPicture(TOP_PICTURE, TOP_LAYER, TOP_X, TOP_Y);
    g_HudPanelBottom = HudPicture(BOTTOM_PICTURE, BOTTOM_LAYER, TURN_MENU_BUILD_X, TURN_MENU_Y);
    // The menu is built on the lower picture, so this comes after loading it; the pointer is null
    // here if loading failed.
    BuildTurnMenu(g_HudPanelBottom);
}

void BuildHudCounters() {
    g_HudCalendarBadge =
        new BADGESPRITE(g_InterfacePack, g_Sprite1Pack, BADGE_ANIMATION, BADGE_SECOND_ANIMATION,
                        g_Sprite2Pack, nullptr, ANIM_FLAG_KEEP);
    if (g_Screen)
        g_Screen->SetLayer(-1, SpriteLayerObject(g_HudCalendarBadge), MENU_SPRITE_LAYER_FLAGS);
    g_HudCalendarBadge->SetNumber((int32_t)g_Day, g_Month, g_Weekday);
    g_HudCalendarBadge->SetPosition(BADGE_X, BADGE_Y);
    g_HudPoints = Counter(POINTS_DIGITS, POINTS_X);
    g_HudCash = Counter(CASH_DIGITS, CASH_X);
    // The counters must exist before the player's cash and points are brought up to date on them.
    if (g_CurrentPlayer) {
        g_CurrentPlayer->UpdateCash();
        g_CurrentPlayer->UpdatePointsDisplay();
    }
}

void BuildAmbientFlyer() {
    if (!g_Map) return;
    g_AmbientFlyer = new AMBIENTFLYER(0, FLYER_DIRECTIONS, FLYER_CHANCE, g_Map, g_Backdrop1);
    g_Map->AddObject(g_AmbientFlyer);
}

void FreeBoardHud() {
    // The map's list still points to the flyer, so it is taken out before the delete; g_Map must
    // therefore outlive the HUD.
    if (g_AmbientFlyer && g_Map) g_Map->RemoveObject(g_AmbientFlyer);
    delete g_AmbientFlyer;
    g_AmbientFlyer = nullptr;
    DropSprite(g_HudCalendarBadge);
    DropSprite(g_HudPoints);
    DropSprite(g_HudCash);
    // The menu goes before the lower picture it was built on.
    FreeTurnMenu();
    DropPicture(g_HudPanelTop);
    DropPicture(g_HudPanelBottom);
}
