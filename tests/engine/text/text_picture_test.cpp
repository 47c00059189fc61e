// Text drawn into pictures: rendered glyphs and rows, the text box with its colours, shadow and
// clipping to the box, and strings of glyph pictures from an image bank.
#include <gtest/gtest.h>

#include <string>

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/engine/text/font_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/glyph_set_writer.h"
#include "tools/pack_writer.h"

namespace {
const char kBox[] = "\x81\x30"; // the fixture's solid 16 x 16 double-byte glyph

class TextPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_TRUE(InstallTestFonts());
        dest = CreatePicture(64, 48, 9);
        ASSERT_NE(dest, nullptr);
    }
    void TearDown() override {
        FreePicture(dest);
        FreeFonts();
    }
    uint8_t At(int x, int y) const { return dest->backup[y * 64 + x]; }
    PICTURE* dest = nullptr;
};
} // namespace

TEST_F(TextPictureTest, RenderTextRow) {
    PICTURE row{};
    ASSERT_TRUE(RenderText(&row, (std::string("A") + kBox).c_str(), 0, 0x2005));
    EXPECT_EQ(row.width, 23);
    EXPECT_EQ(row.height, 16);
    EXPECT_EQ(row.kind, PIC_COLORKEY);
    EXPECT_EQ(row.pixels[0], 5);    // the 'A' ink column
    EXPECT_EQ(row.pixels[1], 0x20); // background
    EXPECT_EQ(row.pixels[7], 5);    // the solid box
    EXPECT_EQ(row.pixels[15 * 23 + 22], 5);
    FreePictureData(&row);

    PICTURE glyph{};
    glyph.kind = 77;
    ASSERT_TRUE(MakeTextPicture(&glyph, "AA", 0, 0xFF00));
    EXPECT_EQ(glyph.kind, 77);
    EXPECT_EQ(glyph.width, 14);
    FreePictureData(&glyph);
    EXPECT_FALSE(MakeGlyphPicture(&glyph, "", 0, 0xFF00));
    // A row wider than any picture may be is not rendered.
    EXPECT_FALSE(RenderText(&row, std::string(5000, 'B').c_str(), 0, 0xFF00));
}

TEST_F(TextPictureTest, SecondMarkupDrawer) {
    DrawMarkupText(dest, "A\\C07A\\NA\rA\n\bA\\", 2, 1, 0xFF00);
    EXPECT_EQ(At(2, 1), 0);
    EXPECT_EQ(At(9, 1), 7);  // two-digit colour
    EXPECT_EQ(At(2, 17), 7); // "\N": next line at the start column
    EXPECT_EQ(At(9, 17), 9); // the carriage return drew the next 'A' over the first
    EXPECT_EQ(At(1, 33), 7); // line feed keeps the column (9), backspace moves it back 8
}

TEST_F(TextPictureTest, TextBoxColoursAndShadow) {
    BLITRECT box = {0, 0, 4, 4, 40, 32};
    DrawTextBox(dest, "A\\C012A", &box, 0xFF00, 0);
    for (int y = 4; y < 20; ++y) {
        EXPECT_EQ(At(4, y), 0);
        EXPECT_EQ(At(11, y), 12);
        EXPECT_EQ(At(5, y), 9); // transparent background leaves the picture alone
    }
    EXPECT_EQ(At(4, 20), 9);

    FillPicture(dest, 9);
    DrawTextBox(dest, "A", &box, 0xFF00, TEXT_SHADOW_ON | 15);
    for (int y = 5; y < 21; ++y) {
        EXPECT_EQ(At(5, y), 0) << y; // moved one right and down
        EXPECT_EQ(At(4, y), 15);
        EXPECT_EQ(At(6, y), 15);
    }
    EXPECT_EQ(At(5, 4), 15);
    EXPECT_EQ(At(5, 21), 15);
    EXPECT_EQ(At(7, 10), 9);
}

// Characters the layout places beyond the box, or beyond the picture, are not drawn there.
TEST_F(TextPictureTest, NothingIsDrawnOutsideTheBoxOrThePicture) {
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += kBox;
    BLITRECT box = {0, 0, 30, 20, 40, 16};
    DrawTextBox(dest, text.c_str(), &box, 0xFF00, TEXT_SHADOW_ON | 15);
    int inside = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool inBox = x >= 30 && x < 70 && y >= 20 && y < 36;
            if (!inBox)
                EXPECT_EQ(At(x, y), 9) << x << "," << y;
            else if (At(x, y) != 9)
                ++inside;
        }
    }
    EXPECT_GT(inside, 0);
}

TEST_F(TextPictureTest, GlyphStringFromAnImageBank) {
    std::string data = MakeTestDir("glyphs-data");
    PlatSetDirs(data.c_str(), MakeTestDir("glyphs-home").c_str());
    UNIFONT font;
    UNIGLYPH bar;
    bar.width = 8;
    for (int y = 0; y < 16; ++y)
        bar.rows[y] = 0x80; // ink in column 0
    font['A'] = bar;
    font['B'] = bar;
    ASSERT_TRUE(WriteBytesFile(data + "/fonts.dat", BuildPack(MakeSampleGlyphSets(font), {})));
    RESPACK bank;
    ASSERT_TRUE(bank.Open("fonts.dat", 30720, 0));
    ASSERT_EQ(bank.GetCount(), 2560u);

    BLITRECT rect = {0, 0, 2, 3, 20, 20};
    EXPECT_EQ(DrawGlyphString("AB", dest, &rect, &bank, 3), 0);
    EXPECT_EQ(rect.dx, 2 + 7 + 7); // each glyph picture is 9 wide
    EXPECT_EQ(At(2, 3), GlyphSetInk(3));
    EXPECT_EQ(At(9, 3), GlyphSetInk(3));
    EXPECT_EQ(At(10, 4), 0); // the dark edge right and below
    EXPECT_EQ(At(3, 3), 9);
}
