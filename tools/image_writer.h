// Writers of the picture formats: image-bank entries (plain, keyed and run-length, with an
// optional hot spot), PCX version 5 (and 6 with a colour table) and 8-bit BMP files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// An 8-bit image: width x height pixels, rows of width bytes.
struct IMAGE8 {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

enum IMAGEENTRYFORM {
    IMAGE_ENTRY_PLAIN, // width, height, pixels: an opaque picture
    IMAGE_ENTRY_KEYED, // flagged form: pixels with 255 transparent
    IMAGE_ENTRY_RLE,   // flagged form: run-length rows, 255 transparent
};

// An image-bank entry; with `hotSpot` the flagged forms carry (hotX, hotY). Empty for an image
// the format cannot hold (sides outside 1..32767, or a plain image with a hot spot).
std::vector<uint8_t> BuildImageEntry(const IMAGE8& image, IMAGEENTRYFORM form, bool hotSpot = false,
                                     int16_t hotX = 0, int16_t hotY = 0);
// Run-length data alone (row table, then per row a byte count and its runs).
std::vector<uint8_t> BuildRleData(const IMAGE8& image);

// A PCX file: version 5, or 6 when `colourTable` (32,768 bytes) is given; `palette` holds 768
// 6-bit values (null: 768 zero bytes). Runs never cross a line end.
std::vector<uint8_t> BuildPcx(const IMAGE8& image, const uint8_t* palette,
                              const uint8_t* colourTable = nullptr);

// An 8-bit BMP file: info header of 40 bytes, a colour table of `colours` entries (1..256; the
// colours-used field is 0 for 256) from the 6-bit palette, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> BuildBmp8(const IMAGE8& image, const uint8_t* palette, int colours = 256);
// A 24-bit BMP file, which has no colour table: `rgb` holds width x height x 3 bytes, top row
// first.
std::vector<uint8_t> BuildBmp24(int width, int height, const std::vector<uint8_t>& rgb);
