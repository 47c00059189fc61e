// Drawing font glyphs into raw 8-bit pixel buffers, clipped to a window of the buffer.
#pragma once
#include <cstdint>

// An 8-bit buffer of rows `pitch` bytes apart and the window of it that may be written.
struct GLYPHTARGET {
    uint8_t* pixels;
    int pitch;
    int clipX, clipY, clipWidth, clipHeight;
};

// Fills a rectangle with one colour, inside the target's window.
void FillGlyphBox(const GLYPHTARGET* target, int x, int y, int width, int height, uint8_t colour);
// A single-byte glyph: `height` rows of `width` bytes, 0xFF background, anything else ink. Only
// the ink pixels are written, in colour `ink`.
void DrawByteGlyph(const GLYPHTARGET* target, int x, int y, const uint8_t* glyph, int width,
                   int height, uint8_t ink);
// A double-byte glyph: rows of two bytes (left half first, most significant bit leftmost, 1 =
// ink), 16 pixels wide, `rows` rows (at most 16).
void DrawBitGlyph(const GLYPHTARGET* target, int x, int y, const uint8_t* glyph, int rows,
                  uint8_t ink);
