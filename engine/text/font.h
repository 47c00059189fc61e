// The two bitmap fonts held in memory: "sysfont.dat" (tables of 128 single-byte glyphs, one
// table selected at a time) and "chifont.dat" (16 x 16 double-byte glyphs), and text metrics.
#pragma once
#include <cstddef>
#include <cstdint>

enum : int {
    FONT_TABLE_SIZE = 128,
    CHIFONT_GLYPH_BYTES = 32,
    CHIFONT_SIZE = 16, // double-byte glyphs are 16 x 16
};

// One glyph ready to draw: its pixels (null when the font file does not hold it, in which case
// nothing is drawn) and the size it occupies.
struct GLYPHVIEW {
    const uint8_t* pixels;
    int width;
    int height;
    int doubleByte; // 1: rows of two bit bytes; 0: rows of `width` bytes, 0xFF background
};

// Reads both font files whole and selects table 0; 0 when either cannot be read or is too
// short to hold its own header (a diagnostic line is printed).
int LoadFonts();
void FreeFonts();
// 1 while the single-byte font is held.
int FontsLoaded();
// Takes over two MemAlloc blocks as the font images (LoadFonts and tests); 0 and nothing kept
// when the single-byte image is malformed.
int SetFontImages(uint8_t* sysFont, size_t sysSize, uint8_t* chiFont, size_t chiSize);

// 0 when table n does not exist (the current one stays); else selects it and its height.
int SelectFont(int n);
int SelectedFontTable();
int SelectedFontHeight();

// Bytes of the character at `text`: 0 at the end, 2 for a double-byte character, else 1. A lead
// byte followed by the terminating NUL is a damaged text and counts as the end.
int CharByteCount(const char* text);
// The glyph of the character at `text` (1 or 2 bytes) in the selected table.
void GetCharGlyph(const char* text, GLYPHVIEW* out);

int TextWidth(const char* text);
int GlyphWidth(const char* text);
int TextByteLength(const char* text);
