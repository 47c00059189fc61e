// The controllers over the headless devices: newly pressed bits for every kind, the key sets,
// the joystick thresholds and absent joysticks, the mouse pad and pointer, the combined
// controller's seat priority, and the default layout by joystick count.
#include "engine/controller.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "engine/app_state.h"
#include "engine/controller_layout.h"
#include "engine/joystick.h"
#include "engine/mouse.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/input_headless.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace {
// An unknown name is a fatal failure, but the assertion returns only from this helper: the calling
// test runs on without the key event. Check the first failure in the log before the later ones.
void Key(const char* name, int down) {
    const PLATKEY* key = PlatFindKey(name);
    ASSERT_NE(key, nullptr) << name;
    PlatFeedKey(key, down);
}

// Each test starts on cleared headless devices with no joystick plugged. Tests that need one call
// PlugAndInit, or plug it themselves and then call InitJoysticks.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        InitMouse();
        // These globals outlive a test, so a button, latch or single-controller flag left by one
        // test would otherwise leak into the next.
        g_MouseButtons = 0;
        g_MouseClick = 0;
        g_SingleController = 0;
    }
    // Plugging comes first because InitJoysticks counts the joysticks that answer at that moment.
    // A count of 0 still runs it, which brings g_JoystickCount back to 0.
    void PlugAndInit(uint32_t count) {
        for (uint32_t i = 0; i < count; ++i)
            PlatHeadlessJoyPlug(i, nullptr);
        InitJoysticks();
    }
};

// One row of the table below. `make` builds a fresh controller for the row, `set` drives the
// device behind it, and `direction` chooses whether `bit` is looked for among the directions or
// the buttons.
struct NewlyCase {
    const char* name;
    std::function<CONTROLLER*()> make;
    std::function<void(int)> set; // 1 press, 0 release
    bool direction;
    uint32_t bit;
};

TEST_F(ControllerTest, EachKindReportsAPressAsNewOnlyInTheFirstPoll) {
    // The joystick rows need this: a JOYCONTROLLER made for an absent joystick gets device number
    // -1 and reports nothing.
    PlugAndInit(1);
    const NewlyCase cases[] = {
        {"key set 0 up", [] { return new KEYCONTROLLER(0); }, [](int d) { Key("Up", d); }, true,
         PAD_UP},
        {"key set 0 button 1", [] { return new KEYCONTROLLER(0); }, [](int d) { Key("Delete", d); },
         false, PAD_BUTTON1},
        {"key set 1 left", [] { return new KEYCONTROLLER(1); }, [](int d) { Key("A", d); }, true,
         PAD_LEFT},
        {"key set 1 button 2", [] { return new KEYCONTROLLER(1); }, [](int d) { Key("E", d); },
         false, PAD_BUTTON2},
        {"key set 2 right", [] { return new KEYCONTROLLER(2); }, [](int d) { Key("L", d); }, true,
         PAD_RIGHT},
        {"key set 2 button 1", [] { return new KEYCONTROLLER(2); }, [](int d) { Key("U", d); },
         false, PAD_BUTTON1},
        {"joystick down", [] { return new JOYCONTROLLER(0); },
         [](int d) { PlatHeadlessJoySetAxis(0, 'y', d ? 65535 : 32767); }, true, PAD_DOWN},
        {"joystick left", [] { return new JOYCONTROLLER(0); },
         [](int d) { PlatHeadlessJoySetAxis(0, 'x', d ? 0 : 32767); }, true, PAD_LEFT},
        {"joystick button 2", [] { return new JOYCONTROLLER(0); },
         [](int d) { PlatHeadlessJoySetButton(0, 2, d); }, false, PAD_BUTTON2},
        {"mouse left button", [] { return new MOUSECONTROLLER(0); },
         [](int d) { Key("Left Button", d); }, false, PAD_BUTTON1},
        {"mouse right button", [] { return new MOUSECONTROLLER(1); },
         [](int d) { Key("Right Button", d); }, false, PAD_BUTTON2},
    };
    for (const NewlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller per row has no earlier poll to compare with, so nothing from the
        // previous row can hide a new press. The pointer frees it at the end of the row.
        std::unique_ptr<CONTROLLER> ctrl(c.make());
        auto read = [&](uint32_t* newly) {
            return c.direction ? ctrl->GetDirectionsEx(newly) : ctrl->GetButtonsEx(newly);
        };
        uint32_t newly = 0;
        ctrl->Poll();
        // The poll before the press sets the baseline: the device is at rest, so a bit seen later
        // can only come from `set`.
        EXPECT_EQ(read(&newly), 0u);
        c.set(1);
        // The press is held over three polls. The held bit stays in all of them, while `newly`
        // carries it in frame 0 and is 0 in frames 1 and 2. The read has to come before the check
        // of `newly`, because it fills it.
        for (int frame = 0; frame < 3; ++frame) {
            ctrl->Poll();
            EXPECT_EQ(read(&newly), c.bit) << "frame " << frame;
            EXPECT_EQ(newly, frame == 0 ? c.bit : 0u) << "frame " << frame;
        }
        c.set(0);
        ctrl->Poll();
        EXPECT_EQ(read(&newly), 0u);
        EXPECT_EQ(newly, 0u);
        c.set(1);
        ctrl->Poll();
        EXPECT_EQ(read(&newly), c.bit);
        EXPECT_EQ(newly, c.bit) << "pressed again, new again";
        // The rows share the devices, so each must leave its own at rest. If "joystick down" left
        // the y axis at 65535, the first poll of "joystick left" would read PAD_DOWN instead of 0.
        c.set(0);
    }
}

TEST_F(ControllerTest, KeySetReportsUpAndDownHeldTogether) {
    KEYCONTROLLER keys(0);
    Key("Up", 1);
    Key("Down", 1);
    keys.Poll();
    uint32_t newly = 0;
    // Opposite directions do not cancel each other: both bits are reported, and both are new
    // because this is the first poll.
    EXPECT_EQ(keys.GetDirectionsEx(&newly), PAD_UP | PAD_DOWN);
    EXPECT_EQ(newly, PAD_UP | PAD_DOWN);
    EXPECT_EQ(keys.GetKind(), CTRL_KEYBOARD);
    EXPECT_EQ(keys.IsEnabled(), 1u);
}

TEST_F(ControllerTest, KeySetAboveTwoNeverReportsAnything) {
    // The key sets are numbered 0 to 2. A higher number still gives a usable object, but a
    // disabled one, so polling it with keys held must yield nothing.
    KEYCONTROLLER none(3);
    EXPECT_EQ(none.IsEnabled(), 0u);
    Key("Up", 1);
    Key("W", 1);
    none.Poll();
    EXPECT_EQ(none.GetDirections() | none.GetButtons(), 0u);
}

TEST_F(ControllerTest, JoystickThresholdsFollowTheCapabilities) {
    struct Case {
        uint32_t min, max, low, high;
    };
    // The dead zone is the middle 20% of the range, centred on half the range.
    const Case cases[] = {
        {0, 65535, 26213, 39320},
        {0, 100, 40, 60},
        {1000, 5000, 1600, 2400}, // not centred on 3000: intended
    };
    // The thresholds come from the length of the range, without adding the minimum. For 1000..5000
    // the length is 4000, half of it is 2000 and a tenth is 400, which gives 1600 and 2400. For
    // 0..100 it is 50 less and plus 10: 40 and 60.
    for (const Case& c : cases) {
        uint32_t low = 0, high = 0;
        JoyAxisThresholds(c.min, c.max, &low, &high);
        EXPECT_EQ(low, c.low) << c.min << ".." << c.max;
        EXPECT_EQ(high, c.high) << c.min << ".." << c.max;
    }
    // The first pair is the x range and the second the y range, as the thresholds checked below
    // show. Giving the axes different ranges would expose a mix-up between them.
    PLATJOYCAPS caps{1000, 5000, 0, 100, 2};
    PlatHeadlessJoyPlug(0, &caps);
    EXPECT_EQ(InitJoysticks(), 1u);
    EXPECT_EQ(g_JoystickThresholds[0].xLow, 1600u);
    EXPECT_EQ(g_JoystickThresholds[0].xHigh, 2400u);
    EXPECT_EQ(g_JoystickThresholds[0].yLow, 40u);
    EXPECT_EQ(g_JoystickThresholds[0].yHigh, 60u);
    struct Read {
        uint32_t x, y, directions;
    };
    // The thresholds themselves still belong to the dead zone: 1600 and 40 give no direction,
    // while 1599, 2401, 39 and 61 do. A small y is up, a large one down.
    const Read reads[] = {{2000, 50, 0},        {1599, 50, PAD_LEFT}, {2401, 50, PAD_RIGHT},
                          {2000, 39, PAD_UP},   {2000, 61, PAD_DOWN}, {1600, 40, 0},
                          {3000, 50, PAD_RIGHT}}; // the resting stick of such a pad reads right
    for (const Read& r : reads) {
        PlatHeadlessJoySetAxis(0, 'x', r.x);
        PlatHeadlessJoySetAxis(0, 'y', r.y);
        // ReadJoystick returns the directions directly, and its three outputs may be null when the
        // caller does not need them.
        EXPECT_EQ(ReadJoystick(0, nullptr, nullptr, nullptr), r.directions) << r.x << "," << r.y;
    }
}

TEST_F(ControllerTest, JoystickWithoutAnswerOrCapabilitiesCountsAsAbsent) {
    PlatHeadlessJoyPlug(0, nullptr);
    PlatHeadlessJoyPlug(1, nullptr);
    // Joystick 1 is plugged but cannot tell its capabilities. Without them there is no range to
    // take thresholds from, and it is left out of the count.
    PlatHeadlessJoyFailCaps(1, 1);
    EXPECT_EQ(InitJoysticks(), 1u);
    EXPECT_EQ(g_JoystickCount, 1u);
    EXPECT_EQ(ReadJoystick(1, nullptr, nullptr, nullptr), JOY_NO_ANSWER);
    EXPECT_EQ(ReadJoystick(5, nullptr, nullptr, nullptr), JOY_NO_ANSWER);
    // 1 is the joystick whose capabilities failed, 2 was never plugged, and 16 lies far above the
    // count. All three give a controller that can be polled and stays silent.
    for (uint32_t n : {1u, 2u, 16u}) {
        JOYCONTROLLER none(n);
        EXPECT_EQ(none.GetDeviceNumber(), -1) << n;
        none.Poll();
        EXPECT_EQ(none.GetDirections() | none.GetButtons(), 0u) << n;
    }
}

TEST_F(ControllerTest, JoystickUnpluggedLaterReportsNothing) {
    PlugAndInit(1);
    JOYCONTROLLER pad(0);
    PlatHeadlessJoySetAxis(0, 'x', 0);
    PlatHeadlessJoySetButton(0, 1, 1);
    // The pad must report something before it is unplugged. Otherwise the zeros below would not
    // show that a failed read clears the earlier state.
    pad.Poll();
    EXPECT_EQ(pad.GetDirections(), PAD_LEFT);
    EXPECT_EQ(pad.GetButtons(), PAD_BUTTON1);
    PlatHeadlessJoyUnplug(0);
    pad.Poll();
    // Both start at 1 so that the zeros prove the calls wrote them.
    uint32_t newDirections = 1, newButtons = 1;
    EXPECT_EQ(pad.GetDirectionsEx(&newDirections), 0u);
    EXPECT_EQ(pad.GetButtonsEx(&newButtons), 0u);
    EXPECT_EQ(newDirections | newButtons, 0u);
}

TEST_F(ControllerTest, MousePadNeedsMoreThanFiftyPixelsAddedUpAndRecentres) {
    MOUSECONTROLLER mouse(0);
    EXPECT_EQ(mouse.IsPointer(), 0u);
    // Small moves add up; 50 pixels from the reference point is not yet a direction.
    for (int32_t y : {230, 215, 200, 190}) {
        PlatCursorMoved(320, y);
        mouse.Poll();
        EXPECT_EQ(mouse.GetDirections(), 0u) << y;
    }
    // 240 - 189 = 51, the first distance above 50.
    PlatCursorMoved(320, 189);
    mouse.Poll();
    uint32_t newly = 0;
    EXPECT_EQ(mouse.GetDirectionsEx(&newly), PAD_UP);
    EXPECT_EQ(newly, PAD_UP);
    int32_t x = 0, y = 0;
    // Reporting a direction puts the cursor back to the centre. Without that the next poll would
    // measure the same 51 pixels again and the direction would stick; instead the poll below reads
    // 0.
    PlatGetCursorPos(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirectionsEx(&newly), 0u);
    EXPECT_EQ(newly, 0u);
    // The reference point is now the centre, whatever it was before.
    PlatCursorMoved(371, 240);
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), PAD_RIGHT);
    // The poll before this one recentred again, so both distances count from 320,240: 320 - 269 =
    // 51 to the left and 291 - 240 = 51 down. Both axes can report in one poll.
    PlatCursorMoved(269, 291);
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), PAD_LEFT | PAD_DOWN);
}

TEST_F(ControllerTest, MousePointerReportsButtonsOnly) {
    MOUSECONTROLLER mouse(1);
    EXPECT_EQ(mouse.IsPointer(), 1u);
    // Far from the centre, where a pad would report left and down. A pointer must not.
    PlatCursorMoved(10, 470);
    Key("Right Button", 1);
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), 0u);
    EXPECT_EQ(mouse.GetButtons(), PAD_BUTTON2);
    int32_t x = 0, y = 0;
    mouse.ReadCursor(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 470);
    PlatGetCursorPos(&x, &y);
    EXPECT_EQ(y, 470) << "a pointer is never recentred";
    // The cursor stays at 10,470 and only the mode changes. The same position, 310 pixels left of
    // the centre and 230 below it, now counts as directions.
    mouse.SetPointerMode(0);
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), PAD_LEFT | PAD_DOWN);
}

TEST_F(ControllerTest, ClickLatchOnlyForTheLeftButtonAlone) {
    MOUSESTATE state;
    Key("Left Button", 1);
    ReadMouse(&state);
    EXPECT_EQ(state.buttons, 1u);
    // The latch is set by the release, not by the press.
    EXPECT_EQ(state.click, 0u);
    Key("Left Button", 0);
    // This call hands the click over and then clears the global latch, so one click is taken once.
    // The clearing also matters below, where a leftover latch would look like a new click.
    MouseReadAndClear(&state);
    EXPECT_EQ(state.click, 1u);
    EXPECT_EQ(g_MouseClick, 0u);
    // Let go while the right button is also down: no latch.
    Key("Left Button", 1);
    Key("Right Button", 1);
    // The left button is bit 1 and the right one bit 2, so both together read 3.
    EXPECT_EQ(ReadMouseButtons(), 3u);
    Key("Left Button", 0);
    ReadMouse(&state);
    EXPECT_EQ(state.buttons, 2u);
    EXPECT_EQ(state.click, 0u);
    EXPECT_EQ(state.reserved, 0u);
}

TEST_F(ControllerTest, CombinedControllerTakesTheLowestSeatThatReports) {
    KEYCONTROLLER k0(0), k1(1), k2(2);
    MOUSECONTROLLER mouse(0);
    // The position in the array is the priority: seat 0 is asked first.
    CONTROLLER* seats[SEAT_COUNT] = {&k0, &k1, &k2, &mouse};
    MULTICONTROLLER any;
    any.SetControllers(seats);
    EXPECT_EQ(any.GetKind(), CTRL_MULTI);
    Key("Up", 1); // seat 0
    Key("S", 1);  // seat 1: not polled while seat 0 reports
    any.Poll();
    uint32_t newly = 0;
    EXPECT_EQ(any.GetDirectionsEx(&newly), PAD_UP);
    EXPECT_EQ(newly, PAD_UP);
    // The same seat reports again, so the press is held and no longer new.
    any.Poll();
    EXPECT_EQ(any.GetDirectionsEx(&newly), PAD_UP);
    EXPECT_EQ(newly, 0u);
    Key("Up", 0);
    any.Poll(); // seat 0 is quiet: seat 1's press shows as new now
    EXPECT_EQ(any.GetDirectionsEx(&newly), PAD_DOWN);
    EXPECT_EQ(newly, PAD_DOWN);
    Key("S", 0);
    any.Poll();
    EXPECT_EQ(any.GetDirections() | any.GetButtons(), 0u);
}

TEST_F(ControllerTest, DefaultLayoutByJoystickCountAndSingleController) {
    const uint32_t K = CTRL_KEYBOARD, J = CTRL_JOYSTICK, M = CTRL_MOUSE;
    struct Seat {
        uint32_t kind;
        int32_t number;
    };
    struct Case {
        uint32_t joysticks;
        Seat seats[SEAT_COUNT];
    };
    // Joysticks take the first seats, then key set 0, the mouse, key set 1 and key set 2 fill what
    // remains of the four. With one joystick key set 2 drops out, with two key set 1 as well. The
    // mouse has device number -1.
    const Case cases[] = {
        {0, {{K, 0}, {M, -1}, {K, 1}, {K, 2}}}, {1, {{J, 0}, {K, 0}, {M, -1}, {K, 1}}},
        {2, {{J, 0}, {J, 1}, {K, 0}, {M, -1}}}, {3, {{J, 0}, {J, 1}, {J, 2}, {K, 0}}},
        {4, {{J, 0}, {J, 1}, {J, 2}, {J, 3}}},  {5, {{J, 0}, {J, 1}, {J, 2}, {J, 3}}},
    };
    for (uint32_t single = 0; single < 2; ++single) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.joysticks << " joysticks, single " << single);
            // The rounds share the devices. Without the reset, the round with no joystick in the
            // second pass would still find the five of the pass before.
            PlatHeadlessReset();
            PlugAndInit(c.joysticks);
            g_SingleController = single;
            CONTROLLER* seats[SEAT_COUNT] = {};
            CreateDefaultSeatControllers(seats);
            // At most four joysticks are counted, so a fifth changes neither the count nor the
            // layout.
            EXPECT_EQ(g_JoystickCount, c.joysticks > 4 ? 4u : c.joysticks);
            for (int s = 0; s < SEAT_COUNT; ++s) {
                // With a single controller every seat gets the kind and number of seat 0. Without
                // joysticks that is key set 0 four times.
                const Seat& want = c.seats[single ? 0 : s];
                ASSERT_NE(seats[s], nullptr);
                EXPECT_EQ(seats[s]->GetKind(), want.kind) << "seat " << s;
                EXPECT_EQ(seats[s]->GetDeviceNumber(), want.number) << "seat " << s;
            }
            // Seats must not share an object even when they share a device: the caller owns all
            // four, and the loop below would delete a shared one twice.
            for (int s = 1; s < SEAT_COUNT; ++s)
                EXPECT_NE(seats[s], seats[0]) << "separate objects";
            for (CONTROLLER* seat : seats)
                delete seat;
        }
    }
}
} // namespace
