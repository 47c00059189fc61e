// Rectangles moved within one picture, as the surface and software blit tests move them: rows
// moved up or down, the whole width or a part, sideways too, keyed and opaque, over a picture whose
// rows lie back to back; and the picture each move must leave, read from the one before it.
#pragma once
#include <cstdint>
#include <vector>

namespace self_blit {
inline constexpr int W = 40, H = 6; // a pitch of W, so whole rows lie back to back

struct MOVE {
    const char* name;
    int sx, sy, dx, dy, w, h; // from (sx, sy) to (dx, dy), w x h pixels
};

inline constexpr MOVE kMoves[] = {
    {"whole width down", 0, 0, 0, 1, W, H - 1},
    {"whole width up", 0, 1, 0, 0, W, H - 1},
    {"part down and right", 3, 0, 5, 2, 30, H - 2},
    {"part up and left", 5, 2, 3, 0, 30, H - 2},
    {"part right in the same rows", 0, 0, 7, 0, 30, H},
    {"part left in the same rows", 7, 0, 0, 0, 33, H},
};

// The picture before a move: every seventh pixel the key, the others all told apart.
inline std::vector<uint8_t> Pattern(uint8_t key) {
    std::vector<uint8_t> px(W * H);
    for (int i = 0; i < W * H; ++i)
        px[i] = i % 7 == 3 ? key : (uint8_t)(10 + i % 200);
    return px;
}

// The picture after the move: every pixel from the picture as it was before it, whichever way
// the rows overlap; a keyed move leaves the key's pixels out.
inline std::vector<uint8_t> Moved(const std::vector<uint8_t>& before, const MOVE& m, bool keyed,
                                  uint8_t key) {
    std::vector<uint8_t> want = before;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const uint8_t v = before[(m.sy + y) * W + m.sx + x];
            if (!keyed || v != key) want[(m.dy + y) * W + m.dx + x] = v;
        }
    return want;
}
} // namespace self_blit
