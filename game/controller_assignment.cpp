// Controller assignment: a first pass over the layout, a second that fills the empty seats with
// the first device not yet taken, then the combined controller over the four seats.
#include "game/controller_assignment.h"

#include "engine/controller.h"
#include "engine/joystick.h"
#include "engine/seat_controllers.h"

namespace {
// The candidates in their order: joysticks 0..3, key sets 0..2, the mouse.
enum : uint32_t { CANDIDATE_KEYS = 4, CANDIDATE_MOUSE = 7, CANDIDATE_COUNT = 8 };

CONTROLLER* MakeFromLayout(uint32_t kind, uint32_t device, bool used[CANDIDATE_COUNT]) {
    switch (kind) {
    case CTRL_KEYBOARD:
        // There are three key sets; a seat named for another is filled by the second pass, so
        // that no seat is left with a controller that can never act.
        if (device >= 3) return nullptr;
        used[CANDIDATE_KEYS + device] = true;
        return new KEYCONTROLLER(device);
    case CTRL_JOYSTICK:
        if (device >= g_JoystickCount) return nullptr;
        if (device < 4) used[device] = true;
        return new JOYCONTROLLER(device);
    case CTRL_MOUSE: used[CANDIDATE_MOUSE] = true; return new MOUSECONTROLLER(0);
    default: return nullptr;
    }
}

CONTROLLER* MakeFirstFree(bool used[CANDIDATE_COUNT]) {
    for (uint32_t c = 0; c < CANDIDATE_COUNT; ++c) {
        if (used[c] || (c < CANDIDATE_KEYS && c >= g_JoystickCount)) continue;
        used[c] = true;
        if (c < CANDIDATE_KEYS) return new JOYCONTROLLER(c);
        if (c < CANDIDATE_MOUSE) return new KEYCONTROLLER(c - CANDIDATE_KEYS);
        return new MOUSECONTROLLER(0);
    }
    return nullptr; // cannot happen: three key sets and the mouse always exist
}
} // namespace

void AssignControllers(const uint32_t kinds[SEAT_COUNT], const uint32_t devices[SEAT_COUNT]) {
    bool used[CANDIDATE_COUNT] = {};
    delete g_AnyController;
    g_AnyController = nullptr;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        delete g_SlotControllers[seat];
        g_SlotControllers[seat] = MakeFromLayout(kinds[seat], devices[seat], used);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        if (!g_SlotControllers[seat]) g_SlotControllers[seat] = MakeFirstFree(used);
    g_AnyController = new MULTICONTROLLER;
    g_AnyController->SetControllers(g_SlotControllers);
}
