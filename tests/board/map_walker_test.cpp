// Map walkers on a small board: half steps and speed, directions and headings that wait for the
// turn marker, turning round, followers' facings and squares, the shared step-callback slot,
// showing on the board or a screen layer, and the calls that would break a walker, refused.
#include <gtest/gtest.h>

#include "board/map_walker.h"
#include "tests/board/board_fixture.h"

namespace {
// Walking animations 4..7 (one per facing): eight frames, the turn marker on frame 2, the half
// step on frame 4; the end marker comes from the last frame.
std::vector<BYTES> WalkAnims() {
    std::vector<BYTES> out;
    for (int d = 0; d < 4; ++d) {
        ANIMWRITEENTRY a;
        a.frameCount = 8;
        a.imageIds = {(uint32_t)d};
        for (uint16_t f = 0; f < 8; ++f)
            a.records.push_back(AnimPart(f, 0, 32, 20));
        a.records.push_back(AnimMarker(2, ANIM_MARKER_TURN));
        a.records.push_back(AnimMarker(4, ANIM_MARKER_HALFSTEP));
        out.push_back(AnimWriteEntry(a));
    }
    out.push_back(BYTES(12, 0xFF)); // FIX_ANIMS + 4: an entry that cannot be read
    return out;
}

class MapWalkerTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MAPWGRID grid = PlainGrid(16, 16);
        // A road along column 5 and one along row 8, crossing at (5, 8).
        for (uint32_t i = 0; i < 16; ++i) {
            grid.At(5, i, 0).flags = CELL_WALKWAY;
            grid.At(i, 8, 0).flags = CELL_WALKWAY;
        }
        Load(grid, PlainHeader(16, 16));
        OpenAnimPacks({}, WalkAnims());
    }
    MAPWALKER* Walker(uint32_t x, uint32_t y, uint32_t facing) {
        const uint32_t ids[4] = {FIX_ANIMS, FIX_ANIMS + 1, FIX_ANIMS + 2, FIX_ANIMS + 3};
        MAPWALKER* w = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
        const int32_t sq[2] = {(int32_t)x, (int32_t)y};
        w->SetSquare(sq);
        w->SetFacing(facing);
        return w;
    }
    // Steps the board until the walker's chain has a marker; the marker, or -1 after 40 frames.
    static int32_t NextMarker(BOARDMAP* board, MAPWALKER* w, MAPWALKER** who) {
        for (int i = 0; i < 40; ++i) {
            board->Update(0);
            w->ApplyTurn();
            int32_t m = w->TakeMarker(who);
            if (m >= 0) return m;
        }
        return -1;
    }
    static uint32_t ObjSquare(MAPWALKER* w, int i) {
        uint32_t sq[3];
        w->GetCurrent()->GetSquare(sq);
        return sq[i];
    }
};

TEST_F(MapWalkerTest, HalfStepsMoveThePositionAndTheObjectOnlyOnWholeSquares) {
    MAPWALKER* w = Walker(3, 5, DIR_UP);
    w->SetSpeed(0.5f, 1);
    MAPWALKER* who = nullptr;
    ASSERT_EQ(NextMarker(board, w, &who), ANIM_MARKER_TURN);
    ASSERT_EQ(NextMarker(board, w, &who), ANIM_MARKER_HALFSTEP);
    EXPECT_EQ(who, w);
    w->Move(0);
    float p[2];
    w->GetPosition(p);
    EXPECT_EQ(p[1], 4.5f);
    EXPECT_EQ(ObjSquare(w, 1), 5u);
    int32_t x0, y0;
    w->GetCurrent()->GetPosition(&x0, &y0);
    ASSERT_EQ(NextMarker(board, w, &who), ANIM_MARKER_END);
    w->Move(1);
    w->GetPosition(p);
    EXPECT_EQ(p[1], 4.0f);
    EXPECT_EQ(ObjSquare(w, 1), 4u);
    int32_t x1, y1;
    w->GetCurrent()->GetPosition(&x1, &y1);
    EXPECT_EQ(x1 - x0, 40);
    EXPECT_EQ(y1 - y0, -20);

    const float half[2] = {3, 4.5f};
    w->SetPosition(half);
    w->SetSpeed(0.5f, 1);
    w->GetPosition(p);
    EXPECT_EQ(p[1], 4.5f) << "half squares are kept at speed 0.5";
    w->SetSpeed(1.0f, 1);
    w->GetPosition(p);
    EXPECT_EQ(p[1], 4.0f) << "and snapped at any other";
    delete w;
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
}

TEST_F(MapWalkerTest, DirectionsTieToTheVerticalAndAStoredHeadingWaitsForTheTurnMarker) {
    MAPWALKER* w = Walker(5, 5, DIR_DOWN);
    const struct {
        float x, y;
        uint32_t d;
    } cases[] = {
        {7, 7, DIR_DOWN}, {8, 3, DIR_RIGHT}, {3, 3, DIR_UP}, {2, 6, DIR_LEFT}, {5, 5, DIR_DOWN}};
    for (const auto& c : cases) {
        const float p[2] = {c.x, c.y};
        EXPECT_EQ(w->DirectionTo(p), c.d) << c.x << "," << c.y;
    }
    w->StoreHeading(DIR_RIGHT);
    EXPECT_EQ(w->GetMovingDirection(), (uint32_t)DIR_DOWN);
    board->Update(0); // frame 0
    board->Update(0); // frame 1
    EXPECT_EQ(w->ApplyTurn(), 0);
    EXPECT_EQ(w->GetCurrent(), w->GetFacingObject(DIR_DOWN));
    board->Update(0); // frame 2: the turn marker
    EXPECT_EQ(w->ApplyTurn(), 1);
    EXPECT_EQ(w->GetMovingDirection(), (uint32_t)DIR_RIGHT);
    EXPECT_EQ(w->GetCurrent(), w->GetFacingObject(DIR_RIGHT)) << "the right-facing animation";
    int32_t dx, dy;
    w->GetCurrent()->GetDrawOffset(&dx, &dy);
    EXPECT_EQ(dx, -10);
    EXPECT_EQ(dy, -5);
    EXPECT_EQ(w->GetCurrent()->GetFrame(), 2) << "on at the turn marker";
    // A heading equal to the moving direction changes nothing at the marker.
    MAPWALKER* who;
    while (w->TakeMarker(&who) >= 0) {
    }
    for (int i = 0; i < 8 && !(w->GetCurrent()->HasMarker() &&
                               w->GetCurrent()->PeekMarker() == ANIM_MARKER_TURN);
         ++i)
        board->Update(0);
    w->GetCurrent()->SetDrawOffset(0, 0);
    w->ApplyTurn();
    w->GetCurrent()->GetDrawOffset(&dx, &dy);
    EXPECT_EQ(dx, 0);
    delete w;
}

TEST_F(MapWalkerTest, TurningRoundSnapsAheadAndFollowersFaceTheirLeader) {
    MAPWALKER* w = Walker(5, 10, DIR_UP);
    w->TurnAround(1);
    float p[2];
    w->GetPosition(p);
    EXPECT_EQ(p[1], 9.0f) << "one step ahead first";
    EXPECT_EQ(w->GetFacing(), (uint32_t)DIR_DOWN);
    EXPECT_EQ(w->GetCurrent(), w->GetFacingObject(DIR_DOWN));
    EXPECT_EQ(w->GetCurrent()->GetFrame(), 2) << "at the turn marker";

    // The leader steps down from (5, 9) to (5, 10); the follower makes its own step first and
    // then faces the leader.
    MAPWALKER* f = Walker(5, 7, DIR_DOWN);
    ASSERT_EQ(w->SetFollower(f), 1);
    EXPECT_EQ(f->GetLeader(), w);
    EXPECT_EQ(w->GetPosition(p), 1) << "a follower is attached";
    const struct {
        float x, y;
        uint32_t moving, facing;
    } cases[] = {
        {5, 7, DIR_DOWN, DIR_DOWN},  {5, 9, DIR_DOWN, DIR_UP}, {3, 10, DIR_RIGHT, DIR_RIGHT},
        {7, 10, DIR_LEFT, DIR_LEFT}, {5, 13, DIR_UP, DIR_UP},
    };
    for (const auto& c : cases) {
        const float wp[2] = {5, 9}, fp[2] = {c.x, c.y};
        w->SetPosition(wp);
        w->SetFacing(DIR_DOWN);
        f->SetPosition(fp);
        f->SetFacing(c.moving);
        w->Move(1);
        EXPECT_EQ(f->GetFacing(), c.facing) << c.x << "," << c.y;
        EXPECT_EQ(f->GetCurrent()->GetFrame(), 7) << "its animation restarts at every step";
    }
    delete f;
    EXPECT_EQ(w->GetFollower(), nullptr) << "deleting a follower unlinks it";
    delete w;
}

TEST_F(MapWalkerTest, AFollowerSquareIsBehindOrBesideAndFree) {
    // Heading up at (5, 8), the crossing: behind is (5, 9); the sides are (4, 8) and (6, 8).
    MAPWALKER* w = Walker(5, 8, DIR_UP);
    float p[2];
    uint32_t facing = 9;
    ASSERT_EQ(w->FindFollowerSquare(p, &facing), 1);
    EXPECT_EQ(p[0], 5.0f);
    EXPECT_EQ(p[1], 9.0f);
    EXPECT_EQ(facing, (uint32_t)DIR_UP) << "the walker's own heading";
    // A tool standing behind: a side square, looking at the walker.
    int stand;
    board->GetSquareSlots(5, 9)->occupants[3] = &stand;
    ASSERT_EQ(w->FindFollowerSquare(p, &facing), 1);
    EXPECT_EQ(p[1], 8.0f);
    EXPECT_TRUE((p[0] == 4.0f && facing == DIR_RIGHT) || (p[0] == 6.0f && facing == DIR_LEFT));
    board->GetSquareSlots(4, 8)->occupants[0] = &stand;
    board->GetSquareSlots(6, 8)->occupants[7] = &stand;
    EXPECT_EQ(w->FindFollowerSquare(p, &facing), 0) << "behind and both sides taken";
    // On column 5 away from the crossing nothing lies beside the road.
    const int32_t sq[2] = {5, 3};
    w->SetSquare(sq);
    board->GetSquareSlots(5, 4)->occupants[0] = &stand;
    EXPECT_EQ(w->FindFollowerSquare(p, &facing), 0);
    delete w;
}

TEST_F(MapWalkerTest, TheStepCallbackSlotIsShared) {
    MAPWALKER* w = Walker(5, 5, DIR_DOWN);
    static int ends;
    ends = 0;
    w->SetCallback(
        [](MAPWALKER*, uint32_t code, uint32_t a, uint32_t, uintptr_t) {
            if (code == MAPWALKER_CB_ANIM_END && a == 2) ++ends;
        },
        0);
    w->SetEndNotify(1);
    w->SetViewFollow(1);
    w->SetFacing(DIR_DOWN);
    // Frames as the walk runs them: the board's step, then the markers taken.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            board->Update(0);
            MAPWALKER* who;
            while (w->TakeMarker(&who) >= 0) {
            }
        }
    };
    frames(16);
    EXPECT_EQ(ends, 0) << "view following holds the slot";
    w->SetViewFollow(0);
    frames(16);
    EXPECT_EQ(ends, 2) << "one end a cycle of eight frames";
    w->SetEndNotify(0);
    frames(16);
    EXPECT_EQ(ends, 2);
    delete w;
}

TEST_F(MapWalkerTest, CallsThatWouldBreakAWalkerAreRefused) {
    // Only three facings: the fourth can never be chosen.
    const uint32_t three[4] = {FIX_ANIMS, FIX_ANIMS + 1, MAPWALKER_NO_ANIM, FIX_ANIMS + 3};
    MAPWALKER* w = new MAPWALKER(anims, images, three, board, g_Backdrop1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(w->SetFacing(DIR_LEFT), 0);
    EXPECT_EQ(w->GetCurrent(), nullptr);
    EXPECT_EQ(w->SetAnimations(three, 0, 0), 0);
    EXPECT_EQ(w->SetFacing(DIR_UP), 1);
    // A chain that would close a loop.
    MAPWALKER* a = Walker(5, 6, DIR_UP);
    MAPWALKER* b = Walker(5, 7, DIR_UP);
    ASSERT_EQ(w->SetFollower(a), 1);
    ASSERT_EQ(a->SetFollower(b), 1);
    EXPECT_EQ(b->SetFollower(w), 0);
    EXPECT_EQ(b->SetFollower(b), 0);
    EXPECT_EQ(w->SetLeader(b), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("facing 2 has no animation"), std::string::npos) << err;
    EXPECT_NE(err.find("all four facings"), std::string::npos) << err;
    w->Move(1); // the chain is finite
    // A walker on a screen layer leaves it when deleted.
    b->SetScreen(g_Screen);
    b->SetFacing(DIR_UP);
    int layer = g_Screen->FindLayer(b->GetCurrent());
    ASSERT_GE(layer, 0);
    delete b;
    EXPECT_EQ(g_Screen->GetLayerObject(layer), nullptr);
    delete a;
    delete w;
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
}

TEST_F(MapWalkerTest, AnUnreadableSetNeverStandsOnTheBoard) {
    const uint32_t bad[4] = {FIX_ANIMS + 4, FIX_ANIMS + 4, FIX_ANIMS + 4, FIX_ANIMS + 4};
    testing::internal::CaptureStderr();
    // Made with it, and reloaded to it in place while standing on the board.
    MAPWALKER* made = new MAPWALKER(anims, images, bad, board, g_Backdrop1);
    made->SetFacing(DIR_UP);
    MAPWALKER* reloaded = Walker(5, 5, DIR_UP);
    ASSERT_EQ(board->GetDisplayList().Count(), 1u);
    reloaded->SetAnimations(bad, 0, 1);
    EXPECT_EQ(reloaded->ShowSelf(1), 0);
    for (int i = 0; i < 5; ++i)
        board->Update(0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be shown"), std::string::npos) << err;
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    delete made;
    delete reloaded;
}

TEST_F(MapWalkerTest, AShowWaitsForItsMovesWhileTheWalkerIsHidden) {
    MAPWALKER* w = Walker(5, 5, DIR_DOWN);
    w->ShowAfter(3);
    w->Move(1);
    w->Move(1);
    EXPECT_EQ(w->GetVisible(), 1u) << "a visible walker does not count";
    w->SetVisible(0);
    w->ShowAfter(3);
    w->Move(1);
    w->Move(1);
    EXPECT_EQ(w->GetVisible(), 0u);
    w->Move(1);
    EXPECT_EQ(w->GetVisible(), 1u);
    EXPECT_EQ(w->GetCurrent()->IsVisible(), 1u);
    delete w;
}
} // namespace
