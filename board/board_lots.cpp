// The lot squares of a board read from its cells' land prices.
#include "board/board_lots.h"

#include "board/board_map.h"

// Flattens the board's land prices into a row-by-row byte table that IsLot answers from without
// the board, reading any square outside the table as no lot.
bool BOARDLOTS::IsLot(uint32_t x, uint32_t y) const {
    const uint64_t at = (uint64_t)y * width + x;
    return x < width && y < height && at < lots.size() && lots[at];
}

int GetBoardLots(const BOARDMAP& board, BOARDLOTS* out) {
    *out = BOARDLOTS();
    // The result was emptied first, so a board without a grid leaves a table in which IsLot finds
    // nothing.
    uint32_t width = 0, height = 0;
    if (!board.GetSize(&width, &height) || !width || !height) return 0;
    out->width = width;
    out->height = height;
    out->lots.assign((size_t)width * height, 0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            out->lots[(size_t)y * width + x] = board.GetLandPrice(x, y) > 0;
    return 1;
}
