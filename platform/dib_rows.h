// The pixels of a device-independent bitmap as the system's bitmap calls read them: 8-bit
// rows, uncompressed (bottom-up, or top-down under a negative height) or run-length coded,
// turned into plain rows with the top row first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap_formats.h"

enum : uint32_t {
    PLAT_DIB_MAX_SIDE = 32767,
    PLAT_DIB_MAX_PIXELS = 1u << 26, // the largest picture decoded: 64 MB of rows
};

// The header fields the decoder reads, and the pixel data of `size` bytes.
struct PLATDIB {
    int32_t width = 0;
    int32_t height = 0; // below 0: the rows are stored top first
    uint16_t bitCount = 0;
    uint32_t compression = PLAT_BI_RGB;
    const uint8_t* bits = nullptr;
    uint32_t size = 0;
};

// Decodes `dib` into width x |height| bytes, the top row first. Pixels that run-length data
// leaves out (a jump, an early end of line or of the picture) are 0, as a fresh bitmap holds;
// pixels that a run places past the end of its row are dropped.
// 1 on success; 0 with one line in `why` ("BMP: compression 3 is not read") when the kind of
// bitmap is not read or its data is damaged. Nothing is read or written outside the buffers.
int PlatDibRows(const PLATDIB& dib, std::vector<uint8_t>* rows, char* why, size_t whySize);
