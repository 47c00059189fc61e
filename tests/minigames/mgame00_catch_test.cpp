// The catcher's catch and walk: both zones' edges and the catch band, one item a frame, a hit
// catcher stunned until its animation ends, a turn or a catch cut short or carried on, the walls,
// left and right together, and the game's object list in ascending signed keys.
#include <gtest/gtest.h>

#include "tests/minigames/mgame00_fixture.h"

namespace {
// Drives a catcher frame by frame with hand-placed items, then reads back its points, state,
// position and animation pointer. The fixture's Steps advances the animations after each frame,
// while a bare Step leaves them where they are, so tests that wait for a turn or a hit to end go
// through Steps or UntilStanding. Each row handed to Step has MG00_ITEMS slots, and the unfilled
// ones are null. Catchers and items share the fixture's one object list, whose order the last test
// reads.
class MGame00Catch : public MGame00Test {};

// Seat 0 stands at x 100, y 196: facing left it catches centres x 176..224, facing right
// 124..168, and y 242..262 either way. An item's centre is its top-left + 28.
TEST_F(MGame00Catch, TheZoneOfTheFacingAndTheBandCatchWithTheirEdges) {
    // Relative to the catcher's x the left zone is x + 76 to x + 124 and the right one x + 24 to x
    // + 68. The rows with centre 150 facing left and 200 facing right show that the other facing's
    // zone does not count.
    const struct {
        bool right;
        int32_t cx, cy;
        bool caught;
    } cases[] = {
        {false, 176, 250, true},  {false, 175, 250, false}, {false, 224, 250, true},
        {false, 225, 250, false}, {false, 200, 242, true},  {false, 200, 241, false},
        {false, 200, 262, true},  {false, 200, 263, false}, {false, 150, 250, false},
        {true, 124, 250, true},   {true, 123, 250, false},  {true, 168, 250, true},
        {true, 169, 250, false},  {true, 200, 250, false},  {true, 150, 244, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right " : "left ") << c.cx << "," << c.cy);
        MG00CATCHER* catcher = NewCatcher(0);
        if (c.right) {
            // One frame of Right starts the turn and leaves x at 100. The turn then ends without
            // input, since Right held after it would walk and shift the zone.
            Steps(catcher, PAD_RIGHT, 1);
            ASSERT_GT(UntilStanding(catcher), 0);
            ASSERT_EQ(catcher->GetFacing(), MG00_FACING_RIGHT);
        }
        MG00ITEM* row[MG00_ITEMS] = {NewItem(0, c.cx - 28, c.cy - 28, MG00_ITEM_GOOD)};
        catcher->Step(0, row);
        EXPECT_EQ(catcher->GetPoints(), c.caught ? 1 : 0);
        EXPECT_EQ(catcher->GetState(), c.caught ? MG00_CATCHING : MG00_STANDING);
        EXPECT_EQ(row[0]->GetY() == MG00_ITEM_START_Y, c.caught) << "a caught item starts again";
        // The next case needs a new catcher, at x 100, facing left and without points.
        catchers.clear();
        items.clear();
    }
}

TEST_F(MGame00Catch, AnItemFallingToY216IsCaughtThatFrame) {
    MG00CATCHER* catcher = NewCatcher(0);
    // Centre x is 200. At y 216 the centre is 244, inside the band, while one step earlier, at
    // 210, it is 238 and still above 242.
    MG00ITEM* item = NewItem(0, 172, MG00_ITEM_START_Y, MG00_ITEM_GOOD);
    item->SetCounter(0);
    MG00ITEM* row[MG00_ITEMS] = {item};
    int frames = 0;
    while (catcher->GetPoints() == 0 && frames < 100) {
        item->Update();
        if (item->GetState() == MG00_ITEM_FALLING) {
            EXPECT_LE(item->GetY(), 216);
        }
        catcher->Step(0, row);
        ++frames;
    }
    EXPECT_EQ(catcher->GetPoints(), 1);
    EXPECT_EQ(frames, 1 + 46) << "one frame of waiting, then 46 of 6 pixels from -60 to 216";
}

TEST_F(MGame00Catch, OneItemIsCaughtAFrame) {
    MG00CATCHER* catcher = NewCatcher(0);
    // Centres 200 and 188 at y 250 both lie in the left zone, so the lower slot of the row decides
    // which goes first.
    MG00ITEM* row[MG00_ITEMS] = {NewItem(0, 172, 222, MG00_ITEM_GOOD),
                                 NewItem(1, 160, 222, MG00_ITEM_GOOD)};
    catcher->Step(0, row);
    EXPECT_EQ(catcher->GetPoints(), 1);
    EXPECT_EQ(row[0]->GetY(), MG00_ITEM_START_Y);
    EXPECT_EQ(row[1]->GetY(), 222) << "left for the next frame";
    catcher->Step(0, row);
    EXPECT_EQ(catcher->GetPoints(), 2);
}

TEST_F(MGame00Catch, AHitCatcherNeitherCatchesNorMovesUntilItsAnimationEnds) {
    MG00CATCHER* catcher = NewCatcher(0);
    Steps(catcher, PAD_LEFT, 2);
    ASSERT_EQ(catcher->GetState(), MG00_WALKING);
    MG00ITEM* bomb[MG00_ITEMS] = {NewItem(0, 166, 222, MG00_ITEM_BAD)};
    catcher->Step(PAD_LEFT, bomb);
    ASSERT_EQ(catcher->GetState(), MG00_HIT);
    EXPECT_EQ(catcher->GetPoints(), 0);
    const int32_t x = catcher->GetX();
    int frames = 0;
    // The checks inside also run for the frame on which the hit ends, so that frame too must give
    // neither a catch nor a step.
    while (catcher->GetState() == MG00_HIT && frames < 600) {
        // The coin's centre is x + 100, the middle of the left zone, so a catcher that was not hit
        // would take it.
        MG00ITEM* coin[MG00_ITEMS] = {NewItem(1, x + 72, 222, MG00_ITEM_GOOD)};
        Steps(catcher, PAD_LEFT, 1, coin);
        EXPECT_EQ(catcher->GetPoints(), 0);
        ++frames;
    }
    EXPECT_EQ(catcher->GetState(), MG00_STANDING);
    EXPECT_EQ(catcher->GetX(), x) << "no step while hit";
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, 40) << "the sample hit ends by itself";
}

TEST_F(MGame00Catch, ATurnIsCutShortByACatchAndACatchCarriesOn) {
    MG00CATCHER* catcher = NewCatcher(0);
    Steps(catcher, PAD_RIGHT, 1);
    ASSERT_EQ(catcher->GetState(), MG00_TURNING);
    // Centre 146 lies in the right zone but not in the left one, so the new facing counts from the
    // start of the turn.
    MG00ITEM* row[MG00_ITEMS] = {NewItem(0, 118, 222, MG00_ITEM_GOOD)};
    Steps(catcher, 0, 1, row);
    EXPECT_EQ(catcher->GetState(), MG00_CATCHING) << "a turning catcher catches";
    ANIMSEQ* catching = catcher->GetAnimation();
    Steps(catcher, 0, 3);
    row[0]->SetKind(MG00_ITEM_GOOD); // the reset drew a new kind
    row[0]->Place(118, 222);
    Steps(catcher, 0, 1, row);
    EXPECT_EQ(catcher->GetPoints(), 2);
    EXPECT_EQ(catcher->GetAnimation(), catching) << "the catch goes on, not restarted";
}

TEST_F(MGame00Catch, WallsStopTheWalkAt4And538) {
    MG00CATCHER* catcher = NewCatcher(0);
    Steps(catcher, PAD_LEFT, 100);
    EXPECT_EQ(catcher->GetX(), 4);
    // Right from a left-facing stand turns first, so the turn is finished before the walk to the
    // far wall.
    Steps(catcher, PAD_RIGHT, 1);
    ASSERT_GT(UntilStanding(catcher), 0);
    Steps(catcher, PAD_RIGHT, 200);
    EXPECT_EQ(catcher->GetX(), 538);
}

TEST_F(MGame00Catch, LeftAndRightTogetherGiveNeither) {
    MG00CATCHER* catcher = NewCatcher(0);
    Steps(catcher, PAD_LEFT | PAD_RIGHT, 5);
    EXPECT_EQ(catcher->GetState(), MG00_STANDING);
    Steps(catcher, PAD_LEFT, 2);
    const int32_t x = catcher->GetX();
    ANIMSEQ* walk = catcher->GetAnimation();
    // Both keys stop the steps but not the walk itself: state and animation stay, x does not
    // change.
    Steps(catcher, PAD_LEFT | PAD_RIGHT, 5);
    EXPECT_EQ(catcher->GetState(), MG00_WALKING);
    EXPECT_EQ(catcher->GetAnimation(), walk);
    EXPECT_EQ(catcher->GetX(), x);
}

TEST_F(MGame00Catch, DepthKeysStayAscendingAndCompareSigned) {
    // An item's key is its index and a catcher's is 10 plus its seat. They are made in the order
    // 11, 7, 10, 0, so the sorting has work to do.
    MG00CATCHER* seat1 = NewCatcher(1);
    NewItem(7, 0, 0, MG00_ITEM_GOOD);
    NewCatcher(0);
    NewItem(0, 0, 0, MG00_ITEM_GOOD);
    Steps(seat1, PAD_RIGHT, 1); // a new animation goes back in its place
    ANIMSEQ below;
    // Compared unsigned, this key would be 4294967291 and land last instead of first.
    below.SetDepthKey((uint32_t)-5);
    objects.InsertSorted(&below, MG00CATCHER::CompareDepth, nullptr);
    std::vector<int32_t> keys;
    for (NODEOBJ* n = objects.First(); n; n = objects.Next())
        keys.push_back((int32_t) static_cast<ANIMSEQ*>(n)->GetDepthKey());
    EXPECT_EQ(keys, (std::vector<int32_t>{-5, 0, 7, 10, 11}));
    objects.Remove(&below);
}
} // namespace
