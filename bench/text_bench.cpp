// Speed of a screen of marked-up text drawn with the text box, of a full-screen run-length
// sprite blended through the colour-mix tables, and of the winner's name box redrawn with a
// 40-character name in TrueType.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "engine/blend_tables.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/picture_dc.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"
#include "platform/platform.h"
#include "platform/text_dc.h"
#include "tools/font_writers.h"
#include "tools/game_text.h"
#include "tools/image_writer.h"

namespace text_bench {
uint8_t* Copy(const std::vector<uint8_t>& bytes) {
    uint8_t* block = (uint8_t*)MemAlloc(bytes.size());
    memcpy(block, bytes.data(), bytes.size());
    return block;
}

bool InstallSampleFonts() {
    static bool ready = false;
    if (ready) return true;
    UNIFONT font;
    if (!LoadUnifontHex(DefaultUnifontPath(), &font)) return false;
    std::vector<uint8_t> sys = MakeSampleSysFont(font), chi = MakeSampleChiFont(font);
    ready = SetFontImages(Copy(sys), sys.size(), Copy(chi), chi.size()) != 0;
    return ready;
}

std::string ScreenOfText() {
    std::string line = Utf8ToGameText("Rent \\C050120\\C000 paid to \\F1Kelvar\\F0: "
                                      "\xE4\xB8\xAD\xE6\x96\x87 text\tand more words here ");
    std::string text;
    while (text.size() < 3000)
        text += line;
    return text;
}

void BM_TextBoxScreen(benchmark::State& state) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    if (!InstallSampleFonts()) {
        state.SkipWithError("no Unifont");
        return;
    }
    PICTURE* screen = CreatePicture(640, 480, 9);
    std::string text = ScreenOfText();
    BLITRECT box = {0, 0, 0, 0, 640, 480};
    for (auto _ : state) {
        DrawTextBox(screen, text.c_str(), &box, 0xFF00, TEXT_SHADOW_ON | 15);
        benchmark::ClobberMemory();
    }
    FreePicture(screen);
}
BENCHMARK(BM_TextBoxScreen)->Unit(benchmark::kMillisecond);

void BM_BlendedFullScreen(benchmark::State& state) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i)
        palette[i] = (uint8_t)((i * 37) % 64);
    BuildBlendTablesRgb(palette);
    IMAGE8 image;
    image.width = 640;
    // Row offsets are 16-bit, so a full-screen sprite is drawn as bands of 64 rows.
    image.height = 64;
    image.pixels.resize(640 * 64);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (i / 7) % 5 == 0 ? 255 : (uint8_t)(i % 200); // runs with gaps
    std::vector<uint8_t> entry = BuildImageEntry(image, IMAGE_ENTRY_RLE);
    PICTURE* sprite = PictureFromEntry(Copy(entry), (uint32_t)entry.size(), 1);
    PICTURE* screen = CreatePicture(640, 480, 3);
    if (!sprite || !screen) {
        state.SkipWithError("no sprite");
        return;
    }
    sprite->level = (uint16_t)state.range(0);
    for (auto _ : state) {
        for (int y = 0; y < 480; y += 64) {
            BLITRECT band = {0, 0, 0, (int16_t)y, 640, 64};
            BlitPicture(sprite, screen, &band);
        }
        benchmark::ClobberMemory();
    }
    FreePicture(sprite);
    FreePicture(screen);
    FreeBlendTables();
}
BENCHMARK(BM_BlendedFullScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One redraw of the name box as a typed character makes it: the box filled, its clean copy
// over it, the backup refreshed, the name drawn in "Arial" 48 and measured.
void BM_NameBox40(benchmark::State& state) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PICTURE* box = CreatePicture(518, 226, 255);
    PICTURE* clean = CreatePicture(518, 226, 40);
    PLATFONT* font = PlatCreateFont("Arial", 48, 400);
    if (!PlatFontIsTrueType(font)) state.SkipWithError("no TrueType face for Arial");
    const std::string name = "Wilhelmina Featherstonehaugh-Pemberton J";
    const PLATRECT rect = {47, 95, 471, 131};
    for (auto _ : state) {
        FillPicture(box, 255);
        CopyPicture(box, clean);
        UpdatePictureBackup(box);
        PLATDC* dc = PictureGetDC(box);
        PlatSelectFont(dc, font);
        PlatSetTextColor(dc, PLATRGB{0, 0, 0});
        PlatSetBkMode(dc, PLAT_BK_TRANSPARENT);
        PlatDrawText(dc, name.data(), (int32_t)name.size(), &rect,
                     PLAT_DT_CENTER | PLAT_DT_VCENTER | PLAT_DT_SINGLELINE);
        int32_t width = 0, height = 0;
        PlatGetTextExtent(dc, name.data(), (int32_t)name.size(), &width, &height);
        benchmark::DoNotOptimize(width);
        PictureReleaseDC(box, dc);
    }
    PlatDeleteFont(font);
    FreePicture(clean);
    FreePicture(box);
}
BENCHMARK(BM_NameBox40)->Unit(benchmark::kMicrosecond);
} // namespace text_bench
