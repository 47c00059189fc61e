// The board's square queries on small grids: the top-layer rule for open squares, the ways on
// from a square for each heading, the side a lot faces, the lot beside a road, building codes,
// overlays and visit maps.
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {
class BoardQueriesTest : public BoardTest {
protected:
    // A 16 x 16 grid of closed squares with the listed squares open.
    BOARDMAP* Roads(const std::vector<std::pair<uint32_t, uint32_t>>& open) {
        // The flags are assigned, not or-ed in, so an opened square keeps none of the flags
        // PlainGrid gave it. Each call loads a whole new grid, which leaves no road over from the
        // case before.
        MAPWGRID grid = PlainGrid(16, 16);
        for (const auto& sq : open)
            grid.At(sq.first, sq.second, 0).flags = CELL_WALKWAY;
        return Load(grid, PlainHeader(16, 16));
    }
    // Both ends are included: Column(5, 0, 15) gives 16 squares, the full height of a Roads grid.
    static std::vector<std::pair<uint32_t, uint32_t>> Column(uint32_t x, uint32_t y0, uint32_t y1) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (uint32_t y = y0; y <= y1; ++y)
            out.push_back({x, y});
        return out;
    }
    static std::vector<std::pair<uint32_t, uint32_t>> Row(uint32_t y, uint32_t x0, uint32_t x1) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (uint32_t x = x0; x <= x1; ++x)
            out.push_back({x, y});
        return out;
    }
};

// The first field of a ground cell names the layer that decides for its square. With 1 there, the
// deck is asked although the call passes layer 0, so (1, 1) is open over blocked ground and takes
// its price of 250 from the deck, while (2, 1) is closed over open ground.
TEST_F(BoardQueriesTest, ASquareIsOpenByTheCellItsGroundCellNames) {
    MAPWGRID grid = PlainGrid(4, 4, 2);
    grid.At(1, 1, 0) = {1, 0, CELL_BLOCKED, 0, 0, 0}; // ground blocked, deck open
    grid.At(1, 1, 1) = {0, 0, CELL_WALKWAY, 0, 250, 0};
    grid.At(2, 1, 0) = {1, 0, CELL_WALKWAY, 0, 0, 0}; // ground open, deck blocked
    grid.At(2, 1, 1) = {0, 0, CELL_WALKWAY | CELL_BLOCKED, 0, 0, 0};
    grid.At(3, 3, 0) = {0, 12, CELL_KIND_BUILDING, 0, 0, 0};
    grid.At(2, 3, 0) = {0, 12, CELL_KIND_ANIMATED, 0, 0, 0};
    // gtest allows one stdout capture at a time, so it is ended right after Load and the captured
    // text dropped.
    testing::internal::CaptureStdout();
    Load(grid, PlainHeader(4, 4));
    testing::internal::GetCapturedStdout();
    EXPECT_NE(board->GetOpenSquare(1, 1, 0), nullptr);
    EXPECT_EQ(board->GetLandPrice(1, 1), 250);
    EXPECT_EQ(board->GetOpenSquare(2, 1, 0), nullptr);
    EXPECT_EQ(board->GetOpenSquare(4, 1, 0), nullptr);
    EXPECT_EQ(board->GetSquareCode(3, 3), 12);
    // The animated cell holds code 12 as well, yet it answers -1, just like a square off the grid.
    EXPECT_EQ(board->GetSquareCode(2, 3), -1);
    EXPECT_EQ(board->GetSquareCode(9, 9), -1);
    board->SetOverlay(1, 1, 0, 2);
    EXPECT_EQ(board->GetLayerCell(1, 1, 0)->flags, CELL_BLOCKED | 2 << CELL_OVERLAY_SHIFT);
    board->SetOverlay(1, 1, 1, 13); // only the low three bits
    // 13 is binary 1101, and its low three bits leave 5.
    EXPECT_EQ(board->GetLayerCell(1, 1, 1)->flags & CELL_OVERLAY_MASK, 5 << CELL_OVERLAY_SHIFT);
    // A cleared overlay has all its bits set rather than zero, and the deck keeps its 5 because
    // the clearing reaches only the ground layer here.
    board->ClearOverlays();
    EXPECT_EQ(board->GetLayerCell(1, 1, 0)->flags & CELL_OVERLAY_MASK, CELL_OVERLAY_MASK);
    EXPECT_EQ(board->GetLayerCell(1, 1, 1)->flags & CELL_OVERLAY_MASK, 5 << CELL_OVERLAY_SHIFT);
}

// The mask has one bit, 1u << heading, for each way on, and the way back is left out. Straight on
// needs one open square, a side way two. In the two lanes (6, 10) is open but (7, 10) is closed,
// so the neighbouring lane is no turn and the mask is 1; the crossing opens both sides and gives
// 13, bits 0, 2 and 3. The jumped dead end passes over closed (11, 3) because (12, 3) is open.
TEST_F(BoardQueriesTest, TheWaysOnTakeASideWayOnlyWhereTheRoadGoesOnForTwoSquares) {
    struct EXITCASE {
        const char* road;
        std::vector<std::pair<uint32_t, uint32_t>> open;
        uint32_t heading, x, y, mask;
    };
    // The first list is taken by value, so twoLanes stays as it is for the later cases.
    auto both = [](std::vector<std::pair<uint32_t, uint32_t>> a,
                   const std::vector<std::pair<uint32_t, uint32_t>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto twoLanes = both(Column(5, 0, 15), Column(6, 0, 15));
    const EXITCASE cases[] = {
        {"two lanes", twoLanes, DIR_UP, 5, 10, 1},
        {"a crossing", both(twoLanes, both(Row(10, 0, 15), Row(11, 0, 15))), DIR_UP, 5, 10, 13},
        {"a dead end jumped", {{10, 3}, {12, 3}}, DIR_RIGHT, 10, 3, 8},
        {"a dead end", {{10, 3}}, DIR_RIGHT, 10, 3, 0},
        {"no heading", twoLanes, DIR_NONE, 5, 10, 0},
        {"a corner", both(Column(3, 5, 9), Row(9, 3, 8)), DIR_DOWN, 3, 9, 1u << DIR_RIGHT},
        {"a short side way", both(Column(3, 0, 9), {{4, 5}}), DIR_DOWN, 3, 5, 1u << DIR_DOWN},
        {"before a tee", both(Column(3, 0, 5), Row(6, 0, 8)), DIR_DOWN, 3, 5, 1u << DIR_DOWN},
        {"a tee", both(Column(3, 0, 6), Row(6, 0, 8)), DIR_DOWN, 3, 6,
         1u << DIR_LEFT | 1u << DIR_RIGHT},
    };
    for (const EXITCASE& c : cases) {
        Roads(c.open);
        EXPECT_EQ(board->GetExits(c.heading, c.x, c.y), c.mask) << c.road;
    }
}

TEST_F(BoardQueriesTest, ALotFacesTheRoadBesideIt) {
    struct FACECASE {
        std::vector<std::pair<uint32_t, uint32_t>> open;
        uint32_t x, y, facing;
    };
    // The lot itself stays closed in these cases; the answer is the side its road lies on. With
    // roads both above and below, up wins.
    const FACECASE cases[] = {
        {{{6, 5}}, 5, 5, DIR_RIGHT},
        {{{5, 4}, {5, 6}}, 5, 5, DIR_UP},   // closed runs: vertical 0, horizontal many
        {{{5, 4}, {4, 5}}, 5, 5, DIR_LEFT}, // equal runs keep the horizontal bits
        {{}, 5, 5, DIR_NONE},
        {{{1, 0}}, 20, 0, DIR_NONE}, // outside
    };
    for (const FACECASE& c : cases) {
        Roads(c.open);
        EXPECT_EQ(board->PickDirection(c.x, c.y), c.facing) << c.x << "," << c.y;
    }
}

TEST_F(BoardQueriesTest, TheLotBesideARoadSquareIsTheFirstThatCounts) {
    MAPWGRID grid = PlainGrid(8, 8);
    grid.At(4, 4, 0).flags = CELL_WALKWAY;
    grid.At(4, 3, 0).flags = CELL_WALKWAY; // up: a road, skipped
    grid.At(3, 4, 0).price = 200;      // left: a lot
    Load(grid, PlainHeader(8, 8));
    uint32_t x = 99, y = 99;
    // Below is tried before left: (4, 5) and (3, 4) are both no road, and (4, 5) is returned.
    ASSERT_EQ(board->FindAdjacentLot(4, 4, &x, &y, 1), 1);
    EXPECT_EQ(x, 4u) << "any: the first square that is no road, below";
    EXPECT_EQ(y, 5u);
    ASSERT_EQ(board->FindAdjacentLot(4, 4, &x, &y, 0), 1);
    EXPECT_EQ(x, 3u);
    EXPECT_EQ(y, 4u);
    // With last argument 0 a square needs a price or a structure to count. The structure makes (4,
    // 5) count, and it now comes ahead of the priced lot on the left.
    board->GetLot(4, 5)->development = 2;
    ASSERT_EQ(board->FindAdjacentLot(4, 4, &x, &y, 0), 1);
    EXPECT_EQ(y, 5u) << "a structure on the lot counts";
    EXPECT_EQ(board->FindAdjacentLot(0, 0, &x, &y, 0), 0);
    EXPECT_EQ(board->FindAdjacentLot(8, 0, &x, &y, 1), 0);

    uint8_t* visits = board->NewVisitMap();
    EXPECT_EQ(board->IsUnvisited(visits, 3, 5), 1);
    board->MarkVisited(visits, 3, 5);
    // The map is indexed x first: (3, 5) is byte 29 and (5, 3) is byte 43, so swapped coordinates
    // would show.
    EXPECT_EQ(visits[3 * 8 + 5], 255);
    EXPECT_EQ(board->IsUnvisited(visits, 3, 5), 0);
    EXPECT_EQ(board->IsUnvisited(visits, 5, 3), 1);
    MemFree(visits);
}
} // namespace
