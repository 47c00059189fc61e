// A TrueType face drawn by FreeType at a GDI cell height: monochrome glyphs in one palette
// index, placed by their hinted advances, with no kerning. Inside the platform layer only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/text_dc.h"

struct TTFACE;

// The face fontconfig finds for `face` at a cell height (ascent plus descent) of `cellHeight`
// pixels; null, with the reason in `why`, when there is no outline font or FreeType cannot
// open it.
TTFACE* TtOpenFace(const char* face, int32_t cellHeight, std::string* why);
void TtCloseFace(TTFACE* tt);
int32_t TtCellHeight(const TTFACE* tt);
// The sum of the bytes' advances (Windows-1252).
int32_t TtAdvance(TTFACE* tt, const char* text, int32_t length);
// The bytes in `ink` with their cell's top left at (x, y), nothing outside `clip`.
void TtDraw(TTFACE* tt, const PLATPIXELS& target, int32_t x, int32_t y, const char* text,
            int32_t length, uint8_t ink, const PLATRECT& clip);
