// Text drawn with a screen: glyph pictures get surfaces (rows a pitch apart), and the text box
// draws into a surface picture exactly what it draws into a memory one, releasing every surface.
#include "tests/engine/screen_fixture.h"

#include <string>

#include "engine/text/font.h"
#include "engine/text/text_picture.h"
#include "tests/engine/text/font_fixture.h"

namespace {
class TextSurfaceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(InstallTestFonts());
    }
    void TearDown() override {
        FreeFonts();
        ScreenTest::TearDown();
    }
};

// A layout of both fonts, colours, shadow, a new line and a clipped last line.
BYTES DrawScene(PICTURE* dest) {
    BLITRECT box = {0, 0, 3, 2, 50, 32};
    DrawTextBox(dest,
                "A\\C012\x81\x30"
                "A\\NA\x81\x30\x81\x30\x81\x30",
                &box, 0xFF00, TEXT_SHADOW_ON | 15);
    return Pixels(dest);
}
} // namespace

TEST_F(TextSurfaceTest, SurfacePicturesMatchMemoryPictures) {
    PICTURE* memory = CreatePicture(64, 48, 9);
    BYTES expected = DrawScene(memory);
    ASSERT_NE(expected, BYTES(64 * 48, 9));
    FreePicture(memory);

    MakeScreen();
    PICTURE* surface = CreatePicture(64, 48, 9);
    ASSERT_NE(surface->surface, nullptr);
    EXPECT_EQ(DrawScene(surface), expected);

    PICTURE glyph{};
    ASSERT_TRUE(MakeGlyphPicture(&glyph, "\x81\x30", 0, 0x0705));
    ASSERT_NE(glyph.surface, nullptr);
    BYTES px = Pixels(&glyph);
    ASSERT_EQ(px.size(), 256u);
    EXPECT_EQ(px[0], 5);
    EXPECT_EQ(px[255], 5);
    FreePictureData(&glyph);
    ASSERT_TRUE(MakeGlyphPicture(&glyph, "B", 0, 0x0705));
    EXPECT_EQ(Pixels(&glyph), BYTES(8 * 16, 7)); // a blank glyph: background only
    FreePictureData(&glyph);
    FreePicture(surface);
}
