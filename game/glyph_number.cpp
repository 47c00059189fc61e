// Glyph-picture text and numbers.
#include "game/glyph_number.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/resource_globals.h"

// Turns bytes into a row of pictures, a number being printed to text first. A character without a
// picture takes no width, so the next one closes up.
void DrawGlyphText(PICTURE* dest, const char* text, int x, int y, int set) {
    for (const char* c = text; *c; ++c) {
        PICTURE* g = LoadPackPicture(g_FontsPack, (uint32_t)(set * 128 + (uint8_t)*c));
        if (!g) continue;
        if (dest) BlitPictureAt(g, dest, x, y);
        x += g->width;
        FreePicture(g);
    }
}

void DrawGlyphNumber(PICTURE* dest, int32_t n, int x, int y, int set) {
    // The longest value, "-2147483648", needs 12 bytes with its terminator.
    char text[16];
    snprintf(text, sizeof text, "%d", (int)n);
    DrawGlyphText(dest, text, x, y, set);
}
