// Test fixture for button panels and message windows: the headless backend with a screen, an
// image bank whose picture n is a solid square of colour n, sound effects told apart by the
// recorded play events, a first text bank for tips, blank 8 x 16 fonts and the tick timer on the
// virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "platform/audio_headless.h"
#include "platform/cursor.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/screen_fixture.h"
#include "tests/support/script_pad.h"
#include "tools/font_writers.h"
#include "tools/image_writer.h"
#include "tools/wave_writer.h"

inline BUTTONITEM Item(uint32_t x, int32_t y, int32_t size = 50) {
    BUTTONITEM b{};
    b.hitX = x;
    b.hitY = y;
    b.width = b.height = size;
    b.highlightPicture = b.normalPicture = b.selectedPicture = -1;
    return b;
}

// Every glyph 8 x 16 and blank, so that texts have a known size and draw nothing, but for '#',
// which is solid ink.
inline bool InstallBlankFonts() {
    std::vector<SYSGLYPH> glyphs;
    for (int c = 0; c < 128; ++c)
        glyphs.push_back(BlankSysGlyph(8, 16));
    std::fill(glyphs['#'].pixels.begin(), glyphs['#'].pixels.end(), 0);
    std::vector<uint8_t> sys = WriteSysFont(glyphs), chi = NewChiFont(0x200);
    uint8_t* s = (uint8_t*)MemAlloc(sys.size());
    uint8_t* c = (uint8_t*)MemAlloc(chi.size());
    memcpy(s, sys.data(), sys.size());
    memcpy(c, chi.data(), chi.size());
    return SetFontImages(s, sys.size(), c, chi.size()) == 1;
}

enum : int {
    FIX_PICTURES = 100, // picture n: 8 x 8 of colour n
    FIX_PICTURE_SIZE = 8,
    FIX_EFFECTS = 90,
};

class ButtonFixture : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        std::vector<BYTES> pictures;
        for (int n = 0; n < FIX_PICTURES; ++n) {
            IMAGE8 image = Image(FIX_PICTURE_SIZE, FIX_PICTURE_SIZE,
                                 BYTES(FIX_PICTURE_SIZE * FIX_PICTURE_SIZE, (uint8_t)n));
            pictures.push_back(BuildImageEntry(image, IMAGE_ENTRY_PLAIN));
        }
        WritePack("images.dat", pictures);
        std::vector<BYTES> effects;
        for (int n = 0; n < FIX_EFFECTS; ++n)
            effects.push_back(BuildWaveImage(kFormat, EffectSamples(n)));
        WritePack("sfx.dat", effects);
        WritePack("texts.dat", {Text("Roll"), Text("Use a tool"), Text("Save the game")});

        g_Screen = new SCREENOBJ();
        ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
        images = new RESPACK();
        ASSERT_NE(images->Open("images.dat", 65536, 0), 0);
        texts = new RESPACK();
        ASSERT_NE(texts->Open("texts.dat", 1024, 0), 0);
        g_StringBanks[0] = texts;
        sound = new SOUNDOBJ();
        ASSERT_EQ(sound->Init(), 0u);
        ASSERT_NE(sound->OpenBank("sfx.dat", 65536), 0);
        g_Sound = sound;
        ASSERT_TRUE(InstallBlankFonts());
        ASSERT_EQ(TimerStart(), 1);
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        TimerStop();
        FreeFonts();
        g_Sound = nullptr;
        delete sound;
        g_StringBanks[0] = nullptr;
        delete texts;
        delete images;
        delete g_Screen;
        g_Screen = nullptr;
        PlatResetKeys();
        EXPECT_EQ(PlatSurfaceCount(), 0) << "a picture was not freed";
    }

    static BYTES Text(const std::string& s) {
        BYTES b(s.begin(), s.end());
        b.push_back(0);
        return b;
    }
    // Effect n: n + 1 samples of value n, so that each has a hash of its own.
    static BYTES EffectSamples(int n) { return BYTES((size_t)n + 1, (uint8_t)n); }
    // The effects started since the last call, by number.
    std::vector<int> Played() {
        std::vector<int> out;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents()) {
            if (e.kind != PLAT_AUDIO_EV_PLAY) continue;
            int found = -1;
            for (int n = 0; n < FIX_EFFECTS && found < 0; ++n) {
                BYTES s = EffectSamples(n);
                if (PlatAudioHash(s.data(), (uint32_t)s.size()) == e.hash) found = n;
            }
            out.push_back(found);
        }
        PlatHeadlessClearAudioEvents();
        return out;
    }
    // Lets n ticks of 6 ms pass on the virtual clock.
    static void Ticks(uint32_t n) { WaitTicks(n); }
    static void Pointer(int x, int y, uint32_t buttons) {
        PlatCursorMoved(x, y);
        PlatFeedKey(PlatFindKey("Left Button"), (buttons & 1) != 0);
        PlatFeedKey(PlatFindKey("Right Button"), (buttons & 2) != 0);
    }
    // The colour at (x, y) of a picture, which is the number of the picture drawn there.
    static int At(PICTURE* p, int x, int y) { return PixelAt(p, x, y); }

    const PLATWAVEFORMAT kFormat = PcmFormat(1, 8000, 8);
    SCRIPTPAD pad;
    RESPACK* images = nullptr;
    RESPACK* texts = nullptr;
    SOUNDOBJ* sound = nullptr;
};
