// The warps on a grid of roads with special and occupied squares among the plain ones: where the
// random warp lands, its give-up on a board with nowhere to go, and the send to site 3.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/players/walk_fixture.h"

namespace {
class PlayerWarpsTest : public WalkTest {
protected:
    // Roads along rows and columns 4, 12 and 20; every third road square special, every fifth
    // one taken by an object.
    void LoadRoads() {
        MAPWGRID grid = PlainGrid(24, 24);
        for (uint32_t i = 1; i <= 22; ++i)
            for (uint32_t line : {4u, 12u, 20u}) {
                grid.At(i, line, 0).flags = CELL_WALKWAY;
                grid.At(line, i, 0).flags = CELL_WALKWAY;
            }
        for (uint32_t y = 0; y < 24; ++y)
            for (uint32_t x = 0; x < 24; ++x)
                if ((x + y) % 3 == 0) grid.At(x, y, 0).squareKind = SQUARE_BONUS;
        MAPWHEADER header = PlainHeader(24, 24);
        header.regions[0] = {0, 12, 0, 36, 12, 0};
        header.regions[1] = {22, 22, 0, 23, 23, 0};
        header.site3 = {20, 4, DIR_LEFT};
        LoadBoard(grid, header);
        for (uint32_t y = 0; y < 24; ++y)
            for (uint32_t x = 0; x < 24; ++x)
                if ((x * 7 + y) % 5 == 0) board->GetSquareSlots(x, y)->occupants[0] = &taken;
    }
    void TearDown() override {
        for (uint32_t y = 0; y < 24 && board; ++y)
            for (uint32_t x = 0; x < 24; ++x)
                if (SQUARESLOTS* s = board->GetSquareSlots(x, y)) s->occupants[0] = nullptr;
        WalkTest::TearDown();
    }
    int taken = 0;
};

TEST_F(PlayerWarpsTest, TheWarpLandsOnAFarPlainFreeRoadSquare) {
    LoadRoads();
    WALKPLAYER* p = Place(12, 12, DIR_RIGHT);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        float from[2];
        p->GetPosition(from);
        p->WarpToRandomSquare();
        float to[2];
        p->GetPosition(to);
        const int32_t x = (int32_t)to[0], y = (int32_t)to[1];
        const float dx = to[0] - from[0], dy = to[1] - from[1];
        EXPECT_GE(dx * dx + dy * dy, 20.0f) << seed;
        ASSERT_NE(board->GetOpenSquare(x, y, 0), nullptr) << seed;
        EXPECT_EQ(board->GetOpenSquare(x, y, 0)->squareKind, SQUARE_PLAIN) << seed;
        EXPECT_EQ(board->GetSquareSlots(x, y)->occupants[0], nullptr) << seed;
        EXPECT_TRUE(x + y > 12 && x + y < 48 && x - y > -12 && x - y < 24) << seed;
        EXPECT_TRUE(x < 22 && y < 22 && x > 0 && y > 0) << seed << ": off the site areas' lines";
        // It faces along a road through the square.
        int32_t ax = x + (p->GetFacing() == DIR_RIGHT) - (p->GetFacing() == DIR_LEFT);
        int32_t ay = y + (p->GetFacing() == DIR_DOWN) - (p->GetFacing() == DIR_UP);
        EXPECT_NE(board->GetOpenSquare(ax, ay, 0), nullptr) << seed;
        EXPECT_EQ(board->GetSquareSlots(x, y)->players[0], p) << seed;
        EXPECT_EQ(board->GetSquareSlots((uint32_t)from[0], (uint32_t)from[1])->players[0], nullptr);
        EXPECT_TRUE(p->GetFlags() & PF_AUTO_IDLE);
    }
}

TEST_F(PlayerWarpsTest, WithNowhereToGoThePlayerStays) {
    MAPWGRID grid = PlainGrid(24, 24);
    for (uint32_t x = 10; x <= 13; ++x)
        grid.At(x, 12, 0).flags = CELL_WALKWAY;
    MAPWHEADER header = PlainHeader(24, 24);
    header.regions[0] = {0, 12, 0, 36, 12, 0};
    LoadBoard(grid, header);
    WALKPLAYER* p = Place(12, 12, DIR_RIGHT);
    const uint32_t flags = p->GetFlags();
    testing::internal::CaptureStderr();
    p->WarpToRandomSquare();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("10000 draws"), std::string::npos);
    float at[2];
    p->GetPosition(at);
    EXPECT_EQ(at[0], 12.0f);
    EXPECT_EQ(at[1], 12.0f);
    EXPECT_EQ(p->GetFlags(), flags);
    EXPECT_EQ(board->GetSquareSlots(12, 12)->players[0], p);
}

// The fit behind the warp's square is tried with the heading before the warp; facing the other
// way on a road that ends two squares on, the followers that find no free square behind their
// leader stand on its square, and none is left behind where the player stood.
TEST_F(PlayerWarpsTest, FollowersWithoutRoomStandOnTheirLeadersSquare) {
    MAPWGRID grid = PlainGrid(24, 24);
    for (uint32_t x = 10; x <= 15; ++x)
        grid.At(x, 8, 0).flags = CELL_WALKWAY;
    for (uint32_t x = 9; x <= 13; ++x)
        grid.At(x, 20, 0).flags = CELL_WALKWAY;
    MAPWHEADER header = PlainHeader(24, 24);
    header.regions[0] = {0, 12, 0, 36, 12, 0};
    LoadBoard(grid, header);
    const uint32_t ids[4] = {WALK_ANIM_NORMAL, WALK_ANIM_NORMAL, WALK_ANIM_NORMAL,
                             WALK_ANIM_NORMAL};
    int turned = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        WALKPLAYER* p = Place(13, 20, DIR_RIGHT);
        MAPWALKER* chain[4] = {p->GetWalker()};
        for (int i = 1; i < 4; ++i) {
            chain[i] = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
            const int32_t at[2] = {13 - i, 20};
            chain[i]->SetSquare(at);
            chain[i]->SetFacing(DIR_RIGHT);
            chain[i - 1]->SetFollower(chain[i]);
        }
        SeedRandom(seed);
        p->WarpToRandomSquare();
        turned += p->GetFacing() == DIR_LEFT;
        for (int i = 1; i < 4; ++i) {
            int32_t at[2], ahead[2];
            chain[i]->GetSquare(at);
            chain[i - 1]->GetSquare(ahead);
            EXPECT_EQ(at[1], 8) << "follower " << i;
            EXPECT_LE(std::abs(at[0] - ahead[0]), 1) << "follower " << i;
        }
        for (int i = 3; i > 0; --i)
            delete chain[i];
        Drop(p);
    }
    EXPECT_GT(turned, 0) << "no warp faced away from the fit's heading";
}

TEST_F(PlayerWarpsTest, SiteThreeTakesThePlayerInWithItsFacing) {
    const struct {
        uint32_t x, y, facing, expectX, expectFacing;
    } cases[] = {
        {20, 4, DIR_LEFT, 20, DIR_LEFT},
        {12, 4, 7, 12, DIR_UP},        // a third word above 3 keeps the figure's facing
        {30, 4, DIR_LEFT, 12, DIR_UP}, // off the board: the player stays
    };
    for (const auto& c : cases) {
        MAPWGRID grid = PlainGrid(24, 24);
        for (uint32_t i = 1; i <= 22; ++i)
            grid.At(i, 4, 0).flags = grid.At(12, i, 0).flags = CELL_WALKWAY;
        MAPWHEADER header = PlainHeader(24, 24);
        header.site3 = {c.x, c.y, c.facing};
        DropAll();
        LoadBoard(grid, header);
        WALKPLAYER* p = Place(12, 12, DIR_UP);
        testing::internal::CaptureStderr();
        p->SendToSite3();
        bool stayed =
            testing::internal::GetCapturedStderr().find("not on the board") != std::string::npos;
        EXPECT_EQ(stayed, c.x >= 24) << c.x;
        float at[2];
        p->GetPosition(at);
        EXPECT_EQ(at[0], (float)c.expectX) << c.x;
        EXPECT_EQ(p->GetFacing(), c.expectFacing) << c.x;
        EXPECT_EQ((p->GetFlags() & PF_IN_SITE3) != 0, !stayed) << c.x;
        EXPECT_EQ(board->GetSquareSlots((uint32_t)at[0], (uint32_t)at[1])->players[0], p);
    }
}
} // namespace
