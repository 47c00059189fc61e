// Glyph-picture text, left to right.
#include "engine/glyph_text.h"

#include <cstdio>
#include <cstring>

#include "engine/picture.h"
#include "engine/resource_globals.h"

// Turns character codes into pictures from g_FontsPack and blits them along a line. A number
// becomes text, text becomes a run of byte codes, and each code is loaded here, which also moves
// the pen on for the next one.
PICTURE* TakeGlyph(GLYPHPEN* pen, uint8_t code) {
    PICTURE* g = LoadPackPicture(g_FontsPack, (uint32_t)(pen->base + code));
    if (!g) return nullptr;
    g->x = (int16_t)pen->x;
    g->y = (int16_t)pen->y;
    pen->x += g->width;
    return g;
}

void DrawGlyphCodes(PICTURE* dest, const uint8_t* codes, int count, int32_t base, int x, int y,
                    const char* who) {
    GLYPHPEN pen = {base, x, y};
    for (int i = 0; i < count; ++i) {
        PICTURE* g = TakeGlyph(&pen, codes[i]);
        if (!g && who)
            fprintf(stderr, "%s: glyph %d cannot be loaded; it is left out\n", who,
                    base + codes[i]);
        if (!g) continue;
        if (dest) BlitPictureAt(g, dest, g->x, g->y);
        FreePicture(g);
    }
}

void DrawGlyphText(PICTURE* dest, const char* text, int32_t base, int x, int y, const char* who) {
    // Read as unsigned bytes, so a character above 127 counts up from `base` and not below it.
    DrawGlyphCodes(dest, (const uint8_t*)text, (int)strlen(text), base, x, y, who);
}

void DrawGlyphNumber(PICTURE* dest, int32_t n, int32_t base, int x, int y, const char* who) {
    // The longest value, -2147483648, takes 11 characters and the closing zero.
    char text[16];
    snprintf(text, sizeof text, "%d", (int)n);
    DrawGlyphText(dest, text, base, x, y, who);
}
