// The SDL2 backend's input on SDL's dummy video driver with synthetic events: the three key
// sets' keys, the cursor in game coordinates under a scaled or letterboxed window, the mouse
// buttons, focus loss, and a gamepad through the game-controller mapping, numbered from 0.
#include <gtest/gtest.h>

#include "platform/cursor.h"
#include "platform/joystick.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "platform/sdl_state.h"
#include "platform/video.h"
#include "platform/window_real_size.h"
#include "tests/support/sdl_events.h"

namespace {
// Feeds synthetic SDL events to a test window and reads back what the game would see. The fixture
// tests run between SdlTestOpenWindow and SdlTestClose; if the window cannot be opened, the fatal
// assertion in SetUp keeps the test body from running, though TearDown still does. Events go in
// through the SdlTest helpers and come out through the Plat queries, which the tests call straight
// after with no pump of their own. The full-screen test stands outside the fixture because it
// replaces the window-size hook before the window is made.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SdlTestOpenWindow(), 1); }
    void TearDown() override { SdlTestClose(); }
};

// Both values start at -1, which no caller expects, so a PlatGetCursorPos that writes nothing
// fails both comparisons.
void ExpectCursor(int32_t x, int32_t y) {
    int32_t cx = -1, cy = -1;
    PlatGetCursorPos(&cx, &cy);
    EXPECT_EQ(cx, x);
    EXPECT_EQ(cy, y);
}

TEST_F(SdlInputTest, TheThreeKeySetsReachTheAsyncKeyState) {
    struct Case {
        SDL_Scancode code;
        int vk;
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, PLAT_VK_UP},
        {SDL_SCANCODE_DOWN, PLAT_VK_DOWN},
        {SDL_SCANCODE_LEFT, PLAT_VK_LEFT},
        {SDL_SCANCODE_RIGHT, PLAT_VK_RIGHT},
        {SDL_SCANCODE_DELETE, PLAT_VK_DELETE},
        {SDL_SCANCODE_PAGEDOWN, PLAT_VK_NEXT},
        {SDL_SCANCODE_W, 'W'},
        {SDL_SCANCODE_S, 'S'},
        {SDL_SCANCODE_A, 'A'},
        {SDL_SCANCODE_D, 'D'},
        {SDL_SCANCODE_Q, 'Q'},
        {SDL_SCANCODE_E, 'E'},
        {SDL_SCANCODE_I, 'I'},
        {SDL_SCANCODE_K, 'K'},
        {SDL_SCANCODE_J, 'J'},
        {SDL_SCANCODE_L, 'L'},
        {SDL_SCANCODE_U, 'U'},
        {SDL_SCANCODE_O, 'O'},
    };
    // Each key is released before the next is pressed. Only bit 0x8000, the held-down bit, is
    // tested, and the scancode's name in the message tells which row failed.
    for (const Case& c : cases) {
        SdlTestKey(c.code, true);
        EXPECT_TRUE(PlatGetAsyncKeyState(c.vk) & 0x8000) << SDL_GetScancodeName(c.code);
        SdlTestKey(c.code, false);
        EXPECT_FALSE(PlatGetAsyncKeyState(c.vk) & 0x8000) << SDL_GetScancodeName(c.code);
    }
}

TEST_F(SdlInputTest, CursorInGameCoordinatesUnderAScaledWindow) {
    SdlTestResize(1280, 960);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_SdlRenderer, &w, &h);
    // The cases below rest on a factor of exactly two, so the test stops here if the renderer has
    // not taken the new size.
    ASSERT_EQ(w, 1280);
    struct Case {
        int wx, wy, x, y;
    };
    // Both edges are reachable; the window's last pixel is the screen's last.
    const Case cases[] = {{0, 0, 0, 0}, {1279, 959, 639, 479}, {641, 481, 320, 240}, {3, 5, 1, 2}};
    // Window positions are halved and rounded down: 641 / 2 gives 320, and 1279 / 2 gives 639, so
    // the far edge needs no clamping here.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wx << "," << c.wy);
        SdlTestMotion(c.wx, c.wy);
        ExpectCursor(c.x, c.y);
    }
    // The last motion left the cursor at (1, 2), so it is the button event's own position that
    // must move it to 1279 / 2 = 639.
    SdlTestButton(SDL_BUTTON_LEFT, true, 1279, 0);
    ExpectCursor(639, 0);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
    // Right goes down while left is still held, so releasing left shows that the two buttons are
    // tracked apart.
    SdlTestButton(SDL_BUTTON_RIGHT, true, 1279, 0);
    SdlTestButton(SDL_BUTTON_LEFT, false, 1279, 0);
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_RBUTTON) & 0x8000);
    // The setter takes game coordinates too: the position must come back unchanged although the
    // window is twice as large.
    EXPECT_EQ(PlatSetCursorPos(320, 240), 1);
    ExpectCursor(320, 240);
    PlatShowCursor(0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    PlatShowCursor(1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SdlInputTest, LetterboxedWindowClampsToTheScreen) {
    SdlTestResize(1000, 480); // the screen sits in the middle, 180 pixels from each side
    // Window x 0 lies in the left bar, at 0 - 180 = -180 on the screen, and is held at 0; 999 -
    // 180 = 819 is held at 639. In between only the bar is subtracted, since a height of 480
    // leaves the scale at one.
    SdlTestMotion(0, 10);
    ExpectCursor(0, 10);
    SdlTestMotion(180 + 17, 10);
    ExpectCursor(17, 10);
    SdlTestMotion(999, 10);
    ExpectCursor(639, 10);
}

TEST_F(SdlInputTest, FocusLossReleasesTheKeyboardDevice) {
    PLATDINPUT* input = nullptr;
    PLATKBDDEVICE* device = nullptr;
    ASSERT_EQ(PlatDirectInputCreate(0x500, &input), PLAT_DI_OK);
    ASSERT_EQ(PlatKbdCreateDevice(input, &device), PLAT_DI_OK);
    ASSERT_EQ(PlatKbdAcquire(device), PLAT_DI_OK);
    SdlTestKey(SDL_SCANCODE_A, true);
    uint8_t state[256];
    ASSERT_EQ(PlatKbdGetState(device, state), PLAT_DI_OK);
    EXPECT_EQ(state[0x1E], 0x80);
    SdlTestWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Reads fail after focus loss until the device is acquired again. No key-up is ever sent for
    // A, so the clear async state and the later zero at 0x1E show that held keys are forgotten
    // without one.
    EXPECT_EQ(PlatKbdGetState(device, state), PLAT_DIERR_INPUTLOST);
    EXPECT_FALSE(PlatGetAsyncKeyState('A') & 0x8000);
    ASSERT_EQ(PlatKbdAcquire(device), PLAT_DI_OK);
    ASSERT_EQ(PlatKbdGetState(device, state), PLAT_DI_OK);
    EXPECT_EQ(state[0x1E], 0);
    PlatKbdRelease(device);
    PlatDirectInputRelease(input);
}

TEST_F(SdlInputTest, GamepadThroughTheControllerMapping) {
    SDLTESTPAD pad;
    ASSERT_EQ(SdlTestAttachPad(&pad), 1) << SDL_GetError();
    PLATJOYPOS pos;
    PLATJOYCAPS caps;
    ASSERT_EQ(PlatJoyGetCaps(0, &caps), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(caps.xMax, 65535u);
    EXPECT_GE(caps.numButtons, 2u);
    EXPECT_EQ(PlatJoyGetPos(1, &pos), PLAT_JOYERR_UNPLUGGED);

    SdlTestPadAxis(&pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_A, true);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_B, true);
    ASSERT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_NOERROR);
    // The signed axis is shifted up by 32768: -32768 becomes 0, and the untouched vertical axis,
    // at rest at 0, becomes 32768. The buttons form a bit mask, 1 | 2 = 3.
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 32768u);
    EXPECT_EQ(pos.buttons, 3u) << "south and east are buttons 1 and 2";

    // The stick returns to rest first, so the far ends read below can come only from the d-pad,
    // which must set no button bits itself.
    SdlTestPadAxis(&pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_A, false);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_B, false);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    SdlTestPadButton(&pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(pos.x, 65535u) << "the d-pad puts the axis at its end";
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.buttons, 0u);

    SdlTestDetachPad(&pad);
    EXPECT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_UNPLUGGED) << "unplugged reports nothing";
}

// Full screen that nothing enacts (no window manager): the window keeps the size it was made
// with, and the picture and the cursor follow that size, not the desktop's, whenever the window
// goes full screen.
TEST(SdlFullScreen, ThePictureFollowsTheSizeTheWindowReallyHas) {
    // Installed before the window opens, so that the opening already sees it.
    g_SdlRealWindowSize = [](SDL_Window*, int* w, int* h) {
        *w = 640;
        *h = 480;
        return true;
    };
    ASSERT_EQ(SdlTestOpenWindow(1), 1);
    // The first pass checks the window as opened, the second after two toggles, which leave full
    // screen and enter it again.
    for (int toggles = 0; toggles <= 2; toggles += 2) {
        SCOPED_TRACE(toggles);
        for (int i = 0; i < toggles; ++i)
            PlatVideoToggleFullScreen();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(g_SdlRenderer, &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);
        SdlTestMotion(639, 479);
        ExpectCursor(639, 479);
        SdlTestMotion(1, 2);
        ExpectCursor(1, 2);
    }
    SdlTestClose();
    // The hook is a global that outlives this test, so it is put back for whichever test runs next
    // in the process.
    g_SdlRealWindowSize = SdlX11WindowSize;
}
} // namespace
