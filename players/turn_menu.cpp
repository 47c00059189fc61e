// The turn menu's five items and the button panel built from them.
#include "players/turn_menu.h"

#include "engine/button_panel.h"
#include "engine/hud_globals.h"
#include "engine/resource_globals.h"
#include "players/turn_states.h"

namespace {
enum : int32_t { FIRST_TIP = 31, FOCUS_DELAY = 3, OFF_SCREEN_X = 640, OFF_SCREEN_Y = 480 };

struct MENUITEM {
    int32_t x, width, height;
    int32_t highlight, normal, selected;
    int32_t focusFirst, focusLast;
    uint32_t voice;
    uint32_t next;
};

// The rows stand in the order of the TURN_MENU_ constants, because an item number indexes this
// table directly; moving a row means changing its constant and its tip line as well.
const MENUITEM kItems[TURN_MENU_ITEMS] = {
    {7, 35, 35, 177, 178, 178, 179, 188, 11, TURN_ROLL},
    {45, 50, 37, 201, 202, 202, 203, 212, 12, TURN_USE_TOOL},
    {98, 35, 5, 213, 214, 214, 216, 216, 13, TURN_SYSTEM_MENU},
    {136, 35, 35, 189, 190, 190, 191, 200, 14, TURN_OVERVIEW},
    {174, 35, 35, 217, 218, 218, 219, 228, 15, TURN_STATUS},
};

bool Valid(int item) {
    return item >= 0 && item < TURN_MENU_ITEMS;
}
} // namespace

uint32_t TurnMenuVoice(int item) {
    return Valid(item) ? kItems[item].voice : 0;
}

// An item outside 0 to 4 leads back to the root state, so a bad number leaves the turn at its
// menu.
uint32_t TurnMenuNextState(int item) {
    return Valid(item) ? kItems[item].next : TURN_ROOT;
}

BUTTONPANEL* BuildTurnMenu(PICTURE* target) {
    // The old panel goes first, as the assignment below would otherwise lose the only pointer to
    // it held here.
    FreeTurnMenu();
    BUTTONITEM items[TURN_MENU_ITEMS] = {};
    FOCUSANIM anims[TURN_MENU_ITEMS] = {};
    for (int i = 0; i < TURN_MENU_ITEMS; ++i) {
        const MENUITEM& m = kItems[i];
        BUTTONITEM& b = items[i];
        b.hitX = (uint32_t)m.x;
        b.drawX = m.x;
        b.width = m.width;
        b.height = m.height;
        b.highlightPicture = m.highlight;
        b.normalPicture = m.normal;
        b.selectedPicture = m.selected;
        // Has to name the same item as the start item passed to the constructor below.
        b.selected = i == TURN_MENU_ROLL;
        b.tip = ButtonTipEntry((uint32_t)(FIRST_TIP + i));
        anims[i] = {m.focusFirst, m.focusLast, m.focusFirst, FOCUS_DELAY, FOCUS_DELAY};
    }
    // The place must be set before the panel is constructed, since the items are laid out from it;
    // the move off the screen therefore waits until the panel is complete.
    if (target) {
        target->x = TURN_MENU_BUILD_X;
        target->y = TURN_MENU_Y;
    }
    g_ButtonPanel =
        new BUTTONPANEL(TURN_MENU_ITEMS, items, TURN_MENU_ROLL, nullptr, g_Sprite2Pack, target);
    g_ButtonPanel->SetClickSound(TURN_MENU_CLICK_SOUND)->SetHoverSound(TURN_MENU_HOVER_SOUND);
    g_ButtonPanel->SetFocusAnimations(TURN_MENU_ITEMS, anims);
    if (target) {
        target->x = OFF_SCREEN_X;
        target->y = OFF_SCREEN_Y;
    }
    return g_ButtonPanel;
}

void FreeTurnMenu() {
    delete g_ButtonPanel;
    // Cleared so that code testing the global sees that there is no menu, and a second call
    // deletes nothing.
    g_ButtonPanel = nullptr;
}
