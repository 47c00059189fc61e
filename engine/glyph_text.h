// Text drawn in the glyph pictures of "fonts.dat", left to right: the glyph of code c is picture
// `base` + c (glyph set g starts at GlyphSetBase(g)), the text starts at (x, y) and each glyph
// stands at the one before's x plus its whole width. A glyph that does not load is left out and
// takes no room.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

// The first picture of glyph set `set`: a set holds a glyph for each of the 128 single-byte codes.
constexpr int32_t GlyphSetBase(int set) {
    return set * 128;
}

// Where the next glyph of a text goes.
struct GLYPHPEN {
    int32_t base;
    int x, y;
};

// The glyph of `code` loaded with its top left corner at the pen, and the pen moved on by its
// width; null, and the pen left where it is, for one that does not load.
PICTURE* TakeGlyph(GLYPHPEN* pen, uint8_t code);
// `count` codes blitted into `dest` (colour keys as the glyphs have them), each freed again;
// nothing is drawn into a null `dest`. Where the caller names itself (`who`), a line names each
// glyph that does not load.
void DrawGlyphCodes(PICTURE* dest, const uint8_t* codes, int count, int32_t base, int x, int y,
                    const char* who);
// The text up to its terminating zero.
void DrawGlyphText(PICTURE* dest, const char* text, int32_t base, int x, int y,
                   const char* who = nullptr);
// The number as "%d".
void DrawGlyphNumber(PICTURE* dest, int32_t n, int32_t base, int x, int y,
                     const char* who = nullptr);
