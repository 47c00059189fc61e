// The opaque copy of pixel bytes in pieces.
#include "platform/pixel_block_move.h"

#include <cstring>

namespace {
// One piece. glibc's memcpy and memmove are one routine, but AddressSanitizer's memmove is a
// byte loop of its own, many times slower than its memcpy: a piece that cannot overlap itself
// goes through memcpy.
void MovePiece(uint8_t* dst, const uint8_t* src, size_t n) {
    const uintptr_t d = (uintptr_t)dst, s = (uintptr_t)src;
    if (d + n <= s || s + n <= d)
        memcpy(dst, src, n);
    else
        memmove(dst, src, n);
}
} // namespace

void PixelBlockMove(uint8_t* dst, const uint8_t* src, size_t n) {
    if (n <= PIXEL_MOVE_PIECE) {
        MovePiece(dst, src, n);
        return;
    }
    // Pieces go in the direction that reads each overlapping source byte before it is written:
    // from the front when the destination lies before the source, else from the back.
    if ((uintptr_t)dst <= (uintptr_t)src) {
        for (size_t at = 0; at < n; at += PIXEL_MOVE_PIECE)
            MovePiece(dst + at, src + at, n - at < PIXEL_MOVE_PIECE ? n - at : PIXEL_MOVE_PIECE);
        return;
    }
    for (size_t end = n; end > 0;) {
        const size_t piece = end < PIXEL_MOVE_PIECE ? end : PIXEL_MOVE_PIECE;
        end -= piece;
        MovePiece(dst + end, src + end, piece);
    }
}
