// BMP and PCX files laid out as paint programs and image converters write them, built byte by
// byte for the readers' tests, each with the picture a person reads off its codes by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace outside {
using BYTES = std::vector<uint8_t>;

inline void Put16(BYTES* b, uint32_t v) {
    b->push_back((uint8_t)v);
    b->push_back((uint8_t)(v >> 8));
}

inline void Put32(BYTES* b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// The header fields of a BMP, with a colour table of `colours` entries (colour i is blue i,
// green 255 - i, red 3 x i) and the pixel data after it.
struct BMPLAYOUT {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bits = 8;
    uint32_t compression = 0;
    uint32_t colours = 0;
    uint32_t infoSize = 40; // 108 for the version-4 header that converters write by default, 12
                            // for the older header (16-bit sides, 3-byte table entries)
    BYTES data;
    uint32_t tableEntries = 0; // entries written, where a writer writes more than it uses
    uint32_t gap = 0;          // bytes a writer leaves between the table and the data
};

// The sizes, the compression and the colours of a layout, its data to come.
inline BMPLAYOUT Layout(int32_t width, int32_t height, uint32_t compression, uint32_t colours) {
    BMPLAYOUT l;
    l.width = width;
    l.height = height;
    l.compression = compression;
    l.colours = colours;
    return l;
}

// The older header of the layout's picture, as converters write it: no compression and no count
// of colours, so its table holds one entry for every value of its bits.
inline BMPLAYOUT CoreHeader(BMPLAYOUT l) {
    l.infoSize = 12;
    l.colours = 1u << l.bits;
    return l;
}

// The file: the 14-byte file header (offset of the data), the info header (size of the data,
// 2835 pixels a metre, colours used; or the older header's sides, planes and bits), the table,
// the gap, the data.
inline BYTES BuildBmpFile(const BMPLAYOUT& l) {
    const uint32_t entries = l.tableEntries > l.colours ? l.tableEntries : l.colours;
    const bool core = l.infoSize == 12;
    const uint32_t at = 14 + l.infoSize + entries * (core ? 3 : 4) + l.gap;
    BYTES b;
    Put16(&b, 0x4D42);
    Put32(&b, at + (uint32_t)l.data.size());
    Put32(&b, 0);
    Put32(&b, at);
    Put32(&b, l.infoSize);
    if (core) {
        Put16(&b, (uint32_t)l.width);
        Put16(&b, (uint32_t)l.height);
        Put16(&b, 1);
        Put16(&b, l.bits);
        for (uint32_t i = 0; i < entries; ++i)
            b.insert(b.end(), {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(3 * i)});
        b.insert(b.end(), l.gap, 0xEE);
        b.insert(b.end(), l.data.begin(), l.data.end());
        return b;
    }
    Put32(&b, (uint32_t)l.width);
    Put32(&b, (uint32_t)l.height);
    Put16(&b, 1);
    Put16(&b, l.bits);
    Put32(&b, l.compression);
    Put32(&b, (uint32_t)l.data.size());
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, l.colours);
    Put32(&b, 0);
    if (l.infoSize == 108) {
        Put32(&b, 0x73524742); // 'sRGB' colour space, then its end points and gamma unused
        b.insert(b.end(), 108 - 44, 0);
    }
    for (uint32_t i = 0; i < entries; ++i)
        b.insert(b.end(), {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(3 * i), 0});
    b.insert(b.end(), l.gap, 0xEE);
    b.insert(b.end(), l.data.begin(), l.data.end());
    return b;
}

// A 7 x 4 run-length picture: counted runs, literal runs of 5 (with its pad), 4 and 3 (with its
// pad), ends of line, a jump of (2, 1) and an end of picture before the last row is full.
inline BMPLAYOUT Rle8Picture(uint32_t infoSize = 40) {
    BMPLAYOUT l;
    l.width = 7;
    l.height = 4;
    l.compression = 1;
    l.colours = 32;
    l.infoSize = infoSize;
    l.data = {
        0x01, 0x05,                                  // the bottom row: one 5,
        0x00, 0x05, 1,    2,    3,    4,    6, 0x00, // five literal pixels and their pad,
        0x01, 0x09, 0x00, 0x00,                      // one 9, end of line
        0x00, 0x04, 10,   11,   12,   13,            // the second row: four literal pixels,
        0x03, 0x07, 0x00, 0x00,                      // three 7s, end of line
        0x01, 0x04, 0x00, 0x02, 0x02, 0x01,          // the third row: one 4, a jump of (2, 1)
        0x00, 0x03, 20,   21,   22,   0x00, // the top row from x 3: three literal pixels, pad
        0x00, 0x01,                         // end of picture
    };
    return l;
}

// Rle8Picture's pixels, the top row first, as its codes say.
inline BYTES Rle8PictureRows() {
    return {
        0,  0,  0,  20, 21, 22, 0, // the jump lands at x 3; the end leaves x 6
        4,  0,  0,  0,  0,  0,  0, // the jump leaves x 1..6
        10, 11, 12, 13, 7,  7,  7, //
        5,  1,  2,  3,  4,  6,  9, //
    };
}

// A 5 x 3 run-length picture coded to its padded width of 8, as converters write it: a run of
// pad pixels that starts at the row's end, a run of 0s that takes in the pad, and a literal run
// of six pixels from another writer that passes the row's end by one.
inline BMPLAYOUT PaddedRle8Picture() {
    BMPLAYOUT l = Layout(5, 3, 1, 32);
    l.data = {
        0x03, 0x01, 0x02, 0x02, 0x03, 0x00, 0x00, 0x00, // 1 1 1 2 2, three pad pixels
        0x04, 0x07, 0x04, 0x00, 0x00, 0x00,             // 7 7 7 7 0, three pad pixels
        0x00, 0x06, 21,   22,   23,   24,   25,   26,   // 21..25, one pixel past the end
        0x00, 0x01,                                     // end of picture
    };
    return l;
}

inline BYTES PaddedRle8PictureRows() {
    return {21, 22, 23, 24, 25, 7, 7, 7, 7, 0, 1, 1, 1, 2, 2};
}

// Pixel (x, y) of the pictures that ConverterRle8 codes, counted from the top row.
inline uint8_t ConverterPixel(int x, int y) {
    return (uint8_t)(x / 9 % 3 == 0 ? 0 : (x / 9 + y) % 5 + 40);
}

// A width x height picture coded as an image converter codes it: each row, bottom first, at its
// padded width (a whole number of words, the pad pixels 0) in counted runs of up to 255 equal
// pixels, an end of line after each row and an end of picture in place of the last.
inline BMPLAYOUT ConverterRle8(int width, int height) {
    BMPLAYOUT l = Layout(width, height, 1, 64);
    const int padded = (width + 3) / 4 * 4;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < padded;) {
            const uint8_t v = x < width ? ConverterPixel(x, y) : 0;
            int n = 1;
            while (n < 255 && x + n < padded && (x + n < width ? ConverterPixel(x + n, y) : 0) == v)
                ++n;
            l.data.insert(l.data.end(), {(uint8_t)n, v});
            x += n;
        }
        l.data.insert(l.data.end(), {0x00, 0x00});
    }
    l.data.back() = 0x01;
    return l;
}

inline BYTES ConverterRows(int width, int height) {
    BYTES rows;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows.push_back(ConverterPixel(x, y));
    return rows;
}

// A width x height picture of ConverterPixel in plain rows, bottom first, each padded to a word.
inline BMPLAYOUT PlainPicture(int width, int height) {
    BMPLAYOUT l = Layout(width, height, 0, 64);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < (width + 3) / 4 * 4; ++x)
            l.data.push_back(x < width ? ConverterPixel(x, y) : 0);
    }
    return l;
}

// A 3 x 2 picture stored top row first (a negative height), rows padded to 4 bytes.
inline BMPLAYOUT TopDownPicture() {
    BMPLAYOUT l;
    l.width = 3;
    l.height = -2;
    l.colours = 16;
    l.data = {1, 2, 3, 0, 4, 5, 6, 0};
    return l;
}

// A 40 x 3 run-length picture whose codes are far shorter than its rows.
inline BMPLAYOUT ShortRlePicture() {
    BMPLAYOUT l;
    l.width = 40;
    l.height = 3;
    l.compression = 1;
    l.colours = 8;
    l.data = {40, 1, 0, 0, 40, 2, 0, 0, 30, 3, 10, 4, 0, 1};
    return l;
}

inline BYTES ShortRlePictureRows() {
    BYTES rows(120, 0);
    for (int x = 0; x < 40; ++x) {
        rows[(size_t)x] = x < 30 ? 3 : 4;
        rows[(size_t)40 + x] = 2;
        rows[(size_t)80 + x] = 1;
    }
    return rows;
}

// A PCX header (manufacturer 10, version 5, run-length coding) of a w x h picture with these
// bits per pixel and planes, lines of `bytesPerLine`, then `body` as it follows the header.
inline BYTES BuildPcxFile(int w, int h, int bitsPerPixel, int planes, int bytesPerLine,
                          const BYTES& body) {
    BYTES b(128, 0);
    b[0] = 10;
    b[1] = 5;
    b[2] = 1;
    b[3] = (uint8_t)bitsPerPixel;
    b[8] = (uint8_t)(w - 1);
    b[9] = (uint8_t)((w - 1) >> 8);
    b[10] = (uint8_t)(h - 1);
    b[11] = (uint8_t)((h - 1) >> 8);
    b[12] = 72; // 72 dots per inch
    b[14] = 72;
    for (int i = 0; i < 48; ++i)
        b[(size_t)16 + i] = (uint8_t)(i * 5); // the 16-colour header palette
    b[65] = (uint8_t)planes;
    b[66] = (uint8_t)bytesPerLine;
    b[67] = (uint8_t)(bytesPerLine >> 8);
    b[68] = 1; // a colour palette
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Lines of `count` bytes, each one run of value v (or single bytes when count is 1).
inline BYTES PcxRunLines(int lines, int count, uint8_t v) {
    BYTES b;
    for (int i = 0; i < lines; ++i)
        b.insert(b.end(), {(uint8_t)(0xC0 | count), v});
    return b;
}

// An 8-bit single-plane 4 x 2 picture with its marker and palette: the reader's good case.
inline BYTES Pcx8Picture() {
    BYTES body = PcxRunLines(2, 4, 7);
    body.push_back(12);
    for (int i = 0; i < 768; ++i)
        body.push_back((uint8_t)i);
    return BuildPcxFile(4, 2, 8, 1, 4, body);
}
} // namespace outside
