// The headless input devices: the keyboard device's results and its overflow, the cursor's
// range and counter, the joysticks, and the script verbs that drive them frame by frame.
#include <gtest/gtest.h>
#include <vector>

#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/input_headless.h"
#include "platform/joystick.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/video.h"

namespace {
// Gives each test a reset headless backend and a keyboard device that is created but not yet
// acquired. Tests feed keys, the cursor and joysticks directly, or load a script and let Frame()
// carry out its lines.
class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_EQ(PlatDirectInputCreate(0x500, &input), PLAT_DI_OK);
        ASSERT_EQ(PlatKbdCreateDevice(input, &device), PLAT_DI_OK);
    }
    // The device goes before the input object it was created from.
    void TearDown() override {
        PlatKbdRelease(device);
        PlatDirectInputRelease(input);
    }
    // Presents one frame, which runs that frame's script lines.
    static void Frame() {
        // Both are static and so start as zeros. The picture does not matter to these tests; it is
        // the present that moves the script on by one frame.
        static std::vector<uint8_t> black(PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT);
        static PLATRGB palette[256];
        PlatVideoPresent8(black.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT, PLAT_SCREEN_WIDTH,
                          palette);
    }
    PLATDINPUT* input = nullptr;
    PLATKBDDEVICE* device = nullptr;
};

TEST_F(InputDevicesTest, KeyboardDeviceBuffersOnlyWhileAcquiredAndReportsOverflowOnce) {
    uint8_t state[256];
    PLATKBDEVENT events[64];
    // The count goes in as the room in events and comes back as the number delivered, so it is set
    // again before each later read.
    uint32_t count = 64;
    EXPECT_EQ(PlatKbdGetState(device, state), PLAT_DIERR_NOTACQUIRED);
    EXPECT_EQ(PlatKbdGetData(device, events, &count), PLAT_DIERR_NOTACQUIRED);
    ASSERT_EQ(PlatKbdSetBufferSize(device, 4), PLAT_DI_OK);
    PlatFeedKey(PlatFindKey("A"), 1); // before the acquire: in the state, not in the buffer
    ASSERT_EQ(PlatKbdAcquire(device), PLAT_DI_OK);
    ASSERT_EQ(PlatKbdGetState(device, state), PLAT_DI_OK);
    // The state is indexed by scan code, and 0x80 marks a key that is down.
    EXPECT_EQ(state[0x1E], 0x80);
    PlatFeedKey(PlatFindKey("A"), 1); // held already: no event
    PlatFeedKey(PlatFindKey("A"), 0);
    PlatFeedKey(PlatFindKey("Up"), 1);
    PlatFeedKey(PlatFindKey("Up"), 0);
    PlatFeedKey(PlatFindKey("B"), 1);
    PlatFeedKey(PlatFindKey("B"), 0); // the fifth event finds the buffer full
    count = 64;
    // Overflow is a warning along with data: the four oldest events are still delivered, and the
    // release of B is the one lost.
    EXPECT_EQ(PlatKbdGetData(device, events, &count), PLAT_DI_BUFFEROVERFLOW);
    ASSERT_EQ(count, 4u);
    // A up, Up down, Up up, B down. The first press of A came before the acquire and the second
    // was a repeat, so neither appears.
    const uint32_t codes[] = {0x1E, 0xC8, 0xC8, 0x30}, data[] = {0, 0x80, 0, 0x80};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].scanCode, codes[i]) << i;
        EXPECT_EQ(events[i].data, data[i]) << i;
    }
    EXPECT_LT(events[0].sequence, events[3].sequence);
    count = 64;
    // The read above emptied the buffer and cleared the overflow, so this one succeeds with no
    // events.
    EXPECT_EQ(PlatKbdGetData(device, events, &count), PLAT_DI_OK);
    EXPECT_EQ(count, 0u);
}

TEST_F(InputDevicesTest, LostInputNeedsANewAcquire) {
    ASSERT_EQ(PlatKbdAcquire(device), PLAT_DI_OK);
    PlatFeedKey(PlatFindKey("A"), 1);
    PlatHeadlessKeyboardLoseInput();
    uint8_t state[256];
    EXPECT_EQ(PlatKbdGetState(device, state), PLAT_DIERR_INPUTLOST);
    // Asking again does not clear the loss or turn it into NOTACQUIRED; that takes an acquire.
    EXPECT_EQ(PlatKbdGetState(device, state), PLAT_DIERR_INPUTLOST);
    ASSERT_EQ(PlatKbdAcquire(device), PLAT_DI_OK);
    ASSERT_EQ(PlatKbdGetState(device, state), PLAT_DI_OK);
    // A was never released, yet the new acquire does not bring its old press back.
    EXPECT_EQ(state[0x1E], 0) << "up until it goes down again";
    EXPECT_EQ(PlatKbdUnacquire(device), PLAT_DI_OK);
    EXPECT_EQ(PlatKbdGetState(device, state), PLAT_DIERR_NOTACQUIRED);
}

TEST_F(InputDevicesTest, CursorStaysOnTheScreenAndCountsShows) {
    int32_t x = -1, y = -1;
    PlatGetCursorPos(&x, &y);
    // A reset puts the cursor in the middle of the 640 x 480 screen.
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    // A position outside is accepted and moved to the nearest edge: -5 becomes 0 and 900 becomes
    // 479.
    EXPECT_EQ(PlatSetCursorPos(-5, 900), 1);
    PlatGetCursorPos(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 479);
    // Each call returns the new count, which starts at 0 after a reset; hides add up, so two of
    // them need two shows.
    EXPECT_EQ(PlatShowCursor(0), -1);
    EXPECT_EQ(PlatShowCursor(0), -2);
    EXPECT_EQ(PlatShowCursor(1), -1);
}

TEST_F(InputDevicesTest, MouseButtonsAreKeysAndCodeZeroIsNone) {
    PlatFeedKey(PlatFindKey("Left Shift"), 1);
    PlatFeedKey(PlatFindKey("right button"), 1);
    PlatFeedKey(PlatFindKey("A"), 1); // keys without a side-less twin must not answer code 0
    EXPECT_EQ(PlatGetAsyncKeyState(0), 0);
    // Either state can be asked for by the code without a side, although the left key was fed. The
    // 0x8000 bit means the key is down now.
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_SHIFT) & 0x8000);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_RBUTTON) & 0x8000);
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
}

TEST_F(InputDevicesTest, JoysticksAnswerOnlyWhilePluggedIn) {
    PLATJOYPOS pos;
    PLATJOYCAPS caps;
    EXPECT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_UNPLUGGED);
    // An index out of range is a different error from a valid stick that is not plugged in.
    EXPECT_EQ(PlatJoyGetPos(16, &pos), PLAT_JOYERR_PARMS);
    // Without caps of its own the stick gets default ones: axes up to 65535, resting at the
    // middle, 65535 / 2 = 32767.
    PlatHeadlessJoyPlug(0, nullptr);
    ASSERT_EQ(PlatJoyGetCaps(0, &caps), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(caps.xMax, 65535u);
    ASSERT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(pos.x, 32767u);
    EXPECT_EQ(pos.buttons, 0u);
    // Setting a button or axis the stick does not have answers 0.
    EXPECT_EQ(PlatHeadlessJoySetButton(0, 33, 1), 0);
    EXPECT_EQ(PlatHeadlessJoySetAxis(0, 'z', 1), 0);
    PlatHeadlessJoyFailCaps(0, 1);
    EXPECT_NE(PlatJoyGetCaps(0, &caps), PLAT_JOYERR_NOERROR);
    PlatHeadlessJoyUnplug(0);
    EXPECT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_UNPLUGGED);
}

TEST_F(InputDevicesTest, JoysticksFromTheEnvironment) {
    setenv("PELMUTTO_JOYSTICKS", "2", 1);
    // The variable is read during the reset, so it can be removed at once and does not leak into
    // later tests. Sticks 0 and 1 stay plugged in until the next reset.
    PlatHeadlessReset();
    unsetenv("PELMUTTO_JOYSTICKS");
    PLATJOYPOS pos;
    EXPECT_EQ(PlatJoyGetPos(1, &pos), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(PlatJoyGetPos(2, &pos), PLAT_JOYERR_UNPLUGGED);
    PlatHeadlessReset();
    EXPECT_EQ(PlatJoyGetPos(0, &pos), PLAT_JOYERR_UNPLUGGED);
}

TEST_F(InputDevicesTest, ScriptVerbsDriveMouseAndJoystick) {
    PlatHeadlessJoyPlug(1, nullptr);
    // Each line is a frame number, a verb and its arguments. The first Frame() after loading runs
    // the lines for frame 0.
    ASSERT_TRUE(PlatScriptLoadText("0 mouse 700 -3\n"
                                   "0 click left\n"
                                   "1 joy 1 x 0\n"
                                   "1 joybutton 1 2 down\n"
                                   "2 click right\n"
                                   "3 joybutton 1 2 up\n"
                                   "3 joy 1 Y 65535\n"
                                   "4 joyunplug 1\n"));
    PLATJOYPOS pos;
    Frame(); // frame 0
    int32_t x = 0, y = 0;
    PlatGetCursorPos(&x, &y);
    // The script's mouse verb is held to the screen like PlatSetCursorPos: 700 becomes 639 and -3
    // becomes 0.
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
    Frame(); // 1
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
    ASSERT_EQ(PlatJoyGetPos(1, &pos), PLAT_JOYERR_NOERROR);
    EXPECT_EQ(pos.x, 0u);
    // The script counts buttons from 1, so button 2 is bit 1 of the mask, with value 2.
    EXPECT_EQ(pos.buttons, 2u);
    Frame(); // 2: the left button goes up two frames after its click
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000);
    EXPECT_TRUE(PlatGetAsyncKeyState(PLAT_VK_RBUTTON) & 0x8000);
    Frame(); // 3
    ASSERT_EQ(PlatJoyGetPos(1, &pos), PLAT_JOYERR_NOERROR);
    // The axis letter may be a capital, as in this line of the script.
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.buttons, 0u);
    Frame(); // 4
    // Clicked in frame 2, the right button is released in frame 4 without a line of its own.
    EXPECT_FALSE(PlatGetAsyncKeyState(PLAT_VK_RBUTTON) & 0x8000);
    EXPECT_EQ(PlatJoyGetPos(1, &pos), PLAT_JOYERR_UNPLUGGED);
}
} // namespace
