// Rectangles of pixel rows moved in the direction that reads each source row before it is covered.
#include "platform/pixel_rect_move.h"

#include <cstring>
#include <vector>

#include "platform/pixel_block_move.h"
#include "platform/pixel_rows.h"

namespace {
// Whether the bytes the two rectangles span share any.
bool Overlap(const uint8_t* a, ptrdiff_t aPitch, const uint8_t* b, ptrdiff_t bPitch, int w, int h) {
    const uintptr_t aFrom = (uintptr_t)a, aTo = aFrom + (uintptr_t)(aPitch * (h - 1) + w);
    const uintptr_t bFrom = (uintptr_t)b, bTo = bFrom + (uintptr_t)(bPitch * (h - 1) + w);
    return aFrom < bTo && bFrom < aTo;
}
} // namespace

bool PixelRectMove(uint8_t* d, ptrdiff_t dPitch, const uint8_t* s, ptrdiff_t sPitch, int w, int h,
                   bool keyed, uint8_t keyLow, uint8_t keyHigh) {
    if (w <= 0 || h <= 0) return true;
    // Whole rows that lie back to back on both sides move as one block, as memmove moves it.
    if (!keyed && w == sPitch && w == dPitch) {
        PixelBlockMove(d, s, (size_t)w * (size_t)h);
        return true;
    }
    const bool overlap = Overlap(d, dPitch, s, sPitch, w, h);
    if (overlap && dPitch != sPitch) return false;
    if (overlap && d > s) {
        s += sPitch * (h - 1);
        d += dPitch * (h - 1);
        sPitch = -sPitch;
        dPitch = -dPitch;
    }
    std::vector<uint8_t> held(keyed && overlap ? (size_t)w : 0);
    for (int row = 0; row < h; ++row, s += sPitch, d += dPitch) {
        if (!keyed) {
            PixelBlockMove(d, s, (size_t)w);
            continue;
        }
        const uint8_t* from = overlap ? (const uint8_t*)memcpy(held.data(), s, (size_t)w) : s;
        PixelRowCopyKeyed(d, from, w, keyLow, keyHigh);
    }
    return true;
}
