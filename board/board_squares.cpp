// The squares of a board read from its cells: land prices, walkways, the followers' squares and
// the items' squares.
#include "board/board_squares.h"

#include "board/board_map.h"
#include "board/map_records.h"
#include "rules/clone_tools.h"

namespace {
enum : uint32_t {
    FACINGS = DIR_NONE, // DIR_UP .. DIR_RIGHT
    // The longest chain of figures following a player: a clone tool's clones.
    FOLLOWER_CHAIN = TOOL24_CLONES,
};

// The squares beside the open ones, and those a chain is lined up on behind the site-3 point:
// one square each against the facing the player is given there (its own facing, any of the
// four, when the point's third word is none).
void MarkFollowerSquares(const BOARDMAP& board, BOARDSQUARES* out) {
    const uint32_t width = out->width, height = out->height;
    auto mark = [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            out->squares[(size_t)y * width + (size_t)x] |= BOARD_SQUARE_FOLLOWER;
    };
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            if (!out->IsOpen(x, y)) continue;
            mark(x, y);
            for (const auto& d : kSquareBehind)
                mark((int64_t)x + d[0], (int64_t)y + d[1]);
        }
    MAPPOINT site{};
    if (!board.GetSitePoint(3, &site)) return;
    for (uint32_t facing = 0; facing < FACINGS; ++facing) {
        if (site.layer < FACINGS && facing != site.layer) continue;
        for (int64_t k = 1; k <= FOLLOWER_CHAIN; ++k)
            mark(site.x + k * kSquareBehind[facing][0], site.y + k * kSquareBehind[facing][1]);
    }
}
} // namespace

bool BOARDSQUARES::Is(uint32_t x, uint32_t y, uint8_t bits) const {
    const uint64_t at = (uint64_t)y * width + x;
    return x < width && y < height && at < squares.size() && (squares[at] & bits) == bits;
}

int GetBoardSquares(const BOARDMAP& board, BOARDSQUARES* out) {
    *out = BOARDSQUARES();
    uint32_t width = 0, height = 0;
    if (!board.GetSize(&width, &height) || !width || !height) return 0;
    out->width = width;
    out->height = height;
    out->squares.assign((size_t)width * height, 0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t bits = board.GetLandPrice(x, y) > 0 ? BOARD_SQUARE_LOT : 0;
            if (board.GetOpenSquare(x, y, 0)) bits |= BOARD_SQUARE_OPEN;
            if (board.IsItemSquare(x, y)) bits |= BOARD_SQUARE_ITEM;
            out->squares[(size_t)y * width + x] = bits;
        }
    MarkFollowerSquares(board, out);
    return 1;
}
