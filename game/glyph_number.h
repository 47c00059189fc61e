// Text of the glyph pictures of "fonts.dat": each character c of glyph set g is picture
// g x 128 + c, loaded, blitted and freed, the next one to the right by the whole width.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

void DrawGlyphText(PICTURE* dest, const char* text, int x, int y, int set);
// The number with "%d".
void DrawGlyphNumber(PICTURE* dest, int32_t n, int x, int y, int set);
