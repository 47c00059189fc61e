// The tile wipe: a tile a step, the end marker once when the cover or the uncover completes,
// the uncover walking the same order backwards, the grid's positions, and a wipe without its
// tile picture that still runs its course.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "minigames/mg_transition.h"
#include "minigames/tile_order.h"
#include "tests/minigames/minigame_pack_fixture.h"

namespace {
class MgTransitionTest : public MiniGamePackTest {};

// Steps the wipe n times; the number of steps that raised a marker, each taken at once.
int Steps(MGTRANSITION* wipe, int n) {
    int markers = 0;
    for (int i = 0; i < n; ++i) {
        wipe->Advance();
        if (wipe->HasMarker()) {
            EXPECT_EQ(wipe->TakeMarker(), (uint32_t)ANIM_MARKER_END);
            ++markers;
        }
    }
    return markers;
}

TEST_F(MgTransitionTest, CoverRaisesItsMarkerOnceOnTheLastTileAndUncoverGoesBackwards) {
    MGTRANSITION wipe(MGT_COVER, TILEORDER_SPIRAL, 0, g_Backdrop1);
    EXPECT_EQ(wipe.GetShown(), 0);
    EXPECT_EQ(Steps(&wipe, 44), 0);
    EXPECT_EQ(wipe.GetShown(), 44);
    EXPECT_EQ(Steps(&wipe, 1), 1) << "the 45th tile";
    EXPECT_EQ(Steps(&wipe, 2), 0) << "advanced on, it stays covered without a second marker";
    EXPECT_EQ(wipe.GetShown(), 45);

    wipe.SetMode(MGT_UNCOVER);
    EXPECT_EQ(wipe.GetShown(), 45) << "the uncover starts from the covered screen";
    EXPECT_EQ(Steps(&wipe, 1), 0);
    // The tile that came last is the first to go: the spiral's last tile, 32, lies at
    // (158 * 2 - 59 * 0, 63 * 6 - 79) = (316, 299); the one before it, 27, at (257, 236).
    FillPicture(g_Backdrop1, 0);
    wipe.BuildFrame(1);
    EXPECT_EQ(At(g_Backdrop1, 317, 300), 0);
    EXPECT_EQ(At(g_Backdrop1, 258, 237), FixtureColour(11)) << "choice 0 is picture 11";
    EXPECT_EQ(Steps(&wipe, 43), 0);
    EXPECT_EQ(Steps(&wipe, 1), 1) << "the last tile went";
    EXPECT_EQ(Steps(&wipe, 3), 0);
    EXPECT_EQ(wipe.GetShown(), 0);
    FillPicture(g_Backdrop1, 0);
    wipe.BuildFrame(1);
    EXPECT_EQ(At(g_Backdrop1, 258, 237), 0) << "nothing drawn with no tile shown";
}

TEST_F(MgTransitionTest, TilesLieOnTheStaggeredGrid) {
    struct CASE {
        int tile, x, y;
    };
    const CASE cases[] = {{0, 0, -79},    {4, 632, -79}, {5, -59, -16},  {9, 573, -16},
                          {11, 158, 47},  {16, 99, 110}, {23, 474, 173}, {31, 158, 299},
                          {38, 415, 362}, {40, 0, 425},  {44, 632, 425}};
    MGTRANSITION wipe(MGT_COVER, TILEORDER_ROWS, 1, g_Backdrop1);
    Steps(&wipe, 45);
    wipe.BuildFrame(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tile);
        int32_t x, y;
        MGTRANSITION::TilePosition(c.tile, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        if (x >= 0 && y >= 0) {
            EXPECT_EQ(At(g_Backdrop1, x + 1, y + 1), FixtureColour(10));
        }
    }
}

TEST_F(MgTransitionTest, TheMadeWipePicksEveryPatternAndBothTiles) {
    SeedRandom(3);
    std::set<int32_t> patterns, tiles;
    for (int i = 0; i < 60; ++i) {
        MGTRANSITION wipe(g_Backdrop1, MGT_COVER);
        patterns.insert(wipe.GetPattern());
        tiles.insert(wipe.GetTileChoice());
        EXPECT_EQ(wipe.GetShown(), 0);
    }
    EXPECT_EQ(patterns, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tiles, (std::set<int32_t>{0, 1}));
}

TEST_F(MgTransitionTest, AWipeWithoutItsTileDrawsNothingAndStillEnds) {
    WritePacks({{11, BYTES{1, 2, 3}}});
    MGTRANSITION wipe(MGT_COVER, TILEORDER_ROWS, 0, g_Backdrop1);
    EXPECT_EQ(wipe.GetTile(), nullptr);
    EXPECT_EQ(Steps(&wipe, 45), 1);
    FillPicture(g_Backdrop1, 0);
    EXPECT_EQ(wipe.BuildFrame(1), 0);
    EXPECT_EQ(At(g_Backdrop1, 159, 48), 0);
}
} // namespace
