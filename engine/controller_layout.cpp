// The key sets, the layout table and the default row by joystick count.
#include "engine/controller_layout.h"

#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/joystick.h"
#include "platform/keys.h"

// A keyboard seat's argument in the layout table picks one of these rows, so rows 0, 1 and 2 must
// keep their places.
const uint16_t g_KeySets[KEY_SET_COUNT][6] = {
    {PLAT_VK_UP, PLAT_VK_DOWN, PLAT_VK_LEFT, PLAT_VK_RIGHT, PLAT_VK_DELETE, PLAT_VK_NEXT},
    {'W', 'S', 'A', 'D', 'Q', 'E'},
    {'I', 'K', 'J', 'L', 'U', 'O'},
};

namespace {
const uint32_t K = CTRL_KEYBOARD, J = CTRL_JOYSTICK, M = CTRL_MOUSE;
}

// Kinds come first, then arguments, both by seat. Row 7 gives seats 0 to 2 joysticks 0, 1 and 2,
// and seat 3 the keyboard with key set 0.
const CONTROLLERLAYOUT g_ControllerLayouts[LAYOUT_ROW_COUNT] = {
    {{K, M, K, K}, {0, 0, 1, 2}}, {{J, K, M, K}, {0, 0, 0, 1}}, {{J, J, K, M}, {0, 1, 0, 0}},
    {{M, J, J, J}, {0, 0, 1, 2}}, {{J, J, J, J}, {0, 1, 2, 3}}, {{K, K, K, J}, {0, 1, 2, 0}},
    {{K, K, J, J}, {0, 1, 0, 1}}, {{J, J, J, K}, {0, 1, 2, 0}},
};

// Rows 3, 5 and 6 are in the table, but no joystick count selects them.
const uint32_t g_LayoutRowList[LAYOUT_DEFAULT_ROWS] = {4, 7, 2, 1, 0};
uint32_t g_LayoutRow = 4;

uint32_t ChooseDefaultLayoutRow() {
    // Without this cap, 4 minus the count below would leave the list.
    if (g_JoystickCount > LAYOUT_JOYSTICKS) g_JoystickCount = LAYOUT_JOYSTICKS;
    // Four joysticks give index 0 and table row 4; one gives index 3 and row 1. An empty mask
    // overrides the count and selects row 0, which uses no joystick.
    g_LayoutRow = g_JoystickMask ? 4 - g_JoystickCount : 4;
    return g_LayoutRowList[g_LayoutRow];
}

void LayoutSeat(uint32_t row, uint32_t seat, uint32_t single, uint32_t* kind, uint32_t* argument) {
    // The remainder keeps a row number past the table inside it.
    const CONTROLLERLAYOUT& layout = g_ControllerLayouts[row % LAYOUT_ROW_COUNT];
    uint32_t column = single ? 0 : SeatIndex(seat);
    *kind = layout.kinds[column];
    *argument = layout.arguments[column];
}

CONTROLLER* CreateLayoutController(uint32_t kind, uint32_t argument) {
    switch (kind) {
    case CTRL_KEYBOARD: return new KEYCONTROLLER(argument);
    case CTRL_JOYSTICK: return new JOYCONTROLLER(argument);
    case CTRL_MOUSE: return new MOUSECONTROLLER(0);
    default: return nullptr;
    }
}

// The seats get separate objects made with new, even when g_SingleController gives them all column
// 0.
void CreateDefaultSeatControllers(CONTROLLER* seats[SEAT_COUNT]) {
    uint32_t row = ChooseDefaultLayoutRow();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        uint32_t kind = 0, argument = 0;
        LayoutSeat(row, seat, g_SingleController, &kind, &argument);
        seats[seat] = CreateLayoutController(kind, argument);
    }
}
