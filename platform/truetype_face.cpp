// TrueType faces through FreeType: one library for the process, a face for each font, glyphs
// loaded hinted and rendered monochrome, as GDI draws a font without anti-aliasing.
#include "platform/truetype_face.h"

#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/cp1252.h"
#include "platform/font_match.h"
#include "platform/freetype_calls.h"

struct TTFACE {
    FT_Face face;
    int32_t ascent;
    int32_t descent;
};

namespace {
FT_Library Library() {
    static FT_Library s_library = nullptr;
    static bool s_tried = false;
    if (!s_tried) {
        s_tried = true;
        if (!FreetypeLibraryOpen() || FT_Init_FreeType(&s_library) != 0) s_library = nullptr;
    }
    return s_library;
}

// The glyph of the byte loaded, hinted and rendered in one bit a pixel; false when it has none.
bool LoadGlyph(TTFACE* tt, uint8_t byte) {
    const FT_UInt index = FT_Get_Char_Index(tt->face, PlatCp1252ToUnicode(byte));
    return FT_Load_Glyph(tt->face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0;
}

int32_t Advance(const TTFACE* tt) {
    return (int32_t)((tt->face->glyph->advance.x + 32) >> 6);
}

void DrawBitmap(const FT_Bitmap& bitmap, int32_t left, int32_t top, const PLATPIXELS& target,
                uint8_t ink, const PLATRECT& clip) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int32_t y = top + (int32_t)row;
        if (y < clip.top || y >= clip.bottom) continue;
        const uint8_t* bits = bitmap.buffer + (long)row * bitmap.pitch;
        uint8_t* out = target.pixels + (long)y * target.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int32_t x = left + (int32_t)col;
            if (x >= clip.left && x < clip.right && (bits[col >> 3] & (0x80 >> (col & 7))))
                out[x] = ink;
        }
    }
}
} // namespace

TTFACE* TtOpenFace(const char* face, int32_t cellHeight, std::string* why) {
    const PLATFONTMATCH& match = PlatMatchFont(face);
    if (match.file.empty() || !match.scalable) {
        *why = "fontconfig finds no outline font";
        return nullptr;
    }
    FT_Library library = Library();
    FT_Face ft = nullptr;
    if (!library || FT_New_Face(library, match.file.c_str(), 0, &ft) != 0) {
        *why = "FreeType cannot open " + match.file;
        return nullptr;
    }
    // A positive GDI height is the cell: ascent plus descent.
    FT_Size_RequestRec request = {FT_SIZE_REQUEST_TYPE_CELL, 0, (FT_Long)cellHeight << 6, 0, 0};
    if (!FT_IS_SFNT(ft) || !FT_IS_SCALABLE(ft) || FT_Request_Size(ft, &request) != 0) {
        FT_Done_Face(ft);
        *why = match.file + " is not a TrueType face";
        return nullptr;
    }
    // As GDI does, the cell is exactly the height asked for, the ascent its share rounded.
    const double units = (double)ft->ascender - (double)ft->descender;
    const int32_t ascent =
        units > 0 ? (int32_t)std::lround(cellHeight * (double)ft->ascender / units) : cellHeight;
    TTFACE* tt = new TTFACE{ft, ascent, cellHeight - ascent};
    return tt;
}

void TtCloseFace(TTFACE* tt) {
    if (!tt) return;
    FT_Done_Face(tt->face);
    delete tt;
}

int32_t TtCellHeight(const TTFACE* tt) {
    return tt->ascent + tt->descent;
}

int32_t TtAdvance(TTFACE* tt, const char* text, int32_t length) {
    int32_t width = 0;
    for (int32_t i = 0; i < length; ++i)
        if (LoadGlyph(tt, (uint8_t)text[i])) width += Advance(tt);
    return width;
}

void TtDraw(TTFACE* tt, const PLATPIXELS& target, int32_t x, int32_t y, const char* text,
            int32_t length, uint8_t ink, const PLATRECT& clip) {
    const int32_t baseline = y + tt->ascent;
    for (int32_t i = 0; i < length; ++i) {
        if (!LoadGlyph(tt, (uint8_t)text[i])) continue;
        const FT_GlyphSlot g = tt->face->glyph;
        DrawBitmap(g->bitmap, x + g->bitmap_left, baseline - g->bitmap_top, target, ink, clip);
        x += Advance(tt);
    }
}
