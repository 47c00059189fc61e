// The Unifont .hex reader of the font converter.
#include "tools/unifont_hex.h"

#include <fstream>
#include <sstream>

namespace {
// Turns hex text into a glyph map: the file is read whole, split into lines, and each line is
// checked and decoded digit by digit. A line that fails any check is passed over, so one bad line
// does not stop the load. Glyphs are added to the caller's map, which is not cleared first.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool ParseLine(const std::string& line, uint32_t* code, UNIGLYPH* glyph) {
    size_t colon = line.find(':');
    // Eight hex digits are the most that fit the 32-bit code.
    if (colon == std::string::npos || colon == 0 || colon > 8) return false;
    uint32_t value = 0;
    for (size_t i = 0; i < colon; ++i) {
        int h = HexValue(line[i]);
        if (h < 0) return false;
        value = value << 4 | (uint32_t)h;
    }
    std::string bits = line.substr(colon + 1);
    // getline splits at the newline only, so a carriage return would otherwise spoil the length
    // test below.
    while (!bits.empty() && (bits.back() == '\r' || bits.back() == ' '))
        bits.pop_back();
    // Sixteen rows of 2 digits make 32, of 4 digits 64.
    if (bits.size() != 32 && bits.size() != 64) return false;
    glyph->width = bits.size() == 32 ? 8 : 16;
    int digitsPerRow = glyph->width / 4;
    for (int row = 0; row < 16; ++row) {
        uint16_t r = 0;
        for (int d = 0; d < digitsPerRow; ++d) {
            int h = HexValue(bits[row * digitsPerRow + d]);
            if (h < 0) return false;
            r = (uint16_t)(r << 4 | h);
        }
        glyph->rows[row] = r;
    }
    *code = value;
    return true;
}
} // namespace

const char* DefaultUnifontPath() {
    return "/usr/share/unifont/unifont.hex";
}

size_t ParseUnifontHex(const std::string& text, UNIFONT* font) {
    std::istringstream in(text);
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) {
        uint32_t code;
        UNIGLYPH glyph;
        if (!ParseLine(line, &code, &glyph)) continue;
        (*font)[code] = glyph;
        // Counts lines, not map entries: a repeated code replaces the earlier glyph and still
        // counts.
        ++count;
    }
    return count;
}

bool LoadUnifontHex(const std::string& path, UNIFONT* font) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseUnifontHex(buffer.str(), font) > 0;
}
