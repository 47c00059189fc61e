// The results screen: the ranking keeps seat order on ties, a prize shows as six digits, the
// wait for a button (none without a person), and the winner's voice unless the winner is the
// player whose turn it is.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/memory.h"
#include "minigames/minigame_results.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/minigames/result_glyph.h"

namespace {
const int32_t kNoBonus[SEAT_COUNT] = {};

TEST(MiniGameResultsRank, EqualTotalsKeepSeatOrder) {
    const struct {
        int32_t totals[SEAT_COUNT];
        int8_t order[SEAT_COUNT];
    } cases[] = {
        {{10, 20, 20, 5}, {1, 2, 0, 3}},
        {{0, 0, 0, 0}, {0, 1, 2, 3}},
        {{5, 5, 9, 5}, {2, 0, 1, 3}},
        {{1, 2, 3, 4}, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        int8_t order[SEAT_COUNT] = {0, 1, 2, 3};
        RankResultRows(c.totals, order);
        EXPECT_EQ(0, memcmp(order, c.order, 4))
            << c.totals[0] << " " << c.totals[1] << " " << c.totals[2] << " " << c.totals[3];
    }
}

class MiniGameResults : public MiniGameTest {
protected:
    // Runs the game until its results wait for a button (or past them); false when it ended.
    static bool RunToWait(TESTMINIGAME* game) {
        for (int n = 0; n < 6000 && game->IsRunning(); ++n) {
            if (game->GetStateId() == MG_STATE_RESULTS && game->ResultStep() == 4) return true;
            Frame(game);
        }
        return false;
    }
    // The frames the results waited for a button: all seats are the computer's when `person`
    // is false, else seat 0's button comes after 30 frames of waiting.
    int WaitFrames(bool person) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            g_Players[seat]->SetControlType(person && seat == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        const int32_t prizes[SEAT_COUNT] = {10, 20, 30, 40};
        TESTMINIGAME game(0, prizes, kNoBonus);
        game.Start();
        HoldButtons(1); // the person confirms in show players
        int waited = 0;
        for (int n = 0; n < 6000 && game.IsRunning(); ++n) {
            bool waiting = game.GetStateId() == MG_STATE_RESULTS && game.ResultStep() == 4;
            if (game.GetStateId() == MG_STATE_RESULTS && game.ResultStep() < 4) HoldButtons(0);
            if (waiting && ++waited == 31) HoldButtons(1);
            Frame(&game);
        }
        return waited;
    }
};

TEST_F(MiniGameResults, APrizeOf330ShowsAs000330InItsRow) {
    const int32_t prizes[SEAT_COUNT] = {330, 330, 0, 75};
    TESTMINIGAME game(0, prizes, kNoBonus);
    HoldButtons(0);
    game.Start();
    HoldButtons(1);
    ASSERT_TRUE(RunToWait(&game));
    EXPECT_EQ(g_ResultOrder[0], 0);
    EXPECT_EQ(g_ResultOrder[1], 1) << "the tie keeps seat order";
    EXPECT_EQ(g_ResultOrder[2], 3);
    EXPECT_EQ(g_ResultOrder[3], 2);
    Frame(&game);
    // The best row lies at (2, 89); its prize starts at x 183, y 3 of the row.
    EXPECT_TRUE(NumberAt("000330", g_Backdrop1, 2 + 183, 89 + 3));
}

TEST_F(MiniGameResults, TheWaitEndsAtOnceWithoutAPersonElseOnAButton) {
    EXPECT_EQ(WaitFrames(false), 1);
    EXPECT_EQ(WaitFrames(true), 31);
}

TEST_F(MiniGameResults, TheWinnerSpeaksUnlessItIsThePlayerWhoseTurnItIs) {
    HoldButtons(1);
    const int32_t prizes[SEAT_COUNT] = {10, 90, 30, 0};
    const uint32_t winner = g_Players[1]->GetCharacterId();
    for (uint32_t current : {1u, 0u}) {
        SCOPED_TRACE(current);
        g_CurrentPlayer = g_Players[current];
        PlatHeadlessClearAudioEvents();
        TESTMINIGAME game(0, prizes, kNoBonus);
        game.Start();
        ASSERT_GT(RunToEnd(&game), 0);
        EXPECT_EQ(VoiceStarts(winner, 17), current == 1 ? 0 : 1);
    }
}
} // namespace
