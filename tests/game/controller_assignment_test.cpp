// Controller assignment: the layout's devices, missing joysticks and unknown kinds replaced by
// the first free device, and repeated devices kept.
#include "game/controller_assignment.h"

#include <gtest/gtest.h>

#include "engine/controller.h"
#include "engine/joystick.h"
#include "engine/seat_controllers.h"
#include "platform/headless.h"
#include "platform/input_headless.h"
#include "platform/platform.h"

namespace {
// What a seat should end up with. For a mouse the device is not compared, so its 0 in the tables
// is only a filler.
struct Seat {
    uint32_t kind;
    int32_t device;
};

void ExpectSeats(const Seat expected[SEAT_COUNT]) {
    for (int s = 0; s < SEAT_COUNT; ++s) {
        // A failed assertion leaves only this function: the seat's pointer is not followed, and
        // the caller goes on to its next case.
        ASSERT_NE(g_SlotControllers[s], nullptr) << "seat " << s;
        EXPECT_EQ(g_SlotControllers[s]->GetKind(), expected[s].kind) << "seat " << s;
        if (expected[s].kind != CTRL_MOUSE) {
            EXPECT_EQ(g_SlotControllers[s]->GetDeviceNumber(), expected[s].device) << "seat " << s;
        }
    }
    EXPECT_NE(g_AnyController, nullptr);
}
} // namespace

TEST(AssignControllers, LayoutsAndTheFirstFreeDevice) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    struct Case {
        const char* name;
        uint32_t joysticks;
        uint32_t kinds[SEAT_COUNT], devices[SEAT_COUNT];
        // Valid requests are met before any seat is given a replacement. In the first case seat 1
        // lacks its joystick and gets key set 1, because seat 2, though later, already holds set
        // 0. Replacements go by free joysticks, then key sets 0 to 2, then the mouse, as the
        // second case shows.
        Seat expected[SEAT_COUNT];
    } cases[] = {
        {"missing joystick 1",
         1,
         {CTRL_JOYSTICK, CTRL_JOYSTICK, CTRL_KEYBOARD, CTRL_MOUSE},
         {0, 1, 0, 0},
         {{CTRL_JOYSTICK, 0}, {CTRL_KEYBOARD, 1}, {CTRL_KEYBOARD, 0}, {CTRL_MOUSE, 0}}},
        {"unknown kinds, no joystick",
         0,
         {9, 9, 9, 9},
         {0, 0, 0, 0},
         {{CTRL_KEYBOARD, 0}, {CTRL_KEYBOARD, 1}, {CTRL_KEYBOARD, 2}, {CTRL_MOUSE, 0}}},
        {"one key set for all",
         2,
         {CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_KEYBOARD},
         {0, 0, 0, 0},
         {{CTRL_KEYBOARD, 0}, {CTRL_KEYBOARD, 0}, {CTRL_KEYBOARD, 0}, {CTRL_KEYBOARD, 0}}},
        {"a key set above 2 leaves the seat to the second pass",
         0,
         {CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_MOUSE, CTRL_KEYBOARD},
         {7, 0, 0, 3},
         {{CTRL_KEYBOARD, 1}, {CTRL_KEYBOARD, 0}, {CTRL_MOUSE, 0}, {CTRL_KEYBOARD, 2}}},
        {"joysticks fill first",
         3,
         {9, CTRL_JOYSTICK, 9, 9},
         {0, 0, 0, 0},
         {{CTRL_JOYSTICK, 1}, {CTRL_JOYSTICK, 0}, {CTRL_JOYSTICK, 2}, {CTRL_KEYBOARD, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the joysticks plugged in for the case before; the fourth case needs none after
        // the third had two.
        PlatHeadlessReset();
        for (uint32_t j = 0; j < c.joysticks; ++j)
            PlatHeadlessJoyPlug(j, nullptr);
        // Has to follow the plugging, as the count it leaves is checked against the case before
        // the seats are assigned.
        InitJoysticks();
        ASSERT_EQ(g_JoystickCount, c.joysticks);
        AssignControllers(c.kinds, c.devices);
        ExpectSeats(c.expected);
    }
    // The controllers and the joystick count are globals, so they are cleared to keep the last
    // case from reaching later tests.
    DeleteSeatControllers();
    g_JoystickCount = 0;
}
