// The device context's text in "Arial" at cell height 48, as the winner's name box draws it:
// every pixel drawn lies in the name rectangle, in the palette entry nearest black, the line
// centred within a pixel; the width is the sum of the characters' advances; two runs draw the
// same bytes; and without a TrueType face the engine's drawer draws and measures, after a line
// on stderr.
#include "platform/text_dc.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace {
const int kWidth = 518, kHeight = 226;
const PLATRECT kNameRect = {47, 95, 471, 131};
const uint8_t kPaper = 200, kBlack = 37;
const uint32_t kFormat = PLAT_DT_CENTER | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE;

// Greys, with true black at 37 only (entry 0 is nearly black).
std::vector<PLATRGB> Palette() {
    std::vector<PLATRGB> p(256);
    for (int i = 0; i < 256; ++i)
        p[i] = {(uint8_t)(i / 2 + 8), (uint8_t)(i / 2 + 8), (uint8_t)(i / 2 + 8)};
    p[kBlack] = {0, 0, 0};
    return p;
}

struct DRAWN {
    std::vector<uint8_t> pixels;
    int32_t width, cell;
};

// `text` drawn into a fresh box of paper through a new font and context, as the scene redraws.
DRAWN DrawName(const std::string& text, const PLATRECT& rect = kNameRect) {
    DRAWN d{std::vector<uint8_t>((size_t)kWidth * kHeight, kPaper), 0, 0};
    const std::vector<PLATRGB> palette = Palette();
    PLATFONT* font = PlatCreateFont("Arial", 48, 400);
    PLATDC* dc = PlatCreateDC({d.pixels.data(), kWidth, kHeight, kWidth}, palette.data());
    PlatSelectFont(dc, font);
    PlatSetTextColor(dc, PLATRGB{0, 0, 0});
    PlatSetBkMode(dc, PLAT_BK_TRANSPARENT);
    PlatDrawText(dc, text.data(), (int32_t)text.size(), &rect, kFormat);
    PlatGetTextExtent(dc, text.data(), (int32_t)text.size(), &d.width, &d.cell);
    PlatDeleteDC(dc);
    PlatDeleteFont(font);
    return d;
}

struct INKBOX {
    int left = kWidth, top = kHeight, right = -1, bottom = -1, count = 0, others = 0;
};

INKBOX Ink(const DRAWN& d) {
    INKBOX box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t p = d.pixels[(size_t)y * kWidth + x];
            if (p == kPaper) continue;
            if (p != kBlack) ++box.others;
            ++box.count;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
        }
    return box;
}

TEST(TextDc, TheNameIsDrawnInTheInkCentredAndClippedToItsRectangle) {
    PLATFONT* font = PlatCreateFont("Arial", 48, 400);
    ASSERT_TRUE(PlatFontIsTrueType(font)) << "Liberation Sans is installed with the game";
    PlatDeleteFont(font);
    for (const std::string& text :
         std::vector<std::string>{"HHH", "Ada", std::string(40, 'W'), "\xc9l\xe8ve"}) {
        SCOPED_TRACE(text);
        const DRAWN d = DrawName(text);
        const INKBOX ink = Ink(d);
        EXPECT_GT(ink.count, 0);
        EXPECT_EQ(ink.others, 0) << "every pixel in the entry nearest black";
        EXPECT_GE(ink.left, kNameRect.left);
        EXPECT_LT(ink.right, kNameRect.right);
        EXPECT_GE(ink.top, kNameRect.top);
        EXPECT_LT(ink.bottom, kNameRect.bottom);
        EXPECT_EQ(d.cell, 48);
    }
    // H's bearings are alike on both sides: its ink is centred as its advances are.
    const INKBOX h = Ink(DrawName("HHH"));
    EXPECT_LE(std::abs((h.left + h.right + 1) - (kNameRect.left + kNameRect.right)), 2);
    // A 40-character name wider than the box is cut at both ends of the rectangle.
    const INKBOX wide = Ink(DrawName(std::string(40, 'W')));
    EXPECT_EQ(wide.left, kNameRect.left);
    EXPECT_EQ(wide.right, kNameRect.right - 1);
}

TEST(TextDc, TheWidthIsTheSumOfTheAdvancesAndTwoRunsDrawAlike) {
    for (const std::string& text :
         std::vector<std::string>{"Ada", "AVAWAY", std::string("T\x01o\xfc")}) {
        SCOPED_TRACE(text);
        const DRAWN d = DrawName(text);
        int32_t sum = 0;
        for (char c : text)
            sum += DrawName(std::string(1, c)).width;
        EXPECT_GT(d.width, 0);
        EXPECT_EQ(d.width, sum) << "no kerning";
        EXPECT_EQ(d.pixels, DrawName(text).pixels);
    }
    EXPECT_EQ(DrawName("").width, 0);
}

int32_t s_measured = 0, s_drawn = 0;

int32_t FakeMeasure(const char*, int32_t length, int32_t* cell) {
    ++s_measured;
    *cell = 16;
    return 8 * length;
}

void FakeDraw(const PLATPIXELS& t, int32_t x, int32_t y, const char*, int32_t, uint8_t ink,
              const PLATRECT&) {
    ++s_drawn;
    t.pixels[(size_t)y * t.pitch + x] = ink;
}

// A fontconfig with no font folders finds nothing; the fallback draws where it centres a line.
TEST(TextDc, WithoutATrueTypeFaceTheFallbackDrawsAndMeasures) {
    const std::string dir = MakeTestDir("TextDc.WithoutATrueTypeFace");
    const std::string conf = dir + "/fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    const PLATTEXTFALLBACK fake = {FakeMeasure, FakeDraw};
    PlatSetTextFallback(&fake);
    ::testing::internal::CaptureStderr();
    const DRAWN d = DrawName("Ada");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no TrueType face for \"Arial\""), std::string::npos) << said;
    EXPECT_EQ(d.width, 24);
    EXPECT_EQ(d.cell, 16);
    EXPECT_EQ(s_drawn, 1);
    EXPECT_GE(s_measured, 2);
    const int x = 47 + (424 - 24) / 2, y = 95 + (36 - 16) / 2;
    EXPECT_EQ(d.pixels[(size_t)y * kWidth + x], kBlack);
    PlatSetTextFallback(nullptr);
}
} // namespace
