// Reading a BMP entry for the printer.
#include "game/print_bitmap.h"

#include <cstdio>

#include "engine/bmp_image.h"

int LoadPrintBitmap(RESPACK* pack, int index, const char* use, PRINTBITMAP* out) {
    BMPIMAGE bmp(pack, index);
    const int w = bmp.GetWidth(), h = bmp.GetHeight();
    if (bmp.GetBitsPerPixel() != 8 || w <= 0 || h <= 0 || !bmp.GetBits() || !bmp.GetColourTable()) {
        fprintf(stderr, "Print: %s, picture %d of bitmaps.dat, is not an 8-bit BMP\n", use, index);
        return 0;
    }
    out->width = w;
    out->height = h;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint8_t* q = bmp.GetColourTable() + 4 * i;
        out->palette[i] = i < bmp.GetColourCount() ? PLATRGB{q[2], q[1], q[0]} : PLATRGB{0, 0, 0};
    }
    const size_t pitch = ((size_t)w + 3) & ~(size_t)3;
    out->rows.resize((size_t)w * (size_t)h);
    for (int y = 0; y < h; ++y) // the file keeps its bottom row first
        for (int x = 0; x < w; ++x)
            out->rows[(size_t)y * (size_t)w + (size_t)x] =
                bmp.GetBits()[(size_t)(h - 1 - y) * pitch + (size_t)x];
    return 1;
}
