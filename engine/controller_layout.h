// The keyboard's three key sets, the controller layout table, and the default layout row that
// the number of joysticks chooses.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

class CONTROLLER;

enum : uint32_t {
    KEY_SET_COUNT = 3,
    LAYOUT_JOYSTICKS = 4, // joysticks 0..3 serve seats; more are not counted
    LAYOUT_ROW_COUNT = 8,
    LAYOUT_DEFAULT_ROWS = 5,
};

struct CONTROLLERLAYOUT {
    uint32_t kinds[SEAT_COUNT];     // per seat: CTRL_KEYBOARD, CTRL_JOYSTICK or CTRL_MOUSE
    uint32_t arguments[SEAT_COUNT]; // key set, joystick number, or 0 for the mouse
};

// Virtual-key codes: up, down, left, right, button 1, button 2.
extern const uint16_t g_KeySets[KEY_SET_COUNT][6];
extern const CONTROLLERLAYOUT g_ControllerLayouts[LAYOUT_ROW_COUNT];
extern const uint32_t g_LayoutRowList[LAYOUT_DEFAULT_ROWS];
extern uint32_t g_LayoutRow; // index into g_LayoutRowList

// Chooses g_LayoutRow from the joysticks found (g_JoystickCount is lowered to 4 at most) and
// returns the layout table row it selects.
uint32_t ChooseDefaultLayoutRow();
// The kind and argument a seat gets from a layout row: column 0 for every seat when `single`.
void LayoutSeat(uint32_t row, uint32_t seat, uint32_t single, uint32_t* kind, uint32_t* argument);
// A new controller of a layout kind (the mouse in pad mode); null for an unknown kind.
CONTROLLER* CreateLayoutController(uint32_t kind, uint32_t argument);
// The four seats' controllers from the default row for the joysticks found and
// g_SingleController (with "-s" four separate controllers over the row's first device).
void CreateDefaultSeatControllers(CONTROLLER* seats[SEAT_COUNT]);
