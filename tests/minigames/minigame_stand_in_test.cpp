// The stand-in mini-game on the real frame: its finish callback with 0 and then 1, the prizes
// of its table times the inflation only once it has ended (-1 before, 0 for a seat that does
// not take part), a 450-frame play, and the maker's range.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/minigame_stand_in.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
std::vector<uint32_t> s_Calls;
uint32_t Record(uint32_t show, PLAYER*) {
    s_Calls.push_back(show);
    return 1;
}

class MiniGameStandIn : public MiniGameTest {};

TEST_F(MiniGameStandIn, ItPlaysOnTheFrameThenPaysItsTableTimesTheInflation) {
    g_Inflation = 1.5f;
    const int32_t prizes[4] = {100, -1, 40, 0};
    SetStandInPrizes(prizes);
    g_Players[3]->SetFlags(PF_OUT_OF_GAME);
    HoldButtons(1);
    for (uint32_t index : {0u, 1u, 2u, 4u, 5u, 6u, 7u}) { // the games still stood in for
        SCOPED_TRACE(index);
        s_Calls.clear();
        MINIGAMELINK* game = MakeBoardMiniGame(index);
        ASSERT_NE(game, nullptr);
        MINIGAME* frame = static_cast<MINIGAME*>(game);
        game->Start();
        game->SetFinishCallback(Record, nullptr);
        EXPECT_EQ(game->GetPrize(0), -1) << "nothing before the end";
        int playFrames = 0, frames = 0;
        for (; frames < 6000; ++frames) {
            playFrames += frame->GetStateId() == MG_STATE_PLAY;
            if (Frame(frame)) break;
        }
        ASSERT_LT(frames, 6000);
        EXPECT_EQ(playFrames, MINIGAME_STAND_IN_TIME);
        EXPECT_EQ(s_Calls, (std::vector<uint32_t>{0, 1}));
        EXPECT_EQ(game->GetPrize(0), 150);
        EXPECT_EQ(game->GetPrize(1), 0) << "a negative entry pays nothing";
        EXPECT_EQ(game->GetPrize(2), 60);
        EXPECT_EQ(game->GetPrize(3), 0) << "a seat that did not take part";
        EXPECT_EQ(frame->GetBonus(0), 0);
        EXPECT_EQ(game->Run(), 0) << "over stays over";
        delete game;
    }
    EXPECT_EQ(MakeBoardMiniGame(MINIGAME_KINDS), nullptr);
    SetStandInPrizes(nullptr);
}
} // namespace
