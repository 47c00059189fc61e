// Reads the PNG captures that the headless backend writes: 8-bit indexed ones, and any as RGB;
// counts the pixels in which two captures differ or that have one colour.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PNGIMAGE {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width x height indexes
    std::vector<uint8_t> palette; // 3 bytes per entry
};

// 0 when the file is missing or not an 8-bit palette PNG.
int ReadPng8(const std::string& path, PNGIMAGE* image);
// Any PNG as rows of red, green, blue bytes; 0 when it cannot be read.
int ReadPngRgb(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb);

// Pixels that differ between two captures inside a rectangle.
inline int Differ(const PNGIMAGE& a, const PNGIMAGE& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += a.pixels[(size_t)y * a.width + x] != b.pixels[(size_t)y * b.width + x];
    return n;
}

// Pixels of one colour inside a rectangle of a capture.
inline int ColourCount(const PNGIMAGE& image, uint8_t colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += image.pixels[(size_t)y * image.width + x] == colour;
    return n;
}
