// The high bounce through the mini-game frame: marks collected only at action frames 6..10 in
// reach, equal marks in a row on consecutive frames, none past the tenth (nor an action aimed at
// one); the lane standing still below H - 40 and scrolling with the jumper above; the prize from
// the best level and the bonus from the marks; and the board's maker making it.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/mgame07.h"
#include "minigames/minigame_maker.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
class Mg07Game : public MiniGameTest {
protected:
    // Seat 0's jumper falling from `height` with its action button held, played `frames`
    // frames; the seat's mark index after each.
    static std::vector<int> Fall(MGAME07* game, int32_t height, int frames) {
        MG07JUMPER* jumper = game->GetJumper(0);
        jumper->SetState(JUMPER_RISE);
        jumper->SetState(JUMPER_FALL);
        jumper->SetMotion(height, 1);
        std::vector<int> index;
        for (int f = 0; f < frames; ++f) {
            game->PlayFrame();
            index.push_back(game->GetMarkIndex(0));
        }
        return index;
    }
};

const int16_t kEqual[MG07_MARKS] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(Mg07Game, MarksComeOnlyAtActionFramesSixToTenAndEqualOnesOnConsecutiveFrames) {
    pads[0].Set(0, PAD_BUTTON2);
    MGAME07 game(0);
    ASSERT_TRUE(game.IsMade());
    ASSERT_EQ(game.GetSegmentHeight(), 336);
    const int16_t distinct[MG07_MARKS] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3};
    game.SetMarks(distinct);
    // Mark 0 at 2 x 336 - 37 = 635 stays in reach of the whole fall from 700; the action starts
    // in the first frame and shows its frame 1 after it.
    std::vector<int> frames;
    MG07JUMPER* jumper = game.GetJumper(0);
    jumper->SetState(JUMPER_RISE);
    jumper->SetState(JUMPER_FALL);
    jumper->SetMotion(700, 1);
    for (int f = 0; f < 12; ++f) {
        game.PlayFrame();
        frames.push_back(jumper->GetActionFrame());
        EXPECT_EQ(game.GetMarkIndex(0), jumper->GetActionFrame() >= 6 ? 1 : 0) << f;
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}));
    EXPECT_EQ(jumper->GetMarkCount(), 1);

    MGAME07 equal(0);
    equal.SetMarks(kEqual);
    EXPECT_EQ(Fall(&equal, 700, 12), (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5}));
    // Out of reach: a fall from 1000 passes 755 only once the action is past its frame 10.
    MGAME07 high(0);
    high.SetMarks(kEqual);
    EXPECT_EQ(Fall(&high, 1000, 12).back(), 0);
}

TEST_F(Mg07Game, PastTheTenthMarkASeatMeetsNone) {
    pads[0].Set(0, PAD_BUTTON2);
    MGAME07 game(0);
    game.SetMarks(kEqual);
    Fall(&game, 700, 12);
    Fall(&game, 700, 12);
    EXPECT_EQ(game.GetMarkIndex(0), MG07_MARKS);
    EXPECT_EQ(Fall(&game, 700, 12).back(), MG07_MARKS);
    EXPECT_EQ(game.GetJumper(0)->GetMarkCount(), MG07_MARKS);
    EXPECT_EQ(game.NextMarkHeight(0), MG07_NO_MARK);
    // Handed to the computer, the seat makes no action for a mark it will never meet: the
    // height below mark 0 (299) is in reach here.
    g_Players[0]->SetControlType(CONTROL_COMPUTER);
    MG07JUMPER* jumper = game.GetJumper(0);
    jumper->SetState(JUMPER_RISE);
    jumper->SetState(JUMPER_FALL);
    jumper->SetMotion(320, 1);
    game.PlayFrame();
    EXPECT_EQ(jumper->IsActing(), 0);
    g_Players[0]->SetControlType(CONTROL_HUMAN);
}

TEST_F(Mg07Game, BelowHMinusFortyTheLaneStandsStillAboveItScrollsWithTheBody) {
    const struct {
        int32_t height;
        MG07LANEVIEW view;
    } cases[] = {
        {-1, {1, 0, 0, 336}},     {216, {1, 0, 0, 336}},    {295, {1, 0, 0, 336}},
        {296, {2, 1, -336, 336}}, {500, {2, 1, -132, 540}}, {1000, {2, 3, -304, 1040}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const MG07LANEVIEW v = Mg07LaneView(c.height, 336);
        EXPECT_EQ(v.segments, c.view.segments);
        EXPECT_EQ(v.first, c.view.first);
        EXPECT_EQ(v.firstY, c.view.firstY);
        EXPECT_EQ(v.laneTop, c.view.laneTop);
    }
    // Drawn in play: the body at y 40 above, at 336 - height below; a seat out stands still.
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    HoldButtons(PAD_BUTTON1);
    MGAME07 game(0);
    game.Start();
    for (int f = 0; f < 3000 && game.GetStateId() != MG_STATE_PLAY; ++f)
        Frame(&game);
    ASSERT_EQ(game.GetStateId(), MG_STATE_PLAY);
    for (int32_t height : {250, 296, 800}) {
        game.GetJumper(0)->SetMotion(height, 1);
        Frame(&game);
        EXPECT_EQ(game.GetLaneTop(0), height < 296 ? 336 : height + 40) << height;
        EXPECT_EQ(game.GetJumper(0)->GetBodyY(), height < 296 ? 336 - height : 40) << height;
        EXPECT_EQ(game.GetLaneTop(3), 336);
    }
}

TEST_F(Mg07Game, ThePrizeIsTheBestLevelByFourTimesTenAndTheBonusTheMarksTimesTwenty) {
    const struct {
        float inflation;
        int32_t fromScenes, factor;
    } cases[] = {{1.0f, 0, 1}, {1.5f, 0, 1}, {1.5f, 1, MG_SCENES_FACTOR}};
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inflation << " " << c.fromScenes);
        g_Inflation = c.inflation;
        HoldButtons(PAD_BUTTON1); // confirms, then takes every boost early
        MGAME07 game(c.fromScenes);
        EXPECT_EQ(game.GetJumper(3), nullptr) << "a seat that sits out has no jumper";
        game.Start();
        int playFrames = 0, frames = 0;
        for (; frames < 8000; ++frames) {
            playFrames += game.GetStateId() == MG_STATE_PLAY;
            if (Frame(&game)) break;
        }
        ASSERT_LT(frames, 8000);
        EXPECT_EQ(playFrames, MG07_CLOCK_LENGTH);
        for (uint32_t seat = 0; seat < 3; ++seat) {
            const MG07JUMPER* jumper = game.GetJumper(seat);
            const double rate = (double)c.inflation;
            EXPECT_EQ(game.GetPrize(seat),
                      (int32_t)((jumper->GetBestLevel() >> 2) * (10.0 * rate)) * c.factor)
                << seat;
            EXPECT_EQ(game.GetBonus(seat),
                      (int32_t)(jumper->GetMarkCount() * (20.0 * rate)) * c.factor)
                << seat;
        }
        EXPECT_GT(game.GetJumper(0)->GetBestLevel(), 10) << "early boosts still climb";
        EXPECT_EQ(game.GetPrize(3), 0);
        EXPECT_EQ(game.GetBonus(3), 0);
    }
}

TEST_F(Mg07Game, TheBoardsMakerMakesTheHighBounce) {
    MINIGAMELINK* game = MakeBoardMiniGame(MG07_GAME_INDEX);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<MGAME07*>(game), nullptr);
    delete game;
}
} // namespace
