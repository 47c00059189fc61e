// The device context over an 8-bit picture: the ink, the font and the placing of a centred line;
// the glyphs come from the font's TrueType face or, without one, from the engine's drawer.
#include "platform/text_dc.h"

#include <cstdio>
#include <string>

#include "platform/truetype_face.h"

// A font holds an open TrueType face or null, and that null sends both measuring and drawing to
// the one fallback shared by the whole process. A context copies its palette, turns the text
// colour into an index when the colour is set, and writes straight into pixels it does not own.
// PlatDrawText measures first, places the cell from that size, then clips and draws. A context
// only borrows its font, so the font must outlive its use there.
struct PLATFONT {
    std::string face;
    int32_t height;
    int32_t weight;
    TTFACE* tt; // null: the fallback draws
};

struct PLATDC {
    PLATPIXELS target;
    PLATRGB palette[256];
    PLATFONT* font;
    PLATRGB colour;
    uint8_t ink;
    int32_t bkMode;
};

namespace {
const PLATTEXTFALLBACK* s_fallback = nullptr;

// Squared RGB distance decides, and the strict comparison gives a tie to the lowest index. For
// (250,0,0), an entry (255,0,0) scores 25 and beats (128,0,0) at 14884.
uint8_t NearestEntry(const PLATRGB* palette, PLATRGB c) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = (long)palette[i].r - c.r, dg = (long)palette[i].g - c.g,
                   db = (long)palette[i].b - c.b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return (uint8_t)best;
}

// The advance and cell height of the bytes in the font.
int32_t Measure(const PLATFONT* font, const char* text, int32_t length, int32_t* cellHeight) {
    *cellHeight = 0;
    if (font && font->tt) {
        *cellHeight = TtCellHeight(font->tt);
        return TtAdvance(font->tt, text, length);
    }
    if (!font || !s_fallback) return 0;
    return s_fallback->measure(text, length, cellHeight);
}
} // namespace

void PlatSetTextFallback(const PLATTEXTFALLBACK* fallback) {
    // Only the pointer is kept, so the table must stay valid while fonts without a face are in
    // use.
    s_fallback = fallback;
}

PLATFONT* PlatCreateFont(const char* face, int32_t height, int32_t weight) {
    PLATFONT* font = new PLATFONT{face ? face : "", height, weight, nullptr};
    std::string why;
    font->tt = TtOpenFace(font->face.c_str(), height, &why);
    if (!font->tt)
        fprintf(stderr,
                "text: no TrueType face for \"%s\" (%s); the game's own font draws the text\n",
                font->face.c_str(), why.c_str());
    return font;
}

void PlatDeleteFont(PLATFONT* font) {
    if (font) TtCloseFace(font->tt);
    delete font;
}

int PlatFontIsTrueType(const PLATFONT* font) {
    return font && font->tt ? 1 : 0;
}

PLATDC* PlatCreateDC(const PLATPIXELS& target, const PLATRGB* palette) {
    PLATDC* dc = new PLATDC{};
    dc->target = target;
    for (int i = 0; i < 256; ++i)
        dc->palette[i] = palette ? palette[i] : PLATRGB{0, 0, 0};
    // The colour starts as black from the zeroed context; without a palette all entries tie and
    // the ink is 0.
    dc->ink = NearestEntry(dc->palette, dc->colour);
    dc->bkMode = PLAT_BK_OPAQUE;
    return dc;
}

void PlatDeleteDC(PLATDC* dc) {
    delete dc;
}

PLATFONT* PlatSelectFont(PLATDC* dc, PLATFONT* font) {
    if (!dc) return nullptr;
    PLATFONT* had = dc->font;
    dc->font = font;
    return had;
}

PLATRGB PlatSetTextColor(PLATDC* dc, PLATRGB colour) {
    if (!dc) return colour;
    PLATRGB had = dc->colour;
    dc->colour = colour;
    dc->ink = NearestEntry(dc->palette, colour);
    return had;
}

uint8_t PlatTextInk(const PLATDC* dc) {
    return dc ? dc->ink : 0;
}

int32_t PlatSetBkMode(PLATDC* dc, int32_t mode) {
    if (!dc) return 0;
    int32_t had = dc->bkMode;
    dc->bkMode = mode;
    return had;
}

int32_t PlatDrawText(PLATDC* dc, const char* text, int32_t length, const PLATRECT* rect,
                     uint32_t format) {
    if (!dc || !dc->font || !rect || !text || length < 0) return 0;
    int32_t cell = 0;
    const int32_t width = Measure(dc->font, text, length, &cell);
    int32_t x = rect->left, y = rect->top;
    // In a rectangle from 10 to 110, a width of 40 starts at 40. Wider text gets a start left of
    // the rectangle, and the clip cuts both its ends.
    if (format & PLAT_DT_CENTER) x = rect->left + (rect->right - rect->left - width) / 2;
    if ((format & PLAT_DT_VCENTER) && (format & PLAT_DT_SINGLELINE))
        y = rect->top + (rect->bottom - rect->top - cell) / 2;
    // TtDraw checks pixels against the clip alone, so it must also be cut to the target or writes
    // would leave the picture. The text's position stays as computed from the uncut rectangle.
    PLATRECT clip = *rect;
    if (clip.left < 0) clip.left = 0;
    if (clip.top < 0) clip.top = 0;
    if (clip.right > dc->target.width) clip.right = dc->target.width;
    if (clip.bottom > dc->target.height) clip.bottom = dc->target.height;
    if (clip.left >= clip.right || clip.top >= clip.bottom) return cell;
    if (dc->font->tt)
        TtDraw(dc->font->tt, dc->target, x, y, text, length, dc->ink, clip);
    else if (s_fallback)
        s_fallback->draw(dc->target, x, y, text, length, dc->ink, clip);
    return cell;
}

int PlatGetTextExtent(PLATDC* dc, const char* text, int32_t length, int32_t* cx, int32_t* cy) {
    int32_t cell = 0;
    const int32_t width = dc && text && length >= 0 ? Measure(dc->font, text, length, &cell) : 0;
    if (cx) *cx = width;
    if (cy) *cy = cell;
    // Success depends on the context and font alone: null text still answers 1, with both sizes 0.
    return dc && dc->font ? 1 : 0;
}
