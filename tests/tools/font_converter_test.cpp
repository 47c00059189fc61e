// The Unifont converter: the sample fonts read back through the engine's font routines.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/memory.h"
#include "engine/text/font.h"
#include "tools/font_writers.h"
#include "tools/game_text.h"
#include "tools/unifont_hex.h"

namespace {
// Copies both images into MemAlloc blocks, because the vectors passed in can be temporaries that
// are gone before the font routines read a glyph.
int Install(const std::vector<uint8_t>& sys, const std::vector<uint8_t>& chi) {
    uint8_t* s = (uint8_t*)MemAlloc(sys.size());
    uint8_t* c = (uint8_t*)MemAlloc(chi.size());
    memcpy(s, sys.data(), sys.size());
    memcpy(c, chi.data(), chi.size());
    return SetFontImages(s, sys.size(), c, chi.size());
}
} // namespace

TEST(FontConverter, HexLinesOfBothWidths) {
    UNIFONT font;
    // Two lines count: a glyph is 32 digits when 8 wide and 64 when 16 wide, so 0042 with four
    // digits is dropped like the line without a colon.
    EXPECT_EQ(
        ParseUnifontHex("0041:0000000018242442427E424242420000\n"
                        "4E2D:01000100010001003FF8210821082108210821083FF821080100010001000100\n"
                        "bad line\n0042:00FF\n",
                        &font),
        2u);
    EXPECT_EQ(font['A'].width, 8);
    // Ink takes column, then row: row 4 of the A is 0x18, binary 00011000, whose leftmost set bit
    // is column 3.
    EXPECT_TRUE(font['A'].Ink(3, 4));
    EXPECT_EQ(font[0x4E2D].width, 16);
    EXPECT_TRUE(font[0x4E2D].Ink(7, 0));
}

TEST(FontConverter, GameTextEncoding) {
    std::string text = Utf8ToGameText("A\xE4\xB8\xAD"); // "A" and U+4E2D
    ASSERT_EQ(text.size(), 3u);
    // Without the cast a signed char would make 0xD6 negative, and the comparison would fail.
    EXPECT_EQ((uint8_t)text[1], 0xD6);
    EXPECT_EQ((uint8_t)text[2], 0xD0);
    EXPECT_EQ(GbkToUnicode(0xD6, 0xD0), 0x4E2Du);
    EXPECT_EQ(Utf8ToGameText("\xF0\x9F\x98\x80"), "?"); // outside GBK
}

TEST(FontConverter, SampleFontsFromUnifont) {
    UNIFONT font;
    ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &font)) << "the unifont package is missing";
    ASSERT_TRUE(Install(MakeSampleSysFont(font), MakeSampleChiFont(font)));
    EXPECT_EQ(TextWidth("Hi"), 16);
    ASSERT_TRUE(SelectFont(1));
    EXPECT_EQ(TextWidth("Hi"), 18); // the bold table is one column wider
    EXPECT_FALSE(SelectFont(2));

    std::string middle = Utf8ToGameText("\xE4\xB8\xAD");
    GLYPHVIEW view;
    GetCharGlyph(middle.c_str(), &view);
    ASSERT_NE(view.pixels, nullptr);
    // A row takes two bytes, leftmost pixel in the high bit, so column 7 is the lowest bit of the
    // first byte.
    EXPECT_EQ(view.pixels[0], 0x01); // Unifont's U+4E2D: the stroke at column 7 of row 0
    EXPECT_EQ(view.pixels[1], 0x00);
    FreeFonts();
}
