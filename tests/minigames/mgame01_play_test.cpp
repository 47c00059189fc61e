// The copy-the-leader game played through the frame with the leader's draws scripted and the
// people's presses made by the test: a copier scores each real pose and nothing for feints, a
// late copy that already shows the pose survives the hold's check, a press in a feint and a
// double press fail when their turn ends, play runs past the clock until the wait ends, a seat
// that sits out wins nothing; a figure that fails drops through its opened trapdoor, which
// closes behind it, and when every figure is out play ends on the next update. The object list
// stays in ascending depth order throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minigames/mg01_actor.h"
#include "tests/minigames/mgame01_fixture.h"

namespace {
enum : int32_t { FIGURE_TURNS = 3, FIGURE_FAILS = 4, FIGURE_OUT = 6 };

class MGame01Play : public MGame01Test {
protected:
    // One frame with the pads set from the plan, then the checks every frame shares.
    void Step(TESTMGAME01* game, int frame) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            auto it = plan[seat].find(frame);
            pads[seat].Set(it != plan[seat].end() ? it->second : 0, PAD_BUTTON1);
        }
        Frame(game);
        std::vector<int32_t> keys = game->DepthKeys();
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "frame " << frame;
    }
    // The press that makes the seat's figure show the leader's pose.
    static uint32_t Copy(TESTMGAME01* game, uint32_t seat) {
        const int32_t differ = game->Figure(seat)->GetPose() ^ game->Leader()->GetPose();
        return differ == 1 ? (uint32_t)PAD_LEFT : differ == 2 ? (uint32_t)PAD_RIGHT : 0u;
    }
    std::map<int, uint32_t> plan[SEAT_COUNT];
};

TEST_F(MGame01Play, CopiesOfRealPosesScoreAndFeintsAndDoublePressesFail) {
    g_Inflation = 1.0f;
    AllPeople();
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    // Pose 0 real (left arm), 1 a feint (right arm), then six more real ones, then feints.
    g_Mg01Script.real = {1, 0, 1, 1, 1, 1, 1, 1};
    g_Mg01Script.arm = {0, 1, 1, 0, 1, 0, 1, 0};
    TESTMGAME01 game(0);
    ASSERT_TRUE(game.IsMade());
    game.Start();
    int poses = 0, holdFrom = -1, lastPoseAt = -1, playEnd = 0;
    bool checkedHold = false;
    for (int frame = 0; frame < 8000 && game.IsRunning(); ++frame) {
        if (game.GetStateId() == MG_STATE_PLAY && game.Leader()) {
            MG01LEADER* leader = game.Leader();
            if (g_Mg01Script.poses != poses) {
                poses = g_Mg01Script.poses;
                lastPoseAt = game.PlayFrames();
                if (leader->IsReal()) plan[0][frame] = Copy(&game, 0);
                if (poses == 1) plan[2][frame] = plan[2][frame + 2] = PAD_LEFT;
                if (poses == 2) plan[1][frame] = PAD_RIGHT; // follows the feint
            }
            if (poses == 1 && leader->GetState() == MG01_LEADER_HOLDS && holdFrom < 0) {
                holdFrom = frame;
                plan[1][frame + 16] = PAD_LEFT; // late, but before the hold ends
            }
            if (poses == 1 && holdFrom >= 0 && !checkedHold &&
                leader->GetState() == MG01_LEADER_WAITS) {
                checkedHold = true;
                EXPECT_EQ(game.Figure(1)->GetState(), FIGURE_TURNS) << "still turning";
                EXPECT_EQ(game.Figure(1)->GetPose(), leader->GetPose());
                EXPECT_GE(game.Figure(2)->GetState(), FIGURE_FAILS)
                    << "the double press failed when its turn ended, before the check";
                EXPECT_EQ(game.Figure(1)->GetPoints(), 0);
            }
            playEnd = game.PlayFrames();
        }
        Step(&game, frame);
    }
    ASSERT_FALSE(game.IsRunning());
    EXPECT_TRUE(checkedHold);
    EXPECT_LE(lastPoseAt, MGAME01_CLOCK) << "no pose starts after the clock";
    EXPECT_GT(playEnd, MGAME01_CLOCK) << "play runs on until the wait is over";
    EXPECT_LE(playEnd, lastPoseAt + 10 + MG01_WAIT_FRAMES + 2);
    EXPECT_EQ(game.GetPrize(0), 7 * 20) << "one point per real pose";
    EXPECT_EQ(game.GetPrize(1), 20) << "the late copy, then the feint followed";
    EXPECT_EQ(game.GetPrize(2), 0);
    EXPECT_EQ(game.GetPrize(3), 0) << "sits out";
}

TEST_F(MGame01Play, FiguresThatStayStillDropThroughTheirTrapdoorsAndPlayEnds) {
    AllPeople();
    g_Mg01Script.real = {0, 1}; // a feint first: nobody fails in it
    TESTMGAME01 game(1);
    game.Start();
    HoldButtons(PAD_BUTTON1);
    ASSERT_TRUE(RunToPlay(&game));
    std::vector<int32_t> keys = game.DepthKeys();
    for (int32_t marker = 8; marker < 12; ++marker)
        EXPECT_NE(std::find(keys.begin(), keys.end(), marker), keys.end()) << marker;
    int frame = 0, outAt = -1;
    std::vector<int32_t> drops;
    for (; frame < 3000 && game.GetStateId() == MG_STATE_PLAY; ++frame) {
        Step(&game, frame);
        if (outAt >= 0) {
            EXPECT_EQ(game.GetStateId(), MG_STATE_FINISH) << "the update after all are out";
            break;
        }
        MG01FIGURE* figure = game.Figure(0);
        if (figure->GetState() == FIGURE_FAILS) {
            if (drops.empty()) {
                EXPECT_EQ(g_Mg01Script.poses, 2) << "at the first real pose";
            }
            EXPECT_EQ(game.Trapdoor(0)->GetState(), 1) << "open while it falls";
            int32_t x, y;
            figure->GetAnimation()->GetPosition(&x, &y);
            EXPECT_EQ(y, figure->GetDropY());
            // Five a step; the update that starts the next pose moves no figure.
            if (!drops.empty()) {
                EXPECT_TRUE(y == drops.back() || y == drops.back() + 5) << y;
            }
            drops.push_back(y);
        }
        if (figure->GetState() == FIGURE_OUT && outAt < 0) {
            outAt = frame;
            EXPECT_EQ(game.Trapdoor(0)->GetState(), 0) << "closed again";
            EXPECT_EQ(figure->GetAnimation(), nullptr) << "gone";
            for (uint32_t seat = 1; seat < SEAT_COUNT; ++seat)
                EXPECT_EQ(game.Figure(seat)->GetState(), FIGURE_OUT) << seat;
            EXPECT_EQ(game.GetStateId(), MG_STATE_PLAY) << "play ends on the next update";
        }
    }
    ASSERT_GE(outAt, 0);
    EXPECT_EQ(frame, outAt + 1);
    EXPECT_LT(game.PlayFrames(), MGAME01_CLOCK);
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.front(), 175);
    EXPECT_EQ(drops.back(), 295) << "the next step reaches 300";
    RunToEnd(&game);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(game.GetPrize(seat), 0) << seat;
}
} // namespace
