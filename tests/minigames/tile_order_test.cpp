// The tile orders: the listed orders of the wipe's 5 x 9 grid, and every pattern a permutation
// of both grids in use (5 x 9 and the results' 13 x 7), unknown patterns in row order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/random.h"
#include "minigames/tile_order.h"

namespace {
// The 0xEE fill (238) lies above the highest cell of either grid, 44 or 90, so a byte that
// BuildTileOrder leaves unwritten shows up as a wrong cell.
std::vector<int> Order(int w, int h, int32_t pattern) {
    std::vector<uint8_t> bytes((size_t)(w * h), 0xEE);
    BuildTileOrder(bytes.data(), w, h, pattern);
    return std::vector<int>(bytes.begin(), bytes.end());
}

// Both ends are included and the sign of the step picks the comparison: Range(9, 5, -1) gives 9,
// 8, 7, 6, 5. The step must not be 0, or the loop may never end.
std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> v;
    for (int i = from; step > 0 ? i <= to : i >= to; i += step)
        v.push_back(i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(TileOrder, TheWipeGridGivesTheListedOrders) {
    struct CASE {
        int32_t pattern;
        std::vector<int> order;
    };
    // A cell's number is row * 5 + column, so 7 is row 1, column 2. The diagonals run down to the
    // left in steps of 4, as in 3, 7, 11, 15.
    const CASE cases[] = {
        {TILEORDER_ROWS, Range(0, 44)},
        {TILEORDER_SERPENTINE,
         Join({Range(0, 4), Range(9, 5, -1), Range(10, 14), Range(19, 15, -1), Range(20, 24),
               Range(29, 25, -1), Range(30, 34), Range(39, 35, -1), Range(40, 44)})},
        {TILEORDER_SPIRAL,
         {0, 1, 2, 3, 4,  9,  14, 19, 24, 29, 34, 39, 44, 43, 42, 41, 40, 35, 30, 25, 20, 15, 10,
          5, 6, 7, 8, 13, 18, 23, 28, 33, 38, 37, 36, 31, 26, 21, 16, 11, 12, 17, 22, 27, 32}},
        {TILEORDER_DIAGONAL, {0,  1,  5,  2,  6,  10, 3,  7,  11, 15, 4,  8,  12, 16, 20,
                              9,  13, 17, 21, 25, 14, 18, 22, 26, 30, 19, 23, 27, 31, 35,
                              24, 28, 32, 36, 40, 29, 33, 37, 41, 34, 38, 42, 39, 43, 44}},
        {TILEORDER_CHECKER, Join({Range(0, 44, 2), Range(1, 43, 2)})},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Order(5, 9, c.pattern), c.order);
    }
}

TEST(TileOrder, EveryPatternTakesEachCellOnceOnBothGrids) {
    // A fixed seed keeps the shuffle, and so the check that it differs from row order, the same on
    // every run.
    SeedRandom(7);
    const int grids[2][2] = {{5, 9}, {13, 7}};
    // The bounds reach one value past each end of the valid patterns to cover the unknown ones.
    for (const auto& g : grids)
        for (int32_t pattern = -1; pattern <= TILEORDER_PATTERNS; ++pattern) {
            SCOPED_TRACE(::testing::Message() << g[0] << "x" << g[1] << " pattern " << pattern);
            std::vector<int> order = Order(g[0], g[1], pattern);
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            // Equality after sorting rules out repeated and missing cells together.
            EXPECT_EQ(sorted, Range(0, g[0] * g[1] - 1));
            const int n = g[0] * g[1];
            if (pattern < 0 || pattern >= TILEORDER_PATTERNS) {
                EXPECT_EQ(order, Range(0, n - 1)) << "unknown patterns go by rows";
            }
            // Both widths are odd, so even cell numbers alternate like a chessboard from row to
            // row; 13 x 7 takes 0 to 90, then 1 to 89.
            if (pattern == TILEORDER_CHECKER) {
                EXPECT_EQ(order, Join({Range(0, n - 1, 2), Range(1, n - 1, 2)}));
            }
            if (pattern == TILEORDER_RANDOM) {
                EXPECT_NE(order, Range(0, n - 1)) << "shuffled";
            }
        }
}
} // namespace
