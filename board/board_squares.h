// The squares of a board as a saved game's check needs them before the board is built: the
// board's size, which of its squares a player can own, which a figure can stand on, which a
// figure following a player can stand on and which can take a square item.
#pragma once
#include <cstdint>
#include <vector>

class BOARDMAP;

enum : uint8_t {
    BOARD_SQUARE_LOT = 1,  // a lot: its top cell has a land price
    BOARD_SQUARE_OPEN = 2, // a walkway that is not blocked, where figures stand
    BOARD_SQUARE_ITEM = 4, // a plain road square of the play area, where items are scattered
    // Where a figure following a player stands: an open square, a square beside one (a figure
    // put behind its holder, or cutting a corner of the way behind it), or one of the squares
    // behind the site-3 point where a player's followers are lined up as it is sent there.
    BOARD_SQUARE_FOLLOWER = 8,
    BOARD_SQUARE_ANY =
        BOARD_SQUARE_LOT | BOARD_SQUARE_OPEN | BOARD_SQUARE_ITEM | BOARD_SQUARE_FOLLOWER,
};

struct BOARDSQUARES {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> squares; // width x height bytes, row by row: BOARD_SQUARE_* bits

    // Whether (x, y) lies on the board and has the bits; a board without the table has none.
    bool Is(uint32_t x, uint32_t y, uint8_t bits) const;
    bool IsLot(uint32_t x, uint32_t y) const { return Is(x, y, BOARD_SQUARE_LOT); }
    bool IsOpen(uint32_t x, uint32_t y) const { return Is(x, y, BOARD_SQUARE_OPEN); }
    bool IsItemSquare(uint32_t x, uint32_t y) const { return Is(x, y, BOARD_SQUARE_ITEM); }
    bool TakesFollower(uint32_t x, uint32_t y) const { return Is(x, y, BOARD_SQUARE_FOLLOWER); }
};

// A square is a lot when its top cell has a land price: the only squares that buying, the free
// lot event and the debug rewrite give to a player. Open and item squares are those the board's
// own queries name so (BOARDMAP::GetOpenSquare, BOARDMAP::IsItemSquare), the followers' squares
// follow from the open ones and the site-3 point; none of them changes in a game. 1 with the size
// and the table filled, 0 for a board without a grid.
int GetBoardSquares(const BOARDMAP& board, BOARDSQUARES* out);
