// The glyph pictures of "fonts.dat": image-bank entries, id = glyph set x 128 + character code.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/unifont_hex.h"

enum : int {
    GLYPH_SET_COUNT = 20,
    GLYPH_SIGN_CODE = 22, // the name entry's sign, a heart in every set
};

// The entries of glyph sets 0..19 (2,560 entries): printable ASCII from Unifont in each set's
// ink colour with a one-pixel dark edge to the right and below, the digits and '-' of sets 10
// and 11 (the bank screen's) and 12 and 13 (the tool shop's prices) doubled with a deeper
// edge, code 22 a heart; other codes a 1 x 1 transparent picture.
std::vector<std::vector<uint8_t>> MakeSampleGlyphSets(const UNIFONT& font);
// The heart drawn for character code 22.
UNIGLYPH SampleSignGlyph();
// The ink colour of a sample glyph set.
uint8_t GlyphSetInk(int set);
