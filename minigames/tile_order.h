// The orders in which the tiles of a grid come and go: by rows, serpentine, random, spiral,
// anti-diagonals or checkerboard; the tile wipe and the results background use them.
#pragma once
#include <cstdint>

enum : int32_t {
    TILEORDER_ROWS = 0, // and any value other than 1..5
    TILEORDER_SERPENTINE = 1,
    TILEORDER_RANDOM = 2,
    TILEORDER_SPIRAL = 3,
    TILEORDER_DIAGONAL = 4,
    TILEORDER_CHECKER = 5,
    TILEORDER_PATTERNS = 6,
};

// Writes the width x height cell indexes (row x width + column) in the pattern's order; every
// cell comes exactly once. The grid must hold at most 256 cells.
void BuildTileOrder(uint8_t* order, int width, int height, int32_t pattern);
