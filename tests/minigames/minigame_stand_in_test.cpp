// The stand-in mini-game: its finish callback with 0 and then 1, the prizes of its table times
// the inflation only once it has ended (-1 before, 0 for a seat that does not take part), and
// the maker's range.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/minigame_stand_in.h"
#include "players/game_settings.h"

namespace {
std::vector<uint32_t> s_Calls;
uint32_t Record(uint32_t show, PLAYER*) {
    s_Calls.push_back(show);
    return 1;
}

TEST(MiniGameStandIn, ItCoversTheBoardThenPaysItsTableTimesTheInflation) {
    const float inflation = g_Inflation;
    g_Inflation = 1.5f;
    const int32_t prizes[4] = {100, -1, 40, 0};
    SetStandInPrizes(prizes);
    for (uint32_t index = 0; index < MINIGAME_KINDS; ++index) {
        SCOPED_TRACE(index);
        s_Calls.clear();
        MINIGAMELINK* game = MakeBoardMiniGame(index);
        ASSERT_NE(game, nullptr);
        game->SetFinishCallback(Record, nullptr);
        game->Start();
        EXPECT_EQ(game->GetPrize(0), -1) << "nothing before the end";
        int frames = 1;
        while (!game->Run() && frames < 1000)
            ++frames;
        EXPECT_EQ(frames, (int)MINIGAME_STAND_IN_FRAMES);
        EXPECT_EQ(s_Calls, (std::vector<uint32_t>{0, 1}));
        EXPECT_EQ(game->GetPrize(0), 150);
        EXPECT_EQ(game->GetPrize(1), 0) << "a seat that did not take part";
        EXPECT_EQ(game->GetPrize(2), 60);
        EXPECT_EQ(game->Run(), 1) << "over stays over";
        delete game;
    }
    EXPECT_EQ(MakeBoardMiniGame(MINIGAME_KINDS), nullptr);
    SetStandInPrizes(nullptr);
    g_Inflation = inflation;
}
} // namespace
