// The controllers over the SDL2 backend on SDL's dummy video driver: the arrow keys, W A S D,
// I J K L, the mouse and a gamepad each drive a controller from synthetic events.
#include <gtest/gtest.h>

#include "engine/controller.h"
#include "engine/joystick.h"
#include "engine/mouse.h"
#include "platform/sdl_calls.h"
#include "tests/support/sdl_events.h"

namespace {
// Synthetic SDL events go in, and a controller takes them up when it is polled, so each check
// follows the order event, Poll, read. SetUp opens the window before InitMouse, and TearDown
// closes it so that no key or pad state is carried over.
class ControllerSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SdlTestOpenWindow(), 1);
        InitMouse();
    }
    void TearDown() override { SdlTestClose(); }
};

TEST_F(ControllerSdlTest, EachKeySetDrivesItsController) {
    struct Case {
        uint32_t set;
        SDL_Scancode up, button2;
    };
    const Case cases[] = {{0, SDL_SCANCODE_UP, SDL_SCANCODE_PAGEDOWN},
                          {1, SDL_SCANCODE_W, SDL_SCANCODE_E},
                          {2, SDL_SCANCODE_I, SDL_SCANCODE_O}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        KEYCONTROLLER keys(c.set);
        SdlTestKey(c.up, true);
        SdlTestKey(c.button2, true);
        keys.Poll();
        uint32_t newDirections = 0, newButtons = 0;
        EXPECT_EQ(keys.GetDirectionsEx(&newDirections), PAD_UP);
        EXPECT_EQ(keys.GetButtonsEx(&newButtons), PAD_BUTTON2);
        EXPECT_EQ(newDirections, PAD_UP);
        EXPECT_EQ(newButtons, PAD_BUTTON2);
        // Both keys are let go before the next set is tried, and the second Poll must see them
        // gone.
        SdlTestKey(c.up, false);
        SdlTestKey(c.button2, false);
        keys.Poll();
        EXPECT_EQ(keys.GetDirections() | keys.GetButtons(), 0u);
    }
}

TEST_F(ControllerSdlTest, MouseDrivesPadAndPointerInGameCoordinates) {
    SdlTestResize(1280, 960);
    // The window is twice the 640 x 480 game screen, so window positions are halved and rounded
    // down: 641, 481 is 320, 240.
    SdlTestMotion(641, 481); // the centre of the screen
    MOUSECONTROLLER mouse(0);
    SdlTestMotion(641, 481 - 100); // 50 game pixels up
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), 0u);
    // 379 halves to 189, which is 51 above 240. The pointer must be more than 50 away to count as
    // a direction; 381 gave 190, just 50.
    SdlTestMotion(641, 481 - 102); // 51
    mouse.Poll();
    EXPECT_EQ(mouse.GetDirections(), PAD_UP);
    mouse.SetPointerMode(1);
    SdlTestMotion(1279, 959);
    SdlTestButton(SDL_BUTTON_LEFT, true, 1279, 959);
    mouse.Poll();
    int32_t x = 0, y = 0;
    mouse.ReadCursor(&x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    // In pointer mode the far corner gives a position but no direction, though it lies well beyond
    // the 50 pixels.
    EXPECT_EQ(mouse.GetDirections(), 0u);
    EXPECT_EQ(mouse.GetButtons(), PAD_BUTTON1);
}

TEST_F(ControllerSdlTest, GamepadDrivesAJoystickController) {
    SDLTESTPAD pad;
    ASSERT_EQ(SdlTestAttachPad(&pad), 1) << SDL_GetError();
    // The pad is attached first, so that InitJoysticks finds it and index 0 names it.
    ASSERT_EQ(InitJoysticks(), 1u);
    JOYCONTROLLER joy(0);
    // SDL's vertical axis is negative upwards, so the lowest value is the stick pushed fully up.
    SdlTestPadAxis(&pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_A, true);
    joy.Poll();
    uint32_t newDirections = 0, newButtons = 0;
    EXPECT_EQ(joy.GetDirectionsEx(&newDirections), PAD_UP);
    EXPECT_EQ(joy.GetButtonsEx(&newButtons), PAD_BUTTON1);
    EXPECT_EQ(newDirections, PAD_UP);
    EXPECT_EQ(newButtons, PAD_BUTTON1);
    // Stick and A are released first, so the next poll can only report the directional pad and B.
    SdlTestPadAxis(&pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_A, false);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_B, true);
    joy.Poll();
    EXPECT_EQ(joy.GetDirectionsEx(&newDirections), PAD_LEFT);
    EXPECT_EQ(joy.GetButtonsEx(&newButtons), PAD_BUTTON2);
    // Detached with left and B still held: the next poll must drop both, or they would stay
    // pressed for good.
    SdlTestDetachPad(&pad);
    joy.Poll();
    EXPECT_EQ(joy.GetDirections() | joy.GetButtons(), 0u);
}
} // namespace
