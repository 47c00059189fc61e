// Fuzz target: arbitrary bytes as a BMP entry; every row the image claims is read.
#include <cstddef>
#include <cstdint>

#include "engine/bmp_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BMPIMAGE bmp(data, (uint32_t)size);
    if (!bmp.GetBits()) return 0;
    int height = bmp.GetHeight() < 0 ? -bmp.GetHeight() : bmp.GetHeight();
    uint64_t stride = (((uint64_t)bmp.GetWidth() * (uint64_t)bmp.GetBitsPerPixel() + 31) / 32) * 4;
    volatile uint8_t sum = 0;
    for (uint64_t i = 0; i < stride * (uint64_t)height; ++i)
        sum = (uint8_t)(sum + bmp.GetBits()[i]);
    for (uint32_t i = 0; i < bmp.GetColourCount() * 4; ++i)
        sum = (uint8_t)(sum + bmp.GetColourTable()[i]);
    return 0;
}
