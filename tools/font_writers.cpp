// The font file writers and the sample fonts converted from GNU Unifont.
#include "tools/font_writers.h"

#include "platform/little_endian.h"
#include "tools/game_text.h"

namespace {
SYSGLYPH FromUnifont(const UNIGLYPH* g, bool bold) {
    int width = g ? g->width : 8;
    SYSGLYPH out = BlankSysGlyph(width + (bold ? 1 : 0), 16);
    if (!g) return out;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < g->width; ++x) {
            if (!g->Ink(x, y)) continue;
            out.pixels[y * out.width + x] = SAMPLE_FONT_INK;
            if (bold) out.pixels[y * out.width + x + 1] = SAMPLE_FONT_INK;
        }
    }
    return out;
}

// The glyph cut to its inked columns: the bold table's slash.
SYSGLYPH Narrowed(const SYSGLYPH& g) {
    int left = g.width, right = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.pixels[(size_t)y * g.width + x] != 0xFF)
                left = x < left ? x : left, right = x > right ? x : right;
    if (right < left) return g;
    SYSGLYPH out = BlankSysGlyph(right - left + 1, g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = left; x <= right; ++x)
            out.pixels[(size_t)y * out.width + (x - left)] = g.pixels[(size_t)y * g.width + x];
    return out;
}

// The glyph without its blank first column: the plain table's digits, six inked columns and one
// free, so that a date "DD/MM/YYYY" in them and the whole slash takes 72 pixels and stands clear
// of the system menu's slot cells' right edge from the text's place in them. The digits keep one
// width, so that figures still line up; the date is not narrower, so that the load slots' line
// still wraps its time below the date.
SYSGLYPH WithoutFirstColumn(const SYSGLYPH& g) {
    if (g.width < 2) return g;
    for (int y = 0; y < g.height; ++y)
        if (g.pixels[(size_t)y * g.width] != 0xFF) return g;
    SYSGLYPH out = BlankSysGlyph(g.width - 1, g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 1; x < g.width; ++x)
            out.pixels[(size_t)y * out.width + (x - 1)] = g.pixels[(size_t)y * g.width + x];
    return out;
}

SYSGLYPH SampleGlyph(const SYSGLYPH& g, int table, uint32_t c) {
    if (table == 0) return c >= '0' && c <= '9' ? WithoutFirstColumn(g) : g;
    return c == '/' ? Narrowed(g) : g;
}

const UNIGLYPH* Find(const UNIFONT& font, uint32_t code) {
    auto it = font.find(code);
    return it == font.end() ? nullptr : &it->second;
}
} // namespace

SYSGLYPH BlankSysGlyph(int width, int height) {
    SYSGLYPH g;
    g.width = (uint8_t)width;
    g.height = (uint8_t)height;
    g.pixels.assign((size_t)width * height, 0xFF);
    return g;
}

std::vector<uint8_t> WriteSysFont(const std::vector<SYSGLYPH>& glyphs) {
    std::vector<uint8_t> out;
    PutLE16(out, (uint32_t)glyphs.size());
    out.resize(2 + 4 * glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SetLE32(&out[2 + 4 * i], (uint32_t)out.size());
        out.push_back(glyphs[i].width);
        out.push_back(glyphs[i].height);
        out.insert(out.end(), glyphs[i].pixels.begin(), glyphs[i].pixels.end());
    }
    return out;
}

std::vector<uint8_t> NewChiFont(uint32_t count) {
    return std::vector<uint8_t>((size_t)count * 32, 0);
}

void SetChiGlyph(std::vector<uint8_t>* font, uint32_t index, const uint16_t rows[16]) {
    if ((size_t)(index + 1) * 32 > font->size()) return;
    for (int y = 0; y < 16; ++y) {
        (*font)[index * 32 + y * 2] = (uint8_t)(rows[y] >> 8);
        (*font)[index * 32 + y * 2 + 1] = (uint8_t)rows[y];
    }
}

std::vector<uint8_t> MakeSampleSysFont(const UNIFONT& font) {
    std::vector<SYSGLYPH> glyphs;
    for (int table = 0; table < 2; ++table) {
        for (uint32_t c = 0; c < 128; ++c) {
            // Control codes have Unifont glyphs of their own (boxed names); they stay blank.
            const UNIGLYPH* g = c >= 32 && c < 127 ? Find(font, c) : nullptr;
            SYSGLYPH glyph = FromUnifont(g, table == 1);
            glyphs.push_back(SampleGlyph(glyph, table, c));
        }
    }
    return WriteSysFont(glyphs);
}

std::vector<uint8_t> MakeSampleChiFont(const UNIFONT& font) {
    std::vector<uint8_t> out = NewChiFont(32768);
    for (uint32_t lead = 0x81; lead <= 0xFE; ++lead) {
        for (uint32_t trail = 0x40; trail <= 0xFE; ++trail) {
            uint32_t code = GbkToUnicode((uint8_t)lead, (uint8_t)trail);
            const UNIGLYPH* g = code ? Find(font, code) : nullptr;
            if (!g) continue;
            uint16_t rows[16];
            for (int y = 0; y < 16; ++y)
                rows[y] = g->width == 16 ? g->rows[y] : (uint16_t)(g->rows[y] << 8);
            SetChiGlyph(&out, ChiGlyphIndex((uint8_t)lead, (uint8_t)trail), rows);
        }
    }
    return out;
}
