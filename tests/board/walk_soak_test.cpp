// A soak of the walking figures on the sample maps: a character and three followers walk 2,000
// random steps on each map; every figure stays on the road, each figure's object stands on its
// walker's square, the display list stays sorted, the view is centred at every step, and the same
// seed walks the same way.
#include <gtest/gtest.h>

#include "board/map_walker.h"
#include "engine/random.h"
#include "tests/board/board_fixture.h"
#include "tools/cli/board_walk.h"

namespace {

// Each map a test of its own, so that CTest walks them side by side.
class WalkSoakTest : public BoardTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        g_AnimePack = new RESPACK();
        g_Sprite1Pack = new RESPACK();
        g_ToolsPack = new RESPACK();
        ASSERT_NE(g_AnimePack->Open("anime.dat", 1 << 20, 0), 0);
        ASSERT_NE(g_Sprite1Pack->Open("sprite1.dat", 1 << 22, 0), 0);
        ASSERT_NE(g_ToolsPack->Open("Tools.dat", 1 << 20, 0), 0);
    }
    void TearDown() override {
        delete board;
        board = nullptr;
        for (RESPACK** p : {&g_AnimePack, &g_Sprite1Pack, &g_ToolsPack}) {
            delete *p;
            *p = nullptr;
        }
        BoardTest::TearDown();
    }
    // Walks `steps` whole steps on map `number`; the leader's squares in order, as "x,y ".
    std::string Walk(int number, uint32_t seed, int steps) {
        char name[16];
        snprintf(name, sizeof name, "map%04d.dat", number);
        delete board;
        SeedRandom(seed); // before the board: its ambient figures draw from the generator too
        PACKFILE* pack = PackOpen(name);
        board = new BOARDMAP(pack);
        PackClose(pack);
        uint32_t w, h;
        EXPECT_EQ(board->GetSize(&w, &h), 1) << name;
        BOARDWALK walk;
        EXPECT_EQ(StartBoardWalk(&walk, board, number % 7, 0, 3), 1);
        EXPECT_EQ(walk.followerCount, 3) << name;
        std::string trace;
        int done = 0;
        for (int frame = 0; done < steps && frame < steps * 40; ++frame) {
            int32_t before[2];
            walk.walker->GetSquare(before);
            float p0[2];
            walk.walker->GetPosition(p0);
            StepBoardWalk(&walk, board, nullptr, 0);
            float p1[2];
            walk.walker->GetPosition(p1);
            bool stepped = p1[0] != p0[0] || p1[1] != p0[1];
            // A step sorts the display list; the ambient figures' keys change between steps.
            if (stepped && !Sorted(name, frame)) break;
            // The board's frame without the drawing: the figures step (the walk acts on the end
            // markers, which stepping raises).
            board->AdvanceObjects();
            if (stepped) {
                ++done;
                int32_t sq[2], ox, oy;
                walk.walker->GetSquare(sq);
                board->GetViewOrigin(&ox, &oy);
                EXPECT_EQ(ox, sq[0] - 10) << name << " step " << done;
                EXPECT_EQ(oy, sq[1] - 2) << name << " step " << done;
                trace += std::to_string(sq[0]) + "," + std::to_string(sq[1]) + " ";
            }
            if (!CheckFigures(walk, name, frame)) break;
        }
        EXPECT_EQ(done, steps) << name;
        EndBoardWalk(&walk);
        return trace;
    }
    bool CheckFigures(const BOARDWALK& walk, const char* name, int frame) {
        std::vector<MAPWALKER*> all = {walk.walker};
        for (int i = 0; i < walk.followerCount; ++i)
            all.push_back(walk.followers[i]);
        for (MAPWALKER* w : all) {
            float p[2];
            w->GetPosition(p);
            int32_t sq[2];
            w->GetSquare(sq);
            if (!board->GetOpenSquare((uint32_t)sq[0], (uint32_t)sq[1], 0)) {
                ADD_FAILURE() << name << " frame " << frame << ": a figure off the road at "
                              << sq[0] << "," << sq[1];
                return false;
            }
            uint32_t objectSquare[3];
            w->GetCurrent()->GetSquare(objectSquare);
            if (p[0] == (float)sq[0] && p[1] == (float)sq[1] &&
                (objectSquare[0] != (uint32_t)sq[0] || objectSquare[1] != (uint32_t)sq[1])) {
                ADD_FAILURE() << name << " frame " << frame << ": an object off its square";
                return false;
            }
        }
        return true;
    }
    bool Sorted(const char* name, int frame) {
        int32_t last = INT32_MIN;
        for (NODEOBJ* e = (NODEOBJ*)board->GetDisplayList().head; e; e = (NODEOBJ*)e->link.next) {
            int32_t key = (int32_t) static_cast<MAPOBJ*>(e)->GetDepthKey();
            if (key < last) {
                ADD_FAILURE() << name << " frame " << frame << ": the display list is out of order";
                return false;
            }
            last = key;
        }
        return true;
    }
};

TEST_P(WalkSoakTest, FiguresWalkTheSampleMapAndTheSameSeedWalksTheSameWay) {
    const int number = GetParam();
    std::string walked = Walk(number, 11, 2000);
    std::string again = Walk(number, 11, 200);
    EXPECT_EQ(walked.substr(0, again.size()), again) << "the same seed walks the same way";
    EXPECT_NE(walked.substr(0, again.size()), Walk(number, 12, 200)) << "another seed";
}

INSTANTIATE_TEST_SUITE_P(SampleMap, WalkSoakTest, ::testing::Values(0, 1, 2));
} // namespace
