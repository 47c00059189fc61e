// A screen of marked-up text in both sample fonts (converted from Unifont by the data builder),
// presented headless and captured, equals the glyphs plotted straight from Unifont.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/video.h"
#include "tests/engine/text/font_fixture.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"
#include "tools/font_writers.h"
#include "tools/game_text.h"
#include "tools/unifont_hex.h"

namespace {
// Plots a Unifont glyph's ink into a 640-wide frame; `bold` also inks the pixel to the right.
void Plot(std::vector<uint8_t>* frame, const UNIGLYPH& g, int x0, int y0, uint8_t ink, bool bold) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (!g.Ink(x, y)) continue;
            (*frame)[(y0 + y) * 640 + x0 + x] = ink;
            if (bold) (*frame)[(y0 + y) * 640 + x0 + x + 1] = ink;
        }
    }
}
} // namespace

TEST(TextCapture, MarkedUpTextInBothFontsIsCapturedAsDrawn) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    UNIFONT font;
    ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &font)) << "the unifont package is missing";
    ASSERT_TRUE(InstallFonts(MakeSampleSysFont(font), MakeSampleChiFont(font)));

    PICTURE* screen = CreatePicture(640, 480, 9);
    ASSERT_NE(screen, nullptr);
    std::string text = Utf8ToGameText("Hi\\C012\\F1Hi\\N\xE4\xB8\xAD\\C200!");
    BLITRECT box = {0, 0, 100, 50, 200, 64};
    DrawTextBox(screen, text.c_str(), &box, 0xFF00, 0);

    PLATRGB palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 7)};
    PlatVideoPresent8(screen->backup, 640, 480, 640, palette);
    std::string png = MakeTestDir("text-capture") + "/text.png";
    ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                              PlatHeadlessLastPalette()));
    PNGIMAGE captured;
    ASSERT_TRUE(ReadPng8(png, &captured));

    std::vector<uint8_t> expected(640 * 480, 9);
    Plot(&expected, font['H'], 100, 50, 0, false);
    Plot(&expected, font['i'], 108, 50, 0, false);
    Plot(&expected, font['H'], 116, 50, 12, true); // table 1: bold, 9 wide
    Plot(&expected, font['i'], 125, 50, 12, true);
    Plot(&expected, font[0x4E2D], 100, 66, 12, false);
    Plot(&expected, font['!'], 116, 66, 200, true); // the font change lasts to the end
    EXPECT_EQ(captured.pixels, expected);
    FreePicture(screen);
    FreeFonts();
}
