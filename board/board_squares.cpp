// The squares of a board read from its cells: land prices, walkways and the items' squares.
#include "board/board_squares.h"

#include "board/board_map.h"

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
    return 1;
}
