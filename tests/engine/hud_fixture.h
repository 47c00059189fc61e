// Test fixture for the board game's display and its panels: the button fixture's screen and
// sounds, and banks written by the data builder in which every picture is one solid colour that
// tells it apart: a sprite bank (digits, badge digits and icons, name plates, portraits, the
// caption plate, two animation images), a glyph bank (digit glyphs of two glyph sets) and a
// bitmap pack holding the status page.
#pragma once
#include <string>
#include <vector>

#include "tests/engine/button_fixture.h"
#include "tools/anim_writer.h"

enum : int {
    HUD_SPRITES = 700,
    HUD_PAGE_COLOUR = 1, // the status page's background
    HUD_PAGE_WIDTH = 640,
    HUD_PAGE_HEIGHT = 450,
    HUD_GLYPH_WIDTH = 6, // of which the last two columns are transparent: a glyph takes 4 pixels
    HUD_GLYPH_STEP = HUD_GLYPH_WIDTH - 2,
    HUD_GLYPH_HEIGHT = 6,
};

// Glyph set 9 draws digit d in colour 200 + d, glyph set 14 in 220 + d.
inline int GlyphColour(int set, int d) {
    return (set == 9 ? 200 : 220) + d;
}

struct HUDPICTURE {
    int width, height, colour;
};

// Sprite n of the fixture's sprite bank; a width of 0 leaves the entry empty.
inline HUDPICTURE HudSprite(int n) {
    if (n == 0 || n == 1) return {60, 60, 10 + n};             // the two badge animations
    if (n >= 138 && n <= 144) return {4, 4, 80 + (n - 138)};   // weekday icons
    if (n >= 145 && n <= 154) return {n == 146 ? 2 : 4, 6, n}; // digits, 1 narrow
    if (n >= 155 && n <= 164) return {5, 7, n};                // badge digits
    if (n >= 165 && n <= 176) return {3, 3, 100 + (n - 165)};  // month icons
    if (n >= 304 && n <= 317) return {10, 4, n - 250};         // name plates: 54..67
    if (n >= 433 && n <= 460) return {12, 12, n - 300};        // portraits: 133..160
    if (n >= 539 && n <= 548) return {4, 6, 40 + (n - 539)};   // second-style digits
    if (n == 698) return {20, 8, 198};                         // the caption plate
    return {0, 0, 0};
}

class HudFixture : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        WriteSprites("sprite2.dat", -1);
        WriteGlyphs();
        WritePage();
        ANIMWRITEENTRY first, second;
        for (ANIMWRITEENTRY* e : {&first, &second}) {
            e->frameCount = 2;
            e->imageIds = {e == &first ? 0u : 1u};
            e->records = {AnimPart(0, 0, 0, 0), AnimPart(1, 0, 0, 0)};
        }
        WritePack("interface.dat", {AnimWriteEntry(first), AnimWriteEntry(second)});
        sprites = Open("sprite2.dat");
        fonts = Open("fonts.dat");
        bitmaps = Open("bitmaps.dat");
        anims = Open("interface.dat");
        g_Sprite2Pack = sprites;
        g_FontsPack = fonts;
        g_BitmapsPack = bitmaps;
    }
    void TearDown() override {
        g_Sprite2Pack = g_FontsPack = g_BitmapsPack = nullptr;
        for (RESPACK* p : {sprites, fonts, bitmaps, anims})
            delete p;
        ButtonFixture::TearDown();
    }

    // The sprite bank, without entry `missing` (-1: complete).
    void WriteSprites(const std::string& name, int missing) {
        std::vector<BYTES> entries;
        for (int n = 0; n < HUD_SPRITES; ++n) {
            HUDPICTURE p = HudSprite(n);
            entries.push_back(p.width && n != missing ? Solid(p.width, p.height, p.colour)
                                                      : BYTES{});
        }
        WritePack(name, entries);
    }
    RESPACK* Open(const std::string& name) {
        RESPACK* pack = new RESPACK();
        EXPECT_NE(pack->Open(name.c_str(), 1 << 20, 0), 0) << name;
        return pack;
    }
    static BYTES Solid(int w, int h, int colour) {
        return BuildImageEntry(Image(w, h, BYTES((size_t)w * h, (uint8_t)colour)),
                               IMAGE_ENTRY_KEYED);
    }

    // The colour of each glyph cell from (x, y) onward, read back as text: digits of glyph set
    // 9, or "-" and digits for glyph set 14; "?" for any other colour. Stops at the first cell
    // that shows `background`.
    static std::string ReadGlyphs(PICTURE* p, int x, int y, int background) {
        std::string text;
        bool debt = false;
        BYTES pixels = Pixels(p);
        for (; x < p->width; x += HUD_GLYPH_STEP) {
            int c = pixels[(size_t)y * p->width + x];
            if (c == background) break;
            if (c >= 200 && c < 210) {
                text += (char)('0' + c - 200);
            } else if (c >= 220 && c < 230) {
                text += (char)('0' + c - 220);
                debt = true;
            } else {
                text += '?';
            }
        }
        return debt ? "-" + text : text;
    }

    RESPACK* sprites = nullptr;
    RESPACK* fonts = nullptr;
    RESPACK* bitmaps = nullptr;
    RESPACK* anims = nullptr;

private:
    // Glyph sets 9 and 14 hold the ten digits; every other entry is empty.
    void WriteGlyphs() {
        std::vector<BYTES> entries(15 * 128);
        for (int set : {9, 14})
            for (int d = 0; d < 10; ++d) {
                BYTES pixels((size_t)HUD_GLYPH_WIDTH * HUD_GLYPH_HEIGHT, PIC_TRANSPARENT);
                for (int y = 0; y < HUD_GLYPH_HEIGHT; ++y)
                    for (int x = 0; x < HUD_GLYPH_STEP; ++x)
                        pixels[(size_t)y * HUD_GLYPH_WIDTH + x] = (uint8_t)GlyphColour(set, d);
                entries[(size_t)set * 128 + '0' + d] = BuildImageEntry(
                    Image(HUD_GLYPH_WIDTH, HUD_GLYPH_HEIGHT, pixels), IMAGE_ENTRY_KEYED);
            }
        WritePack("fonts.dat", entries);
    }
    // Entry 118: the status page, one colour.
    void WritePage() {
        std::vector<BYTES> entries(119);
        BYTES pixels((size_t)HUD_PAGE_WIDTH * HUD_PAGE_HEIGHT, HUD_PAGE_COLOUR);
        entries[118] = BuildPcx(Image(HUD_PAGE_WIDTH, HUD_PAGE_HEIGHT, pixels), nullptr);
        WritePack("bitmaps.dat", entries);
    }
};
