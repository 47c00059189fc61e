// The picture's device context: the locked pixels and the source palette handed to the
// platform's context, and the game's own font as the drawer of fonts without a TrueType face.
#include "engine/picture_dc.h"

#include <string>
#include <vector>

#include "engine/blit/glyph_draw.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/text/font.h"
#include "platform/text_dc.h"

namespace {
struct HELDDC {
    PLATDC* dc;
    PICTURE* locked;
};

std::vector<HELDDC> s_held;

// The game's font reads up to a NUL, so the bytes are copied with one.
std::string Terminated(const char* text, int32_t length) {
    return std::string(text, (size_t)length).c_str();
}

int32_t MeasureInGameFont(const char* text, int32_t length, int32_t* cellHeight) {
    *cellHeight = FontsLoaded() ? SelectedFontHeight() : 0;
    if (!FontsLoaded()) return 0;
    const std::string s = Terminated(text, length);
    return TextWidth(s.c_str());
}

void DrawInGameFont(const PLATPIXELS& target, int32_t x, int32_t y, const char* text,
                    int32_t length, uint8_t ink, const PLATRECT& clip) {
    if (!FontsLoaded()) return;
    GLYPHTARGET t{target.pixels, target.pitch,           clip.left,
                  clip.top,      clip.right - clip.left, clip.bottom - clip.top};
    const std::string s = Terminated(text, length);
    for (const char* c = s.c_str(); int n = CharByteCount(c); c += n) {
        GLYPHVIEW glyph;
        GetCharGlyph(c, &glyph);
        if (glyph.pixels && glyph.doubleByte)
            DrawBitGlyph(&t, x, y, glyph.pixels, glyph.height, ink);
        else if (glyph.pixels)
            DrawByteGlyph(&t, x, y, glyph.pixels, glyph.width, glyph.height, ink);
        x += glyph.width;
    }
}

const PLATTEXTFALLBACK kGameFont = {MeasureInGameFont, DrawInGameFont};

// The palette's 6-bit components widened to 8 bits.
void SourcePalette(PLATRGB out[256]) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* v = g_PalSource ? g_PalSource->v + 3 * i : nullptr;
        out[i] = v ? PLATRGB{(uint8_t)(v[0] << 2 | v[0] >> 4), (uint8_t)(v[1] << 2 | v[1] >> 4),
                             (uint8_t)(v[2] << 2 | v[2] >> 4)}
                   : PLATRGB{0, 0, 0};
    }
}
} // namespace

PLATDC* PictureGetDC(PICTURE* picture) {
    PlatSetTextFallback(&kGameFont);
    PICTURE* locked = LockPicture(picture);
    if (!locked) return nullptr;
    PLATRGB palette[256];
    SourcePalette(palette);
    // A locked surface's width is its pitch; the picture's own width bounds the rows.
    const PLATPIXELS pixels = {locked->pixels, picture->width, picture->height, locked->width};
    PLATDC* dc = PlatCreateDC(pixels, palette);
    s_held.push_back({dc, locked});
    return dc;
}

void PictureReleaseDC(PICTURE* picture, PLATDC* dc) {
    for (size_t i = 0; i < s_held.size(); ++i) {
        if (s_held[i].dc != dc) continue;
        PlatDeleteDC(dc);
        UnlockPicture(picture);
        MemFree(s_held[i].locked);
        s_held.erase(s_held.begin() + (std::ptrdiff_t)i);
        return;
    }
}
