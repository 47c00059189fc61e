// The formats a bitmap header names by its compression code, which the bitmap decoder and the
// video codecs read.
#pragma once
#include <cstdint>

enum : uint32_t {
    PLAT_BI_RGB = 0,       // uncompressed rows
    PLAT_BI_RLE8 = 1,      // 8-bit run-length codes
    PLAT_BI_BITFIELDS = 3, // uncompressed rows of pixels laid out by colour masks
};
