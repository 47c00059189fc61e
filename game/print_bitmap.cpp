// Reading a BMP entry for the printer.
#include "game/print_bitmap.h"

#include <cstdio>

#include "engine/bmp_image.h"

// Decodes one BMP entry of a resource pack into top-first rows, a positive size and a full
// 256-entry palette that the print calls can take directly.
int LoadPrintBitmap(RESPACK* pack, int index, const char* use, PRINTBITMAP* out) {
    BMPIMAGE bmp(pack, index);
    char why[200];
    if (!bmp.DecodeRows(&out->rows, why, sizeof why)) {
        fprintf(stderr, "Print: %s, picture %d of bitmaps.dat, is left out: %s\n", use, index, why);
        return 0;
    }
    out->width = bmp.GetWidth();
    out->height = bmp.GetHeight() < 0 ? -bmp.GetHeight() : bmp.GetHeight();
    const uint8_t* table = bmp.GetColourTable();
    // Table entries are four bytes, blue first; indexes past the colour count become black.
    for (uint32_t i = 0; i < 256; ++i)
        out->palette[i] = i < bmp.GetColourCount()
                              ? PLATRGB{table[4 * i + 2], table[4 * i + 1], table[4 * i]}
                              : PLATRGB{0, 0, 0};
    return 1;
}
