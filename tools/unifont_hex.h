// Reading GNU Unifont's .hex files: one glyph a line, "CODE:BITMAP", 8 x 16 or 16 x 16 pixels.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A Unifont glyph: 16 rows, each row `width` bits, most significant bit leftmost.
struct UNIGLYPH {
    int width = 0; // 8 or 16
    uint16_t rows[16] = {};
    bool Ink(int x, int y) const { return (rows[y] >> (width - 1 - x)) & 1; }
};

typedef std::unordered_map<uint32_t, UNIGLYPH> UNIFONT;

// Where the unifont package installs its glyphs.
const char* DefaultUnifontPath();
// Parses .hex text; lines that are not glyphs of 8 or 16 columns are skipped. The number of
// glyphs read.
size_t ParseUnifontHex(const std::string& text, UNIFONT* font);
// Reads a .hex file; false when it cannot be read or holds no glyph.
bool LoadUnifontHex(const std::string& path, UNIFONT* font);
