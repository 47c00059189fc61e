// Test fixture for events, their badges and the event column: small packs of their own made by
// the data builder (animations 11..17 of an events pack with known lengths and markers, badge
// icons, digit glyphs, and texts that name their own entry), opened as the game's packs.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "players/game_settings.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/screen_fixture.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"

namespace eventfixture {
enum : int {
    APPEAR_FRAMES = 4, // marker 111 on frame 1: the icon shows from the second step
    NORMAL_FRAMES = 3,
    ALERT_FRAMES = 5, // 111 on frames 1 and 2: the icon blinks off and on
    CAP_FRAMES = 2,
    TAKE_FRAMES = 4, // 111 on frame 1
    SPRITE_COLOUR = 20,
    ICON_WIDTH = 8,
    ICON_HEIGHT = 6,
    GLYPH_WIDTH = 3,
    GLYPH_HEIGHT = 4,
};

inline uint8_t IconColour(uint32_t icon) {
    return (uint8_t)(icon - 300); // 28..43 for the badge icons 328..343
}
inline uint8_t DigitColour(uint32_t n) {
    return (uint8_t)(60 + n);
}

inline BYTES Picture(int width, int height, uint8_t colour) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    image.pixels.assign((size_t)width * height, colour);
    return BuildImageEntry(image, IMAGE_ENTRY_KEYED);
}

// An animation of image 0 in every frame, with marker 111 on the given frames.
inline BYTES Animation(int frames, std::vector<uint16_t> hits = {}) {
    ANIMWRITEENTRY e;
    e.frameCount = (uint32_t)frames;
    e.imageIds = {0};
    for (int f = 0; f < frames; ++f)
        e.records.push_back(AnimPart((uint16_t)f, 0, 0, 0));
    for (uint16_t f : hits)
        e.records.push_back(AnimMarker(f, 111));
    return AnimWriteEntry(e);
}

inline BYTES Text(const std::string& s) {
    BYTES b(s.begin(), s.end());
    b.push_back(0);
    return b;
}
} // namespace eventfixture

class EventTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        using namespace eventfixture;
        std::vector<BYTES> anims(18, Animation(1));
        anims[11] = Animation(APPEAR_FRAMES, {1});
        anims[12] = Animation(NORMAL_FRAMES);
        anims[13] = Animation(ALERT_FRAMES, {1, 2});
        anims[14] = anims[15] = Animation(CAP_FRAMES);
        anims[16] = anims[17] = Animation(TAKE_FRAMES, {1});
        WritePack("Events.dat", anims);
        WritePack("sprite1.dat", {Picture(2, 2, SPRITE_COLOUR)});
        std::vector<BYTES> icons(344, Picture(1, 1, 1));
        for (uint32_t i = 328; i < 344; ++i)
            icons[i] = Picture(ICON_WIDTH, ICON_HEIGHT, IconColour(i));
        WritePack("sprite2.dat", icons);
        std::vector<BYTES> glyphs(58, Picture(1, 1, 1));
        for (uint32_t n = 0; n < 10; ++n)
            glyphs[48 + n] = Picture(GLYPH_WIDTH, GLYPH_HEIGHT, DigitColour(n));
        WritePack("fonts.dat", glyphs);
        // Formatted into a buffer: GCC 12 sees an overlap that is not there in the string sums.
        std::vector<BYTES> tools, events;
        char text[32];
        for (int i = 0; i < 44; ++i) {
            snprintf(text, sizeof text, "T%d\\n how it works", i);
            tools.push_back(Text(text));
        }
        for (int i = 0; i < 51; ++i) {
            snprintf(text, sizeof text, "[%d]", i);
            events.push_back(Text(text));
        }
        WritePack("bank1.dat", tools);
        WritePack("bank2.dat", events);
        Open(&g_EventsPack, "Events.dat");
        Open(&g_Sprite1Pack, "sprite1.dat");
        Open(&g_Sprite2Pack, "sprite2.dat");
        Open(&g_FontsPack, "fonts.dat");
        Open(&g_StringBanks[1], "bank1.dat");
        Open(&g_StringBanks[2], "bank2.dat");
        g_Inflation = 1.0f;
    }
    void TearDown() override {
        for (RESPACK** pack : {&g_EventsPack, &g_Sprite1Pack, &g_Sprite2Pack, &g_FontsPack,
                               &g_StringBanks[1], &g_StringBanks[2]}) {
            delete *pack;
            *pack = nullptr;
        }
        g_Inflation = 1.0f;
    }
    void Open(RESPACK** pack, const char* name) {
        *pack = new RESPACK();
        ASSERT_NE(0, (*pack)->Open(name, 1 << 20, 0)) << name;
    }
    // A seed whose first Random (n) draw is `value`.
    static uint32_t SeedFor(int n, int value) {
        for (uint32_t seed = 1; seed < (1u << 24); ++seed) {
            SeedRandom(seed);
            if (Random(n) == value) {
                SeedRandom(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed draws " << value << " of " << n;
        return 0;
    }
};
