// The fonts: loading, table selection, metrics, and glyphs the files do not hold.
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/engine/text/font_fixture.h"
#include "tests/support/program_runner.h"
#include "tools/font_writers.h"

namespace {
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_TRUE(InstallTestFonts());
    }
    void TearDown() override { FreeFonts(); }
};
} // namespace

TEST_F(FontTest, MetricsOfMixedText) {
    EXPECT_EQ(TextWidth("\xB0\xA1\xB0\xA2"
                        "A"),
              39);
    EXPECT_EQ(TextByteLength("\xB0\xA1"
                             "A"),
              3);
    EXPECT_EQ(GlyphWidth("AB"), 7);
    EXPECT_EQ(GlyphWidth("\x81\x40"), 16);
    // A lead byte right before the NUL is a damaged text: it ends there.
    EXPECT_EQ(TextByteLength(ExactText("AB\x81").c_str()), 2);
    EXPECT_EQ(TextWidth(ExactText("AB\x81").c_str()), 15);
    EXPECT_EQ(CharByteCount(ExactText("\x81").c_str()), 0);
}

TEST_F(FontTest, TablesAreSelectedOnlyWhenTheyExist) {
    EXPECT_EQ(SelectedFontTable(), 0);
    EXPECT_EQ(SelectedFontHeight(), 16);
    EXPECT_TRUE(SelectFont(1));
    EXPECT_EQ(SelectedFontHeight(), 12);
    EXPECT_EQ(TextWidth("AB"), 20);
    EXPECT_FALSE(SelectFont(2));
    EXPECT_FALSE(SelectFont(-1));
    EXPECT_EQ(SelectedFontTable(), 1);
}

TEST_F(FontTest, DoubleByteGlyphNumber) {
    GLYPHVIEW view;
    GetCharGlyph("\x81\x40", &view);
    ASSERT_NE(view.pixels, nullptr);
    EXPECT_EQ(view.pixels[0], 0x80); // glyph 0x0140 holds the single top-left dot
    EXPECT_EQ(view.pixels[1], 0x00);
    EXPECT_EQ(view.doubleByte, 1);
}

// Glyph numbers and offsets beyond either file give glyphs that draw nothing.
TEST_F(FontTest, GlyphsOutsideTheFilesDrawNothing) {
    GLYPHVIEW view;
    GetCharGlyph("\x82\x00", &view); // lead with NUL trail: the end
    EXPECT_EQ(view.width, 0);
    GetCharGlyph("\xFF\xFF", &view); // beyond the 0x200 glyphs of the double-byte font
    EXPECT_EQ(view.pixels, nullptr);
    EXPECT_EQ(view.width, 16);

    // 130 glyphs: table 1 exists but holds only codes 0 and 1.
    std::vector<SYSGLYPH> glyphs(130, BlankSysGlyph(8, 16));
    std::vector<uint8_t> partial = WriteSysFont(glyphs);
    ASSERT_TRUE(InstallFonts(partial, {}));
    ASSERT_TRUE(SelectFont(1));
    GetCharGlyph("\x05", &view);
    EXPECT_EQ(view.width, 0);
    EXPECT_EQ(view.pixels, nullptr);
    GetCharGlyph("\x81\x40", &view); // no double-byte font at all
    EXPECT_EQ(view.pixels, nullptr);

    // Table 1's first glyph claims 20 rows; its other glyphs hold only 16 of them.
    glyphs[128] = BlankSysGlyph(8, 20);
    ASSERT_TRUE(InstallFonts(WriteSysFont(glyphs), {}));
    ASSERT_TRUE(SelectFont(1));
    GetCharGlyph("\x01", &view);
    EXPECT_EQ(view.width, 8);
    EXPECT_EQ(view.pixels, nullptr);

    // An offset that points past the end of the file.
    std::vector<uint8_t> bad = WriteSysFont(std::vector<SYSGLYPH>(3, BlankSysGlyph(8, 16)));
    bad[2 + 4] = 0xF0;
    bad[2 + 5] = 0xFF;
    ASSERT_TRUE(InstallFonts(bad, {}));
    GetCharGlyph("\x01", &view);
    EXPECT_EQ(view.width, 0);
    GetCharGlyph("\x02", &view);
    EXPECT_EQ(view.width, 8);
}

TEST_F(FontTest, MalformedHeadersAreRefused) {
    EXPECT_FALSE(InstallFonts({1}, {}));
    EXPECT_FALSE(InstallFonts({5, 0, 1, 0, 0, 0}, {})); // five offsets announced, one there
}

TEST_F(FontTest, LoadFontsNeedsBothFiles) {
    std::string data = MakeTestDir("fonts-data");
    std::string home = MakeTestDir("fonts-home");
    PlatSetDirs(data.c_str(), home.c_str());
    EXPECT_FALSE(LoadFonts());
    ASSERT_TRUE(WriteFixtureFile(data + "/SysFont.dat", TestSysFont()));
    EXPECT_FALSE(LoadFonts());
    ASSERT_TRUE(WriteFixtureFile(data + "/chifont.dat", TestChiFont()));
    ASSERT_TRUE(LoadFonts());
    EXPECT_EQ(TextWidth("A"), 7);
    EXPECT_TRUE(SelectFont(1));
    ASSERT_TRUE(LoadFonts());
    EXPECT_EQ(SelectedFontTable(), 0);
}
