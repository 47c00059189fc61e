// The opaque copy of pixel bytes in pieces.
#include "platform/pixel_block_move.h"

#include <cstring>

void PixelBlockMove(uint8_t* dst, const uint8_t* src, size_t n) {
    if (n <= PIXEL_MOVE_PIECE) {
        memmove(dst, src, n);
        return;
    }
    // Pieces go in the direction that reads each overlapping source byte before it is written:
    // from the front when the destination lies before the source, else from the back.
    if ((uintptr_t)dst <= (uintptr_t)src) {
        for (size_t at = 0; at < n; at += PIXEL_MOVE_PIECE)
            memmove(dst + at, src + at, n - at < PIXEL_MOVE_PIECE ? n - at : PIXEL_MOVE_PIECE);
        return;
    }
    for (size_t end = n; end > 0;) {
        const size_t piece = end < PIXEL_MOVE_PIECE ? end : PIXEL_MOVE_PIECE;
        end -= piece;
        memmove(dst + end, src + end, piece);
    }
}
