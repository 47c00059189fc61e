// The opaque copy in pieces: every length and overlap gives what one memmove gives, and no byte
// outside the copy is touched.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/pixel_block_move.h"

namespace {
using BYTES = std::vector<uint8_t>;

BYTES Numbered(size_t n) {
    BYTES b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = (uint8_t)(i * 7 + i / 251);
    return b;
}
} // namespace

TEST(PixelBlockMove, EveryLengthAndOverlapMatchesOneMemmove) {
    const size_t piece = PIXEL_MOVE_PIECE;
    const size_t screen = 640 * 480;
    const size_t lengths[] = {0, 1, piece - 1, piece, piece + 1, 3 * piece + 7, screen};
    // Where the destination starts against the source, in one buffer: far apart either way
    // (no overlap), a byte, a piece and a piece and a bit either way.
    const long shifts[] = {
        -(long)screen - 5, -1, 1, -(long)piece, (long)piece, (long)piece + 3, -(long)piece - 3,
        (long)screen + 5};
    for (size_t n : lengths)
        for (long shift : shifts) {
            SCOPED_TRACE(testing::Message() << n << " bytes, shift " << shift);
            const size_t margin = screen + 16;
            BYTES ours = Numbered(n + 2 * margin), theirs = ours;
            const size_t from = margin;
            const size_t to = (size_t)((long)margin + shift);
            PixelBlockMove(ours.data() + to, ours.data() + from, n);
            memmove(theirs.data() + to, theirs.data() + from, n);
            EXPECT_TRUE(ours == theirs);
        }
}
