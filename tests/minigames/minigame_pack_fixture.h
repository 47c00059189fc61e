// Test fixture for the mini-game frame: a data folder of the test's own holding a small
// "MiniGame.Spr" (every entry the frame reads, each a PCX of its own colour, or an image-bank
// entry where animations take their images) and "MiniGame.Dat" (short animations), the
// headless backend and a 640 x 480 screen picture.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "tests/engine/pack_fixture.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"

enum : int {
    FIXTURE_SPRITE_ENTRIES = 275,
    FIXTURE_ANIM_IMAGES = 10, // entries 0..9 are image-bank entries for the animations
};

// The colour every pixel of entry e has: distinct for the entries the frame reads, never the
// transparent 255.
inline uint8_t FixtureColour(int entry) {
    return (uint8_t)(entry % 250 + 1);
}

// The size of entry e: the real sizes where the frame's layout depends on them, else small.
inline void FixtureSize(int entry, int* w, int* h) {
    *w = 4, *h = 4;
    if (entry == 64) *w = 640, *h = 144;
    if (entry == 160) *w = 487, *h = 57;
    if (entry == 179) *w = 30, *h = 30;
    if (entry >= 16 && entry <= 35) *w = 5 + entry % 3, *h = 6; // digits of unequal widths
    if (entry >= 271 && entry <= 274) *w = 636, *h = 66;
}

inline IMAGE8 FixtureImage(int w, int h, uint8_t colour) {
    IMAGE8 image;
    image.width = w;
    image.height = h;
    image.pixels.assign((size_t)w * h, colour);
    return image;
}

inline BYTES FixtureSpriteEntry(int entry) {
    int w, h;
    FixtureSize(entry, &w, &h);
    IMAGE8 image = FixtureImage(w, h, FixtureColour(entry));
    if (entry < FIXTURE_ANIM_IMAGES) return BuildImageEntry(image, IMAGE_ENTRY_KEYED);
    return BuildPcx(image, nullptr);
}

// Animation a: frames frames of image a % 10 at (0, 0), the end marker on its last frame.
inline BYTES FixtureAnimation(int a, uint32_t frames = 3) {
    ANIMWRITEENTRY e;
    e.frameCount = frames;
    e.imageIds.push_back((uint32_t)(a % FIXTURE_ANIM_IMAGES));
    for (uint32_t f = 0; f < frames; ++f)
        e.records.push_back(AnimPart((uint16_t)f, 0, 0, 0));
    return AnimWriteEntry(e);
}

class MiniGamePackTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        WritePacks({});
        g_Backdrop1 = CreatePicture(640, 480, 0);
        ASSERT_NE(g_Backdrop1, nullptr);
    }
    void TearDown() override {
        FreePicture(g_Backdrop1);
        g_Backdrop1 = nullptr;
        PlatHeadlessReset();
    }
    // Both packs; an entry of `replaced` takes the place of the fixture's sprite entry.
    void WritePacks(const std::map<int, BYTES>& replaced) {
        std::vector<BYTES> sprites;
        for (int e = 0; e < FIXTURE_SPRITE_ENTRIES; ++e) {
            auto it = replaced.find(e);
            sprites.push_back(it != replaced.end() ? it->second : FixtureSpriteEntry(e));
        }
        WritePack("MiniGame.Spr", sprites);
        std::vector<BYTES> anims;
        for (int a = 0; a < 8; ++a)
            anims.push_back(FixtureAnimation(a));
        WritePack("MiniGame.Dat", anims);
    }
    // The colour at (x, y) of a picture.
    static uint8_t At(PICTURE* p, int x, int y) {
        PICTURE* locked = LockPicture(p);
        if (!locked) return 0;
        const uint8_t c = locked->pixels[(ptrdiff_t)y * locked->width + x];
        UnlockPicture(p);
        MemFree(locked);
        return c;
    }
};
