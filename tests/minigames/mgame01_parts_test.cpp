// The copy-the-leader game's sprites on their own over the sample packs: the turn of each pose
// by each arm, a mouse seat's buttons as Left and Right (button 2 winning), the computer's
// ranges by character and leader state and its press (the wrong arm when the second draw is 0,
// none when the poses are equal or two arms apart), the leader's waits (30 at program start,
// then 20 and the draw, kept from game to game), and a feint that turns back at its marker.
#include <gtest/gtest.h>

#include "engine/node_list.h"
#include "engine/res_pack.h"
#include "tests/minigames/mgame01_fixture.h"

namespace {
// Tests figures and leaders directly, without running a game around them. Each sprite takes the
// sprite pack, the animation pack and the object list opened here, and is a local of its test, so
// it is gone before they are. Random choices come from g_Mg01Script, which the base SetUp resets:
// a test queues the draws it needs and, for a computer seat, reads back the ranges that were asked
// for. Nothing advances by itself, so a test calls Tick, FeintStep or the animation's own steps
// once for each frame it wants to pass.
class MGame01Parts : public MGame01Test {
protected:
    void SetUp() override {
        MGame01Test::SetUp();
        ASSERT_EQ(spr.Open(MGAME01_SPR_NAME, 4194304, 0), 1);
        ASSERT_EQ(dat.Open(MGAME01_DAT_NAME, 32768, 0), 1);
        list.Init();
    }
    RESPACK spr, dat;
    NODELIST list;
};

TEST_F(MGame01Parts, EachArmTurnsItsBitWithItsAnimation) {
    // A pose is two bits, 1 for the left arm and 2 for the right, and a turn flips one: pose 1
    // with Right gives 3. The animation index is the offset plus the seat, here 2, so Left from
    // pose 0 plays 27. Offset -1 marks input that turns nothing, both arms at once included, and
    // leaves animation 2.
    const struct {
        int32_t from;
        uint32_t input;
        int32_t to, offset;
    } cases[] = {
        {0, PAD_LEFT, 1, 25},  {0, PAD_RIGHT, 2, 20}, {1, PAD_LEFT, 0, 30},
        {1, PAD_RIGHT, 3, 35}, {2, PAD_RIGHT, 0, 10}, {2, PAD_LEFT, 3, 15},
        {3, PAD_RIGHT, 1, 45}, {3, PAD_LEFT, 2, 40},  {2, PAD_LEFT | PAD_RIGHT, 2, -1},
        {1, PAD_UP, 1, -1},    {3, 0, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.input);
        MG01FIGURE figure(2, &spr, &dat, &list);
        // Sets the pose without changing the animation: from pose 3 with no input the index is
        // still 2.
        figure.SetPose(c.from);
        figure.Turn(c.input);
        EXPECT_EQ(figure.GetPose(), c.to);
        EXPECT_EQ(figure.GetAnimation()->GetAnimIndex(),
                  (uint32_t)(c.offset < 0 ? 2 : c.offset + 2));
        EXPECT_EQ(figure.GetAnimation()->GetMode(), (uint32_t)ANIM_MODE_HOLD) << "held in any case";
        EXPECT_EQ(list.Count(), 1u);
    }
    EXPECT_EQ(list.Count(), 0u) << "a sprite leaves the list with its animation";
}

TEST_F(MGame01Parts, AMouseSeatsButtonsTurnAsLeftAndRight) {
    MOUSEPAD mouse;
    // The key cases come last, so seat 0 ends on pads[0] and not on the local mouse.
    const struct {
        bool onMouse;
        uint32_t dirs, buttons, expected;
    } cases[] = {
        {true, 0, PAD_BUTTON1, PAD_LEFT},
        {true, 0, PAD_BUTTON2, PAD_RIGHT},
        {true, 0, PAD_BUTTON1 | PAD_BUTTON2, PAD_RIGHT},
        {true, PAD_LEFT, 0, 0},
        {false, PAD_LEFT, PAD_BUTTON2, PAD_LEFT},
        {false, PAD_RIGHT, 0, PAD_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onMouse << " " << c.dirs << " " << c.buttons);
        SCRIPTPAD& pad = c.onMouse ? mouse : pads[0];
        g_Players[0]->SetController(&pad);
        MG01FIGURE figure(0, &spr, &dat, &list);
        // Releases what the previous case held; otherwise the same button again would be no new
        // press.
        pad.Set(0, 0);
        pad.Set(c.dirs, c.buttons);
        EXPECT_EQ(figure.ReadHumanInput(), c.expected);
        pad.Set(c.dirs, c.buttons);
        EXPECT_EQ(figure.ReadHumanInput(), 0u) << "held is no new press";
    }
}

TEST_F(MGame01Parts, AComputerDrawsItsRangesByCharacterAndLeaderState) {
    // The first range follows the leader's state and shrinks as the turn completes, so character 2
    // goes from 1 in 10 to 1 in 2. The second depends on whether the pose is real: 300 falls to
    // 100 for a feint, which makes the wrong arm likelier.
    const struct {
        uint32_t character;
        int32_t leaderState, real, r1, r2;
    } cases[] = {
        {2, MG01_LEADER_WAITS, 1, 10, 300}, {2, MG01_LEADER_TURNS, 1, 8, 300},
        {2, MG01_LEADER_HOLDS, 1, 2, 300},  {2, MG01_LEADER_WAITS, 0, 10, 100},
        {2, MG01_LEADER_TURNS, 0, 8, 100},  {1, MG01_LEADER_WAITS, 1, 18, 60},
        {1, MG01_LEADER_TURNS, 1, 16, 60},  {1, MG01_LEADER_HOLDS, 1, 10, 60},
        {1, MG01_LEADER_HOLDS, 0, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << " " << c.leaderState << " " << c.real);
        // The character belongs to the player, so each case seats a new one.
        delete g_Players[3];
        Seat(3, c.character, CONTROL_COMPUTER)->SetController(&pads[3]);
        MG01FIGURE figure(3, &spr, &dat, &list);
        EXPECT_EQ(figure.IsComputer(), 1);
        g_Mg01Script.asked.clear();
        // With nothing queued each draw gives 1, and as neither is 0 the seat presses nothing.
        EXPECT_EQ(figure.ChooseComputerInput(c.leaderState, 1, c.real, 0), 0u);
        EXPECT_EQ(g_Mg01Script.asked, (std::vector<int>{c.r1, c.r2}));
    }
}

TEST_F(MGame01Parts, AComputerPressesTowardTheLeadersPoseOrTheWrongArm) {
    // A first draw of 0 presses the arm whose bit differs: own 3 and leader 1 differ in bit 2, so
    // Right. A second draw of 0 presses the other arm and wins over the first, as the row with
    // both at 0 shows.
    const struct {
        int32_t own, leader;
        int r1, r2;
        uint32_t expected;
    } cases[] = {
        {0, 1, 0, 5, PAD_LEFT},  {0, 2, 0, 5, PAD_RIGHT}, {3, 1, 0, 5, PAD_RIGHT},
        {0, 1, 3, 0, PAD_RIGHT}, {0, 2, 3, 0, PAD_LEFT},  {0, 1, 0, 0, PAD_RIGHT},
        {0, 3, 0, 5, 0},         {1, 2, 0, 0, 0},         {2, 2, 0, 5, 0},
        {1, 1, 0, 0, 0},         {0, 1, 3, 5, 0},
    };
    delete g_Players[3];
    Seat(3, 2, CONTROL_COMPUTER)->SetController(&pads[3]);
    MG01FIGURE figure(3, &spr, &dat, &list);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " " << c.leader << " " << c.r1 << c.r2);
        figure.SetPose(c.own);
        // Assigned anew for each case, so a draw left unused cannot reach the next one. The ranges
        // here are 8 and 300, so 3 and 5 pass uncut.
        g_Mg01Script.others = {c.r1, c.r2};
        EXPECT_EQ(figure.ChooseComputerInput(MG01_LEADER_TURNS, c.leader, 1, 0), c.expected);
    }
}

TEST_F(MGame01Parts, TheLeaderWaitsThirtyThenTwentyAndItsDrawAcrossGames) {
    // Feints: the wait starts with the pose.
    g_Mg01Script.real = {0, 0, 0};
    // Each draw serves the following wait: 20 + 10 gives 30, then 20 + 7 gives 27 and 20 + 13
    // gives 33.
    g_Mg01Script.waits = {7, 13};
    MG01LEADER leader(&spr, &dat, &list);
    auto WaitOfAPose = [&leader]() {
        leader.NewPose();
        EXPECT_EQ(leader.GetState(), MG01_LEADER_WAITS);
        EXPECT_EQ(leader.GetPose(), 0) << "a feint keeps the pose";
        // Starts at 1 so that the Tick returning 2, the end of the wait, is counted as well.
        int n = 1;
        while (leader.Tick() != 2 && n < 100)
            ++n;
        return n;
    };
    EXPECT_EQ(WaitOfAPose(), 30);
    EXPECT_EQ(g_Mg01WaitExtra, 7);
    {
        TESTMGAME01 game(0);
        EXPECT_EQ(g_Mg01WaitExtra, 7) << "a new game keeps it";
    }
    EXPECT_EQ(WaitOfAPose(), 27);
    EXPECT_EQ(WaitOfAPose(), 33);
}

TEST_F(MGame01Parts, ARealPoseHoldsTwentyFramesAfterItsTurn) {
    g_Mg01Script.real = {1};
    g_Mg01Script.arm = {1};
    MG01LEADER leader(&spr, &dat, &list);
    leader.NewPose();
    EXPECT_EQ(leader.GetState(), MG01_LEADER_TURNS);
    EXPECT_EQ(leader.GetPose(), 2) << "the new pose counts from the start of the turn";
    // The right arm from pose 0 has offset 20, as for the figures, and the leader adds 4.
    EXPECT_EQ(leader.GetAnimation()->GetAnimIndex(), 24u);
    // Goes straight to the hold without playing the turn, so the count below covers the hold
    // alone.
    leader.SetState(MG01_LEADER, MG01_LEADER_HOLDS, MG01_KEEP, MG01_KEEP);
    int n = 1;
    while (leader.Tick() != 1 && n < 100)
        ++n;
    EXPECT_EQ(n, MG01_HOLD_FRAMES);
    EXPECT_EQ(leader.GetState(), MG01_LEADER_WAITS);
}

TEST_F(MGame01Parts, AFeintTurnsBackAtItsMarkerAndEndsInTheOldPose) {
    g_Mg01Script.real = {0};
    g_Mg01Script.arm = {0};
    MG01LEADER leader(&spr, &dat, &list);
    leader.NewPose();
    ANIMSEQ* turn = leader.GetAnimation();
    ASSERT_NE(turn, nullptr);
    int32_t furthest = 0, turnedAt = -1;
    for (int f = 0; f < 40; ++f) {
        // Runs before the animation moves, so turnedAt is the frame on which the direction
        // changed. Direction 0 plays backward, and 40 frames leave time to come back to frame 0
        // and stay there.
        leader.FeintStep();
        if (turnedAt < 0 && turn->GetDirection() == 0) turnedAt = turn->GetFrame();
        turn->BuildFrame(1);
        turn->Advance();
        furthest = std::max(furthest, turn->GetFrame());
    }
    EXPECT_GT(turnedAt, 0);
    EXPECT_LT(furthest, (int32_t)turn->GetFrameCount() - 1) << "the arm never gets all the way";
    EXPECT_EQ(turn->GetFrame(), 0) << "back where it began, and held";
    EXPECT_EQ(leader.GetPose(), 0);
}
TEST_F(MGame01Parts, ATurnWhoseEndNeverComesIsGivenUpAfterItsWait) {
    MG01FIGURE figure(1, &spr, &dat, &list);
    figure.Turn(PAD_RIGHT);
    // AnimationEnded counts its own calls, so it has to be asked once a frame; asking twice would
    // halve the wait.
    int calls = 1;
    while (!figure.AnimationEnded() && calls < 1000)
        ++calls; // the animation is never stepped: its end marker never comes
    EXPECT_EQ(calls, MARKER_WAIT_FRAMES);
}
} // namespace
