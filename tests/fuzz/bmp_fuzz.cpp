// Fuzz target: arbitrary bytes as a BMP entry; every byte the image holds is read, and its
// rows are decoded as the printer and the data builder decode them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/bmp_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 22)) return 0;
    BMPIMAGE bmp(data, (uint32_t)size);
    if (!bmp.GetBits()) {
        char why[BMP_REFUSAL_SIZE] = "";
        if (bmp.DecodeRows(nullptr, why, sizeof why) || !why[0]) abort(); // a refusal says why
        return 0;
    }
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < bmp.GetBitsSize(); ++i)
        sum = (uint8_t)(sum + bmp.GetBits()[i]);
    for (uint32_t i = 0; i < bmp.GetColourCount() * 4; ++i)
        sum = (uint8_t)(sum + bmp.GetColourTable()[i]);
    std::vector<uint8_t> rows;
    char why[BMP_REFUSAL_SIZE] = "";
    if (bmp.DecodeRows(&rows, why, sizeof why)) {
        const int64_t height = bmp.GetHeight() < 0 ? -(int64_t)bmp.GetHeight() : bmp.GetHeight();
        // A decoded picture holds exactly its rows.
        if (rows.size() != (size_t)bmp.GetWidth() * (size_t)height) abort();
    } else if (!rows.empty() || !why[0]) {
        abort(); // a refusal hands out no rows, and says why
    }
    return 0;
}
