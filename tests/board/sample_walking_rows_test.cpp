// The sample set's walking rows on the board's walker: the view following a figure keeps it in
// place on the screen through its cycles and the recentring at their ends, each cycle carrying
// it one square its way, in both sets; a turn at the turn point keeps it on the corner square.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/map_walker.h"
#include "players/character_frames.h"
#include "tests/board/board_fixture.h"
#include "tools/sample_animations.h"
#include "tools/sample_markers.h"
#include "tools/walk_cycle.h"

namespace {
const int32_t kStart[2] = {24, 24};

class SampleWalkingRowsTest : public BoardTest {
protected:
    static void SetUpTestSuite() { s_Set = new SAMPLEANIMATIONS(BuildSampleAnimations()); }
    static void TearDownTestSuite() {
        delete s_Set;
        s_Set = nullptr;
    }
    void SetUp() override {
        BoardTest::SetUp();
        Load(PlainGrid(48, 48), PlainHeader(48, 48));
        WritePack("anime.dat", s_Set->anime);
        WritePack("sprite1.dat", s_Set->sprite1);
        anims = new RESPACK();
        images = new RESPACK();
        ASSERT_NE(anims->Open("anime.dat", 51200, 0), 0);
        ASSERT_NE(images->Open("sprite1.dat", 1 << 22, 0), 0);
    }
    void TearDown() override {
        delete walker;
        walker = nullptr;
        BoardTest::TearDown();
    }
    // Character `c`'s walking row on square kStart, facing `facing`.
    void MakeWalker(int c, bool small, uint32_t facing) {
        uint32_t first = (uint32_t)g_CharacterFrames[small ? FRAME_SET_SMALL : FRAME_SET_NORMAL][0][c];
        const uint32_t ids[4] = {first, first + 1, first + 2, first + 3};
        walker = new MAPWALKER(anims, images, ids, board, g_Backdrop1);
        walker->SetSpeed(small ? 0.5f : 1.0f, 1);
        walker->SetSquare(kStart);
        walker->SetFacing(facing);
    }
    // One frame of the walk as the game runs it: the markers of the last frame (a step at the
    // half step and the end, where the view is recentred when `recentre` and the figure walks
    // on its way), then the board's step. The marker handled, or -1.
    int32_t Frame(bool recentre = true) {
        int32_t handled = -1;
        if (walker->ApplyTurn()) {
            MAPWALKER* who = nullptr;
            for (int32_t m; (m = walker->TakeMarker(&who)) >= 0;) {
                handled = m;
                if (m != ANIM_MARKER_END && m != ANIM_MARKER_HALFSTEP) continue;
                walker->Move(m == ANIM_MARKER_END);
                if (m != ANIM_MARKER_END) continue;
                if (recentre) walker->CenterViewOnSquare();
                walker->SetFacing(walker->GetFacing());
            }
        }
        board->Update(0);
        return handled;
    }
    // Where the figure was drawn on the screen (every picture of a row shares its hot spot).
    DRAWPART Drawn() const {
        DRAWPART part{};
        walker->GetCurrent()->FirstDrawPart();
        EXPECT_TRUE(walker->GetCurrent()->NextDrawPart(&part));
        return part;
    }
    static SAMPLEANIMATIONS* s_Set;
    MAPWALKER* walker = nullptr;
};
SAMPLEANIMATIONS* SampleWalkingRowsTest::s_Set = nullptr;

TEST_F(SampleWalkingRowsTest, TheViewGlidesWithTheFigureASquareACycle) {
    const struct {
        int character;
        bool small;
        uint32_t facing;
    } kCases[] = {
        {0, false, DIR_UP}, {1, false, DIR_DOWN}, {2, false, DIR_LEFT}, {3, false, DIR_RIGHT},
        {4, true, DIR_UP},  {5, true, DIR_DOWN},  {6, true, DIR_LEFT},  {0, true, DIR_RIGHT},
    };
    const int kCycles = 2;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << (c.small ? " small" : "")
                                        << " facing " << c.facing);
        MakeWalker(c.character, c.small, c.facing);
        walker->SetViewFollow(1);
        int frames = (c.small ? WALK_FRAMES_SMALL : WALK_FRAMES_NORMAL) * kCycles;
        board->Update(0);
        DRAWPART first = Drawn();
        for (int f = 1; f <= frames; ++f) {
            Frame();
            DRAWPART now = Drawn();
            ASSERT_EQ(now.dx, first.dx) << "frame " << f;
            ASSERT_EQ(now.dy, first.dy) << "frame " << f;
        }
        int32_t sq[2], ox, oy;
        walker->GetSquare(sq);
        int dx = kFacingStep[c.facing][0] / 40, dy = kFacingStep[c.facing][1] / 20;
        // A step along x moves (40, 20), along y (-40, 20).
        int ax = (dx + dy) / 2, ay = (dy - dx) / 2;
        EXPECT_EQ(sq[0], kStart[0] + ax * kCycles);
        EXPECT_EQ(sq[1], kStart[1] + ay * kCycles);
        board->GetViewOrigin(&ox, &oy);
        EXPECT_EQ(ox, sq[0] - 10);
        EXPECT_EQ(oy, sq[1] - 2);
        delete walker;
        walker = nullptr;
    }
}

// Inside the diamond of the square whose centre the figure stood on at `centre` (edge included).
bool OnSquare(const DRAWPART& at, const DRAWPART& centre) {
    int dx = at.dx - centre.dx, dy = at.dy - centre.dy;
    return std::abs(dx) + 2 * std::abs(dy) <= 40;
}

TEST_F(SampleWalkingRowsTest, ATurnAtTheTurnPointKeepsTheFigureOnTheCornerSquare) {
    const uint32_t kTurns[][2] = {{DIR_RIGHT, DIR_DOWN}, {DIR_DOWN, DIR_LEFT}, {DIR_LEFT, DIR_UP},
                                  {DIR_UP, DIR_RIGHT},   {DIR_RIGHT, DIR_UP},  {DIR_UP, DIR_LEFT}};
    for (const auto& turn : kTurns) {
        SCOPED_TRACE(testing::Message() << "from " << turn[0] << " to " << turn[1]);
        MakeWalker(3, false, turn[0]);
        // The view stays where it is. The first cycle ends on the corner square's centre.
        int32_t marker = -1;
        for (int f = 0; f < 40 && marker != ANIM_MARKER_END; ++f) {
            board->Update(0);
            marker = walker->GetCurrent()->HasMarker() ? (int32_t)walker->GetCurrent()->PeekMarker()
                                                       : -1;
        }
        ASSERT_EQ(marker, (int32_t)ANIM_MARKER_END);
        DRAWPART corner = Drawn();
        Frame(false);
        int32_t cornerSquare[2];
        walker->GetSquare(cornerSquare);
        walker->StoreHeading(turn[1]);
        // On to the turn point, and the turn.
        DRAWPART before{};
        for (int f = 0; f < 40 && !walker->GetCurrent()->HasMarker(); ++f) {
            Frame(false);
            before = Drawn();
        }
        ASSERT_EQ(walker->GetCurrent()->PeekMarker(), (uint32_t)ANIM_MARKER_TURN);
        Frame(false);
        EXPECT_EQ(walker->GetMovingDirection(), turn[1]);
        EXPECT_TRUE(OnSquare(before, corner))
            << before.dx - corner.dx << ", " << before.dy - corner.dy;
        DRAWPART after = Drawn();
        EXPECT_TRUE(OnSquare(after, corner))
            << after.dx - corner.dx << ", " << after.dy - corner.dy;
        // The cycle then takes the figure off the corner the new way.
        for (int f = 0; f < 40 && Frame(false) != (int32_t)ANIM_MARKER_END; ++f) {
        }
        int32_t sq[2];
        walker->GetSquare(sq);
        EXPECT_EQ(sq[0] - cornerSquare[0], (int32_t)(turn[1] == DIR_RIGHT) - (turn[1] == DIR_LEFT));
        EXPECT_EQ(sq[1] - cornerSquare[1], (int32_t)(turn[1] == DIR_DOWN) - (turn[1] == DIR_UP));
        delete walker;
        walker = nullptr;
    }
}
} // namespace
