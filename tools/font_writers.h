// Writers of the two font files: "sysfont.dat" (glyph records behind an offset table) and
// "chifont.dat" (32 bytes per 16 x 16 double-byte glyph), and the sample fonts made from Unifont.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/unifont_hex.h"

// A single-byte glyph: width x height pixels, 0xFF background, any other value ink.
struct SYSGLYPH {
    uint8_t width = 0;
    uint8_t height = 0;
    std::vector<uint8_t> pixels;
};

// The bytes of "sysfont.dat" holding `glyphs` in order (table n = glyphs n x 128 ..).
std::vector<uint8_t> WriteSysFont(const std::vector<SYSGLYPH>& glyphs);
// A glyph of a given size whose pixels are all background.
SYSGLYPH BlankSysGlyph(int width, int height);

// "chifont.dat" image of `count` glyphs, all blank.
std::vector<uint8_t> NewChiFont(uint32_t count);
// Sets glyph `index` from 16 rows of 16 bits (most significant bit leftmost).
void SetChiGlyph(std::vector<uint8_t>* font, uint32_t index, const uint16_t rows[16]);
// The glyph number of a double-byte character.
inline uint32_t ChiGlyphIndex(uint8_t lead, uint8_t trail) {
    return ((uint32_t)lead - 0x80) * 256 + trail;
}

enum : uint8_t { SAMPLE_FONT_INK = 1 };

// The sample "sysfont.dat": table 0 is Unifont's ASCII as it stands but for the digits, each
// without its blank first column (7 pixels), table 1 Unifont's in bold (one column wider) with
// the slash cut to its inked columns; codes without a Unifont glyph are blank 8-pixel cells.
std::vector<uint8_t> MakeSampleSysFont(const UNIFONT& font);
// The sample "chifont.dat": all 32,768 glyphs; each double-byte code that GBK maps to a character
// Unifont holds shows that character, the rest stay blank.
std::vector<uint8_t> MakeSampleChiFont(const UNIFONT& font);
