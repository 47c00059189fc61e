// The bitmap decoder of the system's bitmap calls: the kinds read, uncompressed 8-bit rows in
// either order, and run-length codes through the walk that movie frames share.
#include "platform/dib_rows.h"

#include <cstring>

#include "platform/refusal_line.h"
#include "platform/rle8_walk.h"

namespace {
// The kind of bitmap and its sides; 0 with the reason for a kind that is not read.
int CheckKind(const PLATDIB& dib, char* why, size_t whySize) {
    if (dib.compression != PLAT_BI_RGB && dib.compression != PLAT_BI_RLE8)
        return PlatRefuse(why, whySize, "BMP: compression %u is not read", dib.compression);
    if (dib.bitCount != 8)
        return PlatRefuse(why, whySize, "BMP: only 8-bit pictures are read (this one: %u-bit)",
                          (unsigned)dib.bitCount);
    const int64_t rows = dib.height < 0 ? -(int64_t)dib.height : dib.height;
    if (dib.width <= 0 || rows == 0)
        return PlatRefuse(why, whySize, "BMP: a picture of %d x %lld pixels has no pixels",
                          dib.width, (long long)rows);
    if (dib.width > (int32_t)PLAT_DIB_MAX_SIDE || rows > PLAT_DIB_MAX_SIDE ||
        (int64_t)dib.width * rows > PLAT_DIB_MAX_PIXELS)
        return PlatRefuse(why, whySize, "BMP: a picture of %d x %lld pixels is too large to read",
                          dib.width, (long long)rows);
    // The bitmap calls take run-length data only from the bottom row up.
    if (dib.compression == PLAT_BI_RLE8 && dib.height < 0)
        return PlatRefuse(why, whySize, "BMP: a top-down picture cannot be run-length coded");
    return 1;
}

int DecodeUncompressed(const PLATDIB& dib, int32_t rows, uint8_t* out, char* why, size_t whySize) {
    const size_t stride = ((size_t)dib.width + 3) & ~(size_t)3;
    if (!dib.bits || (uint64_t)stride * (uint64_t)rows > dib.size)
        return PlatRefuse(why, whySize, "BMP: the rows need %llu bytes, the data holds %u",
                          (unsigned long long)stride * (unsigned long long)rows, dib.size);
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t y = dib.height < 0 ? r : rows - 1 - r;
        memcpy(out + (size_t)y * (size_t)dib.width, dib.bits + stride * (size_t)r,
               (size_t)dib.width);
    }
    return 1;
}

int DecodeRunLength(const PLATDIB& dib, int32_t rows, uint8_t* out, char* why, size_t whySize) {
    char detail[200];
    if (PlatRle8Walk(dib.bits, dib.bits ? dib.size : 0, out, dib.width, rows, PLAT_RLE8_CLEAR,
                     detail, sizeof detail))
        return 1;
    return PlatRefuse(why, whySize, "BMP: %s", detail);
}
} // namespace

int PlatDibRows(const PLATDIB& dib, std::vector<uint8_t>* rows, char* why, size_t whySize) {
    if (!rows) return PlatRefuse(why, whySize, "BMP: no room for the rows");
    rows->clear();
    if (!CheckKind(dib, why, whySize)) return 0;
    const int32_t height = dib.height < 0 ? -dib.height : dib.height;
    std::vector<uint8_t> out((size_t)dib.width * (size_t)height, 0);
    int ok = dib.compression == PLAT_BI_RLE8
                 ? DecodeRunLength(dib, height, out.data(), why, whySize)
                 : DecodeUncompressed(dib, height, out.data(), why, whySize);
    if (ok) rows->swap(out);
    return ok;
}
