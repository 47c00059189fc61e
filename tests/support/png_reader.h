// Reads the PNG captures that the headless backend writes: 8-bit indexed ones, and any as RGB.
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
