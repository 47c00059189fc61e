// The economy overlay: shown only with the debugging switch on while Escape is held, its eleven
// lines as formatted, and white text on black in the top-left corner of the screen.
#include "players/economy_debug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/app_state.h"
#include "engine/keyboard.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "players/game_settings.h"
#include "tests/engine/screen_fixture.h"
#include "tools/font_writers.h"

namespace {
// Checks the overlay in three stages: whether a frame draws into a plain picture, what text each
// line gives, and which pixels reach the screen through a layer. The keyboard and the last frame
// come from the headless platform, so a test holds Escape by feeding a key event. The three
// palette indexes differ, so one pixel tells backdrop, box and ink apart, and the dot font makes
// the place of the ink predictable.
constexpr uint8_t kBackdrop = 40, kBlack = 7, kWhite = 9;

// Every glyph 8 x 16 with ink in its top-left pixel only.
void InstallDotFont() {
    std::vector<SYSGLYPH> glyphs;
    for (int c = 0; c < 128; ++c) {
        SYSGLYPH g = BlankSysGlyph(8, 16);
        g.pixels[0] = 1;
        glyphs.push_back(g);
    }
    std::vector<uint8_t> sys = WriteSysFont(glyphs), chi = NewChiFont(0x200);
    // The vectors end with this function, so the images are copied into blocks of their own, which
    // stay in use until TearDown calls FreeFonts.
    uint8_t* s = (uint8_t*)MemAlloc(sys.size());
    uint8_t* c = (uint8_t*)MemAlloc(chi.size());
    memcpy(s, sys.data(), sys.size());
    memcpy(c, chi.data(), chi.size());
    ASSERT_EQ(1, SetFontImages(s, sys.size(), c, chi.size()));
}

// The key stays down until an event with 0 is fed, which is why TearDown lets go of it for the
// next test.
void HoldEscape(int down) {
    const PLATKEY* key = PlatFindKey("Escape");
    ASSERT_NE(key, nullptr);
    PlatFeedKey(key, down);
}

class EconomyDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        // The keyboard device is made from g_DirectInput, so this comes first, and TearDown
        // releases the two in the opposite order.
        ASSERT_TRUE(PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)));
        ASSERT_EQ(1, CreateKeyboardDevice());
        InstallDotFont();
        ResetGameSettings();
    }
    void TearDown() override {
        HoldEscape(0);
        g_DebugMode = 0;
        delete g_Screen;
        g_Screen = nullptr;
        FreeFonts();
        ReleaseKeyboardDevice();
        PlatDirectInputRelease(g_DirectInput);
        g_DirectInput = nullptr;
        PlatHeadlessReset();
    }
};

TEST_F(EconomyDebugTest, DrawsOnlyWithDebugModeWhileEscapeIsHeld) {
    struct CASE {
        uint32_t debug;
        int escape;
        // Each condition alone draws nothing. The last row lets go of Escape after a drawn frame,
        // so the overlay has to disappear again.
        bool drawn;
    } cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}, {1, 0, false}};
    ECONOMYDEBUG overlay;
    PICTURE* target = CreatePicture(640, 480, kBackdrop);
    ASSERT_NE(target, nullptr);
    const std::vector<uint8_t> blank = Pixels(target);
    overlay.SetTarget(target);
    for (const CASE& c : cases) {
        g_DebugMode = c.debug;
        HoldEscape(c.escape);
        EXPECT_EQ(1, overlay.BuildFrame(1));
        EXPECT_EQ(Pixels(target) != blank, c.drawn) << c.debug << " " << c.escape;
        // Without this refill the text of the fourth case would still be in the picture and the
        // fifth would count as drawn.
        FillPicture(target, kBackdrop);
    }
    EXPECT_EQ(1, overlay.Advance());
    FreePicture(target);
}

TEST_F(EconomyDebugTest, LinesAreFormattedFromTheSettings) {
    g_RoundPerDay = 4;
    // The counter is printed as a signed number, so all bits set reads -1.
    g_RoundPerDayCounter = 0xFFFFFFFF;
    g_Inflation = 1.5f;
    g_BankInterest = 1.2f; // widened from a float: 1.2000000476...
    // Printed in hexadecimal: 26 is 16 + 10, so 1a.
    g_GeneralFlag = 26;
    g_GeneralData = 7;
    g_Bonus = 300;
    // The value lies exactly halfway between two texts of six decimals; the expected one takes the
    // even last digit, 789062 and not 789063.
    g_PaidRentTotal = 123456.789f; // the float holds 123456.7890625
    g_TotalFine = 0.0f;
    g_ToolShopDiscount = 0.8f;
    g_BankClosedDays = 3;
    const char* expected[ECONOMY_LINE_COUNT] = {
        "Round per day : 4",
        "Round per day counter: -1",
        "Inflation : 1.500000",
        "Bank Interest :1.200000",
        "General flag : 1a",
        "General data : 7",
        "Bonus : 300",
        "Paid rent total : 123456.789062",
        "Total punishment fine : 0.000000",
        "Tool shop discount : 0.800000",
        "Bank closed for 3 day(s)",
    };
    ECONOMYDEBUG overlay;
    for (int i = 0; i < ECONOMY_LINE_COUNT; ++i) {
        const char* text = overlay.FormatLine(i);
        ASSERT_NE(text, nullptr) << i;
        EXPECT_STREQ(text, expected[i]);
    }
    // The indexes just outside both ends give null, not an empty text.
    EXPECT_EQ(overlay.FormatLine(-1), nullptr);
    EXPECT_EQ(overlay.FormatLine(ECONOMY_LINE_COUNT), nullptr);
}

// On layer 38 as a sprite drawn without advancing, the overlay lands in the screen picture:
// white ink on a black box as wide as each line, the backdrop beside it.
TEST_F(EconomyDebugTest, ScreenLayerShowsWhiteTextOnBlackInTheTopLeftCorner) {
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
    PALETTE palette;
    // All entries get the same grey, then index 7 alone becomes black and index 9 alone white, so
    // each colour has just one match in the palette.
    for (int i = 0; i < 256; ++i)
        palette.v[i * 3] = palette.v[i * 3 + 1] = palette.v[i * 3 + 2] = 30;
    memset(&palette.v[kBlack * 3], 0, 3);
    memset(&palette.v[kWhite * 3], 63, 3);
    g_Screen->StorePalette(&palette);
    PICTURE* backdrop = CreatePicture(640, 480, kBackdrop);
    ASSERT_NE(backdrop, nullptr);
    ASSERT_EQ(1, g_Screen->SetLayer(0, backdrop, 0));
    auto* overlay = new ECONOMYDEBUG();
    ASSERT_EQ(1, g_Screen->SetLayer(38, overlay, LAYER_SPRITE));
    g_DebugMode = 1;
    HoldEscape(1);
    g_Screen->Present();

    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
    ASSERT_EQ(frame.size(), (size_t)SCREEN_WIDTH * SCREEN_HEIGHT);
    auto at = [&](int x, int y) { return frame[(size_t)y * SCREEN_WIDTH + x]; };
    // Measured, not written as a number, because the line's length depends on the value that the
    // reset settings put into it.
    const int width0 = TextWidth(overlay->FormatLine(0));
    EXPECT_EQ(at(0, 0), kWhite);
    EXPECT_EQ(at(1, 0), kBlack);
    EXPECT_EQ(at(0, 15), kBlack);
    EXPECT_EQ(at(width0 - 1, 15), kBlack);
    EXPECT_EQ(at(width0, 0), kBackdrop);
    // Lines are 16 pixels high, so the eleventh starts at y 160 and the picture below it, from y
    // 176, is backdrop again.
    EXPECT_EQ(at(0, 16 * 10), kWhite);
    EXPECT_EQ(at(0, 16 * 11), kBackdrop);

    // Both objects leave the screen before they are freed, since g_Screen lives on until TearDown
    // and would keep pointers to them.
    g_Screen->RemoveObject(overlay);
    g_Screen->RemoveObject(backdrop);
    delete overlay;
    FreePicture(backdrop);
}
} // namespace
