// The symbol ladder through the mini-game frame: a 600-frame clock, lanes only for the seats that
// take part, each seat's points times 25 times the inflation as its prize (15 times that from
// the mini-game scenes, 0 for a seat that sits out), and the board's maker making it.
#include <gtest/gtest.h>

#include "minigames/mgame06.h"
#include "minigames/minigame_maker.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
class Mg06Game : public MiniGameTest {};

TEST_F(Mg06Game, PointsPayTwentyFiveTimesTheInflation) {
    const struct {
        float inflation;
        int32_t fromScenes;
        int32_t factor;
    } cases[] = {{1.0f, 0, 1}, {1.5f, 0, 1}, {1.5f, 1, MG_SCENES_FACTOR}};
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inflation << " " << c.fromScenes);
        g_Inflation = c.inflation;
        pads[0].Set(PAD_LEFT, PAD_BUTTON1); // confirms, then answers left whenever it may
        pads[1].Set(0, PAD_BUTTON1);        // confirms, never answers
        MGAME06 game(c.fromScenes);
        ASSERT_TRUE(game.IsMade());
        EXPECT_EQ(game.GetLane(3), nullptr) << "a seat that sits out has no lane";
        game.Start();
        int playFrames = 0, frames = 0;
        for (; frames < 6000; ++frames) {
            playFrames += game.GetStateId() == MG_STATE_PLAY;
            if (Frame(&game)) break;
        }
        ASSERT_LT(frames, 6000);
        EXPECT_EQ(playFrames, MG06_CLOCK_LENGTH);
        EXPECT_GT(game.GetLane(2)->GetScore(), 0);
        EXPECT_GT(game.GetLane(0)->GetScore(), 0);
        for (uint32_t seat = 0; seat < 3; ++seat) {
            const int32_t points = game.GetLane(seat)->GetScore();
            EXPECT_EQ(game.GetPrize(seat),
                      (int32_t)(points * (25.0 * (double)c.inflation)) * c.factor)
                << "seat " << seat;
            EXPECT_EQ(game.GetBonus(seat), 0);
        }
        EXPECT_EQ(game.GetPrize(1), 0) << "no answer, no points";
        EXPECT_EQ(game.GetPrize(3), 0);
    }
}

TEST_F(Mg06Game, TheBoardsMakerMakesTheLadder) {
    MINIGAMELINK* game = MakeBoardMiniGame(MG06_GAME_INDEX);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<MGAME06*>(game), nullptr);
    delete game;
}
} // namespace
