// Font fixtures for the text tests.
#include "tests/engine/text/font_fixture.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "engine/text/font.h"
#include "tools/font_writers.h"

// Builds two small font images in memory and installs copies of them, so text tests can run
// without font files on disk. Tests may also pass InstallFonts their own images, including an
// empty double-byte one.
std::vector<uint8_t> TestSysFont() {
    std::vector<SYSGLYPH> glyphs;
    for (int c = 0; c < 128; ++c) {
        SYSGLYPH g = BlankSysGlyph(c == 'A' ? 7 : 8, 16);
        if (c == 'A')
            for (int y = 0; y < 16; ++y)
                g.pixels[y * 7] = 3;
        glyphs.push_back(g);
    }
    // Table 1 follows table 0 directly, so its code c is glyph 128 + c.
    for (int c = 0; c < 128; ++c)
        glyphs.push_back(BlankSysGlyph(10, 12));
    return WriteSysFont(glyphs);
}

std::vector<uint8_t> TestChiFont() {
    std::vector<uint8_t> font = NewChiFont(0x200);
    // The remaining 15 rows are zero-initialised; the top bit is the leftmost pixel.
    uint16_t dot[16] = {0x8000};
    SetChiGlyph(&font, 0x0140, dot);
    uint16_t box[16];
    for (uint16_t& r : box)
        r = 0xFFFF;
    SetChiGlyph(&font, 0x0130, box);
    return font;
}

int InstallFonts(const std::vector<uint8_t>& sys, const std::vector<uint8_t>& chi) {
    uint8_t* s = (uint8_t*)MemAlloc(sys.size() + 1);
    uint8_t* c = (uint8_t*)MemAlloc(chi.size() + 1);
    memcpy(s, sys.data(), sys.size());
    // An empty vector's data() may be null, which memcpy must not receive.
    if (!chi.empty()) memcpy(c, chi.data(), chi.size());
    return SetFontImages(s, sys.size(), c, chi.size());
}

int InstallTestFonts() {
    return InstallFonts(TestSysFont(), TestChiFont());
}

ExactText::ExactText(const std::string& bytes) : bytes_(bytes.begin(), bytes.end()) {
    // The iterator range leaves out the string's own NUL.
    bytes_.push_back(0);
}

bool WriteFixtureFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first, so the file is closed even after a short write, and a failed final
    // flush also returns false.
    return fclose(f) == 0 && ok;
}
