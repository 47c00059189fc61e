// Reading the results screen's numbers back: whether a glyph's drawn pixels lie at a place of
// the screen picture, and whether a row shows a six-digit number there.
#pragma once
#include <string>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"

// 1 when the glyph's drawn pixels lie at (x, y) of the picture.
inline bool GlyphAt(PICTURE* glyph, PICTURE* screen, int x, int y) {
    PICTURE* probe = CreatePicture(glyph->width, glyph->height, 254);
    BlitPictureAt(glyph, probe, 0, 0);
    PICTURE* a = LockPicture(probe);
    PICTURE* b = LockPicture(screen);
    bool same = a && b;
    int drawn = 0;
    for (int row = 0; same && row < glyph->height; ++row)
        for (int col = 0; col < glyph->width; ++col) {
            uint8_t want = a->pixels[row * a->width + col];
            if (want == 254) continue;
            ++drawn;
            same = same && b->pixels[(y + row) * b->width + x + col] == want;
        }
    if (b) UnlockPicture(screen);
    if (a) UnlockPicture(probe);
    MemFree(a);
    MemFree(b);
    FreePicture(probe);
    return same && drawn > 0;
}

// 1 when the results' digits of `digits` ("000330") are drawn from (x, y) on, one after another.
inline bool NumberAt(const std::string& digits, PICTURE* screen, int x, int y) {
    for (char d : digits) {
        PICTURE* glyph = LoadPackPicture(g_FontsPack, 560 + (uint32_t)(d - '0'));
        if (!glyph) return false;
        const bool found = GlyphAt(glyph, screen, x, y);
        x += glyph->width;
        FreePicture(glyph);
        if (!found) return false;
    }
    return true;
}
