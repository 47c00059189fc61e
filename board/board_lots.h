// The lot squares of a board, as a saved game's check needs them before the board is built: the
// board's size and which of its squares a player can own.
#pragma once
#include <cstdint>
#include <vector>

class BOARDMAP;

struct BOARDLOTS {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> lots; // width x height bytes, row by row: 1 where the square is a lot

    // Whether (x, y) lies on the board and is a lot; a board without the table has none.
    bool IsLot(uint32_t x, uint32_t y) const;
};

// A square is a lot when its top cell has a land price: the only squares that buying, the free
// lot event and the debug rewrite give to a player. 1 with the size and the table filled, 0 for
// a board without a grid.
int GetBoardLots(const BOARDMAP& board, BOARDLOTS* out);
