// The number sprites of the board game's display on the headless screen: counters with their
// leading zeros, second-style digits and nines for too many digits, badges of one and two
// overlapping digits, the bobbing debt caption, and whole numbers made of amounts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/badge_sprite.h"
#include "engine/number_caption.h"
#include "engine/number_display.h"
#include "engine/whole_number.h"
#include "platform/headless.h"
#include "tests/engine/hud_fixture.h"

namespace {
using NumberSpritesTest = HudFixture;

// The digits a counter shows, read back from its colours: normal digit d is colour 145 + d and
// as wide as the fixture made it, second-style d is colour 40 + d and marked with "~".
std::string ReadCounter(PICTURE* p) {
    BYTES pixels = Pixels(p);
    std::string text;
    for (int x = 0; x < p->width;) {
        int c = pixels[(size_t)x];
        if (c == PIC_TRANSPARENT) break;
        int d = c >= 145 && c <= 154 ? c - 145 : c >= 40 && c <= 49 ? c - 40 : -1;
        if (d < 0) return text + "?";
        if (c < 145) text += '~';
        text += std::to_string(d);
        x += HudSprite(145 + d).width;
    }
    return text;
}

struct COUNTERCASE {
    int digits;
    int32_t value;
    const char* shown;
};

TEST_F(NumberSpritesTest, CountersShowLeadingZerosSecondStyleNegativesAndNinesForTooManyDigits) {
    const COUNTERCASE cases[] = {
        {4, 42, "0042"},       {4, -42, "~0~0~4~2"},
        {4, 12345, "9999"},    {4, -12345, "~9~9~9~9"},
        {4, 1010, "1010"}, // the narrow 1 moves the next digit in
        {6, 999999, "999999"}, {3, 0, "000"},
        {1, 7, "7"},           {10, INT32_MIN, "~2~1~4~7~4~8~3~6~4~8"},
        {0, 5, "5"},           // a counter has one digit at least
        {12, 1, "0000000001"}, // and ten at most
    };
    for (const COUNTERCASE& c : cases) {
        NUMBERDISPLAY counter(sprites, c.digits, nullptr, 0);
        counter.SetValue(c.value);
        PICTURE* p = counter.GetPicture();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, 4 * counter.GetDigitCount()) << "the widest digit per digit";
        EXPECT_EQ(p->height, 6);
        EXPECT_EQ(ReadCounter(p), c.shown) << c.digits << " " << c.value;
    }
}

TEST_F(NumberSpritesTest, ACounterOnAScreenLayerDrawsOnlyWhileVisible) {
    NUMBERDISPLAY* counter = new NUMBERDISPLAY(sprites, 6, nullptr, 0);
    counter->SetPosition(530, 438);
    counter->SetValue(-205);
    ASSERT_EQ(g_Screen->SetLayer(11, static_cast<NODEOBJ*>(counter), 0xC0), 1);
    for (uint32_t visible : {1u, 0u}) {
        counter->SetVisible(visible);
        FillSurface(g_Screen->GetBackSurface(), 0);
        g_Screen->Present();
        const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
        // 000205 in the second style: the 2 is the fourth digit, 3 x 4 pixels in.
        EXPECT_EQ(frame[(size_t)438 * 640 + 530], visible ? 40 : 0);
        EXPECT_EQ(frame[(size_t)443 * 640 + 530 + 12], visible ? 42 : 0);
        EXPECT_EQ(frame[(size_t)444 * 640 + 530], 0) << "six rows high";
    }
    g_Screen->RemoveObject(static_cast<NODEOBJ*>(counter));
    delete counter;
}

TEST_F(NumberSpritesTest, AMissingDigitLeavesAGapAndNoDigitsLeaveNothingToDraw) {
    WriteSprites("gap.dat", 148); // no normal 3
    RESPACK* gap = Open("gap.dat");
    NUMBERDISPLAY counter(gap, 3, nullptr, 0);
    counter.SetValue(343);
    BYTES row = Pixels(counter.GetPicture());
    EXPECT_EQ(row[0], PIC_TRANSPARENT);
    EXPECT_EQ(row[4], 149) << "the 4 after a gap as wide as the widest digit";
    EXPECT_EQ(row[8], PIC_TRANSPARENT);
    delete gap;

    PICTURE* target = CreatePicture(64, 64, 0);
    NUMBERDISPLAY none(texts, 4, target, 0); // a bank without any picture
    none.SetValue(12);
    EXPECT_EQ(none.GetPicture(), nullptr);
    EXPECT_EQ(none.BuildFrame(1), 0);
    FreePicture(target);
}

struct BADGECASE {
    int32_t n;
    int width;
    int tensColour, unitsColour; // -1: no tens
};

TEST_F(NumberSpritesTest, BadgesShowOneOrTwoOverlappingDigitsAndTheirIcons) {
    const BADGECASE cases[] = {
        {7, 5, -1, 162},
        {31, 5 + 5 - 2, 158, 156},
        {150, 8, 164, 164}, // held at 99
        {-4, 5, -1, 155},   // and at 0
    };
    BADGESPRITE* badge = new BADGESPRITE(anims, sprites, 0, 1, sprites, nullptr, 0);
    ASSERT_EQ(g_Screen->SetLayer(20, static_cast<NODEOBJ*>(badge), 0xC0), 1);
    badge->SetPosition(100, 200);
    for (const BADGECASE& c : cases) {
        badge->SetNumber(c.n, 3, 5);
        PICTURE* number = badge->GetNumberPicture();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->width, c.width) << c.n;
        FillSurface(g_Screen->GetBackSurface(), 0);
        g_Screen->Present();
        auto at = [](int x, int y) { return (int)PlatHeadlessLastFrame()[(size_t)y * 640 + x]; };
        if (c.tensColour >= 0) {
            EXPECT_EQ(at(141, 237), c.tensColour) << c.n;
        }
        EXPECT_EQ(at(141 + c.width - 1, 237), c.unitsColour) << c.n;
        EXPECT_EQ(at(141 + c.width, 237), 11) << "the second animation beside the number";
        EXPECT_EQ(at(86, 194), 100 + 3 - 1) << "month icon 164 + 3";
        EXPECT_EQ(at(88, 296), 80 + 5) << "weekday icon 138 + 5";
    }
    // Four steps of two-frame loops: both animations step with each presented frame.
    EXPECT_EQ(badge->GetFrame(), 1);
    EXPECT_EQ(badge->GetSecondAnimation()->GetFrame(), 1);
    g_Screen->RemoveObject(static_cast<NODEOBJ*>(badge));
    delete badge;
}

TEST_F(NumberSpritesTest, TheCaptionBobsOnePixelWithAPeriodOfThirtyFrames) {
    PICTURE* target = CreatePicture(640, 60, 0);
    NUMBERCAPTION caption(sprites, target);
    caption.SetNumber(15);
    int32_t x, y;
    caption.GetPosition(&x, &y);
    EXPECT_EQ(x, (640 - 20) / 2);
    EXPECT_EQ(y, 4);
    std::string heights;
    for (int frame = 0; frame < 31; ++frame) {
        FillPicture(target, 0);
        EXPECT_EQ(caption.BuildFrame(1), 1);
        BYTES pixels = Pixels(target);
        int top = 0;
        while (top < 60 && pixels[(size_t)top * 640 + x] != 198)
            ++top;
        heights += std::to_string(top - 4) + " ";
        EXPECT_EQ(pixels[(size_t)(top + 11) * 640 + x + 34], GlyphColour(9, 1)) << frame;
        EXPECT_EQ(pixels[(size_t)(top + 11) * 640 + x + 34 + HUD_GLYPH_STEP], GlyphColour(9, 5));
        EXPECT_EQ(caption.Advance(), 1);
    }
    EXPECT_EQ(heights, "0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 0 0 0 ");

    // Without its plate the caption stands at the middle and still shows its number.
    WriteSprites("noplate.dat", 698);
    RESPACK* bare = Open("noplate.dat");
    NUMBERCAPTION plain(bare, target);
    plain.SetNumber(3);
    plain.GetPosition(&x, &y);
    EXPECT_EQ(x, 320);
    FillPicture(target, 0);
    EXPECT_EQ(plain.BuildFrame(1), 1);
    EXPECT_EQ(At(target, 320 + 34, 4 + 11), GlyphColour(9, 3));
    delete bare;
    FreePicture(target);
}

struct WHOLECASE {
    double amount;
    int32_t whole;
};

TEST_F(NumberSpritesTest, AmountsBecomeWholeNumbersTowardZeroHeldInRange) {
    const WHOLECASE cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {-0.5, 0},
        {3e9, INT32_MAX},
        {-3e9, INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
        {-std::numeric_limits<double>::infinity(), INT32_MIN},
        {std::nan(""), 0},
        {2147483647.5, INT32_MAX},
    };
    for (const WHOLECASE& c : cases)
        EXPECT_EQ(TruncateToInt(c.amount), c.whole) << c.amount;
}
} // namespace
