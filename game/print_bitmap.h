// An 8-bit BMP of "bitmaps.dat" as the printer takes it: the rows top first and the colour
// table as a palette.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/video.h"

class RESPACK;

struct PRINTBITMAP {
    int width, height;
    std::vector<uint8_t> rows; // width bytes a row, the top row first
    PLATRGB palette[256];
};

// 1 and the picture for entry `index` of `pack`; 0 (with a diagnostic line naming `use` and what
// is wrong) when it is not an 8-bit BMP that the bitmap calls read: plain rows in either order,
// or run-length coded.
int LoadPrintBitmap(RESPACK* pack, int index, const char* use, PRINTBITMAP* out);
