// The keyboard module: direct key tests, buffered presses read ten events at a time, a full
// buffer, and lost input acquired again.
#include "engine/keyboard.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/input_headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "tests/engine/key_lookup.h"

namespace {

// Scan codes of the letters Q..P, A..L and Z..M, the keys that the buffer tests type.
const uint32_t kLetters[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
                             0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C,
                             0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x02, 0x03, 0x04, 0x05};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_TRUE(PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)));
    }
    void TearDown() override {
        ReleaseKeyboardDevice();
        PlatDirectInputRelease(g_DirectInput);
        g_DirectInput = nullptr;
    }
    static void Feed(uint32_t scanCode, int down) {
        const PLATKEY* key = KeyOfScanCode(scanCode);
        ASSERT_NE(key, nullptr) << scanCode;
        PlatFeedKey(key, down);
    }
    static void Type(uint32_t scanCode) {
        Feed(scanCode, 1);
        Feed(scanCode, 0);
    }
};

TEST_F(KeyboardTest, WithoutTheDeviceEveryKeyIsUp) {
    ReleaseKeyboardDevice();
    Feed(0x1E, 1);
    EXPECT_EQ(KeyDown(0x1E), 0u);
    EXPECT_EQ(AnyKeyDown(), 0u);
    EXPECT_EQ(ReadKeyPress(), 0u);
    PLATDINPUT* none = g_DirectInput;
    g_DirectInput = nullptr;
    EXPECT_EQ(CreateKeyboardDevice(), 0);
    g_DirectInput = none;
}

TEST_F(KeyboardTest, KeyDownByScanCodeIncludingExtendedKeys) {
    ASSERT_EQ(CreateKeyboardDevice(), 1);
    EXPECT_EQ(AnyKeyDown(), 0u);
    Feed(0xC8, 1); // the Up arrow
    EXPECT_EQ(KeyDown(0xC8), 1u);
    EXPECT_EQ(KeyDown(0x48), 0u) << "keypad 8 is another key";
    EXPECT_EQ(AnyKeyDown(), 1u);
    Feed(0xC8, 0);
    EXPECT_EQ(KeyDown(0xC8), 0u);
    EXPECT_EQ(KeyDown(256), 0u);
    PlatFeedKey(PlatFindKey("Left Button"), 1);
    EXPECT_EQ(AnyKeyDown(), 0u) << "mouse buttons are not keys";
}

TEST_F(KeyboardTest, ReadKeyPressTakesTheFirstPressOfTenEvents) {
    ASSERT_EQ(CreateKeyboardDevice(), 1);
    // Three keys held before: their releases come first, then a press.
    Feed(0x10, 1);
    Feed(0x11, 1);
    Feed(0x12, 1);
    ReadKeyPress(); // empties the buffer
    Feed(0x10, 0);
    Feed(0x11, 0);
    Feed(0x12, 0);
    Feed(0x13, 1);
    EXPECT_EQ(ReadKeyPress(), 0x13u);
    Feed(0x13, 0);
    EXPECT_EQ(ReadKeyPress(), 0u) << "releases only";
}

TEST_F(KeyboardTest, FullBufferKeepsTheFirst56Events) {
    ASSERT_EQ(CreateKeyboardDevice(), 1);
    for (uint32_t code : kLetters)
        Type(code); // 60 events; the last 4 do not fit
    // Each read uses up ten events, five presses, and answers the first.
    for (int read = 0; read < 5; ++read)
        EXPECT_EQ(ReadKeyPress(), kLetters[read * 5]) << read;
    EXPECT_EQ(ReadKeyPress(), kLetters[25]) << "events 50..55";
    EXPECT_EQ(ReadKeyPress(), 0u) << "the presses that found the buffer full are lost";
    Type(0x1E);
    EXPECT_EQ(ReadKeyPress(), 0x1Eu) << "the buffer works again";
}

TEST_F(KeyboardTest, LostKeyboardIsAcquiredAgain) {
    ASSERT_EQ(CreateKeyboardDevice(), 1);
    Feed(0x1E, 1);
    EXPECT_EQ(KeyDown(0x1E), 1u);
    Type(0x1F);
    PlatHeadlessKeyboardLoseInput();
    EXPECT_EQ(ReadKeyPress(), 0u) << "a failing read";
    EXPECT_EQ(KeyDown(0x1E), 0u) << "lost: reported up, and acquired again";
    EXPECT_EQ(ReadKeyPress(), 0u) << "the presses from before are gone";
    Feed(0x1E, 0);
    Feed(0x1E, 1);
    EXPECT_EQ(KeyDown(0x1E), 1u);
    EXPECT_EQ(ReadKeyPress(), 0x1Eu);
    PlatHeadlessKeyboardLoseInput();
    EXPECT_EQ(AnyKeyDown(), 0u);
    Feed(0x20, 1);
    EXPECT_EQ(AnyKeyDown(), 1u);
}
} // namespace
