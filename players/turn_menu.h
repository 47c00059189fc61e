// The human turn menu: its five items (roll, use a tool, system menu, overview map, status),
// what each says and leads to, and the button panel the play scene builds from them on the
// bottom HUD picture.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class BUTTONPANEL;

enum : int32_t {
    TURN_MENU_ITEMS = 5,
    TURN_MENU_ROLL = 0,
    TURN_MENU_TOOL = 1,
    TURN_MENU_SYSTEM = 2,
    TURN_MENU_OVERVIEW = 3,
    TURN_MENU_STATUS = 4,
    TURN_MENU_BUILD_X = 137, // where the menu stands while it is built and when slid in
    TURN_MENU_Y = 425,
    TURN_MENU_HIDDEN_X = 365, // slid out: nothing of it shows
    TURN_MENU_STEP = 19,      // pixels a frame while sliding
    TURN_MENU_CLICK_SOUND = 89,
    TURN_MENU_HOVER_SOUND = 77,
    TURN_MENU_VOICE_CATEGORY = 1,
};

// The voice sample the character says for the item, and the state it leads to.
uint32_t TurnMenuVoice(int item);
uint32_t TurnMenuNextState(int item);

// Deletes any earlier g_ButtonPanel and builds the turn menu into the target picture (the
// bottom HUD picture): its items take the picture's place at (137, 425); the picture is then
// moved off the screen to (640, 480) until a human's turn slides it in. The new panel.
BUTTONPANEL* BuildTurnMenu(PICTURE* target);
// Deletes g_ButtonPanel.
void FreeTurnMenu();
