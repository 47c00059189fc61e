// The end of a player's game: the end-of-game entry counts the land lots by level and carries
// the character, seat and total assets; a player who leaves frees its lots on the board, keeps
// no effects and no figure on the board, keeps its money, and the others are told.
#include <gtest/gtest.h>

#include <cstdlib>

#include "players/player_result.h"
#include "rules/event_obj.h"
#include "tests/players/turn_fixture.h"

namespace {
class PlayerEndTest : public TurnTest {
protected:
    // A lot of the player with its square's lot state and building.
    void Own(PLAYER* p, uint32_t x, uint32_t kind, uint32_t level) {
        p->AddOwnedLot(x, 9, kind, level, 0);
        *g_Map->GetLot(x, 9) = {p, level, kind, nullptr};
        g_Map->SetBuilding(7, x, 9);
    }
};

TEST_F(PlayerEndTest, TheEntryCountsLandLotsByLevel) {
    PLAYER* p = Place(2, 4, CONTROL_COMPUTER, 5);
    const MONEYREC m = {1234.0f, 100.0f, 3.0f, 0.0f};
    p->SetMoney(&m);
    struct LOT {
        uint32_t kind, level;
    } const kLots[] = {{0, 0}, {1, 0}, {1, 3}, {2, 0}, {3, 1}};
    for (uint32_t i = 0; i < sizeof kLots / sizeof *kLots; ++i)
        p->AddOwnedLot(i, 9, kLots[i].kind, kLots[i].level, 0);
    PLAYERRESULT* r = p->MakeResult(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->characterId, 4u);
    EXPECT_EQ(r->seat, 2u);
    EXPECT_FLOAT_EQ(r->totalAssets, p->TotalAssets());
    const uint32_t kCounts[LOT_LEVEL_COUNT] = {2, 0, 0, 1, 0};
    for (uint32_t level = 0; level < LOT_LEVEL_COUNT; ++level)
        EXPECT_EQ(r->lots[level], kCounts[level]) << level;
    EXPECT_EQ(VoiceCount(4, 0, 61), 1) << "the player cheers with its line 62";
    EXPECT_FALSE(p->GetFlags() & (PF_AUTO_IDLE | PF_IDLE_FIDGET));
    free(r);
}

TEST_F(PlayerEndTest, ALeaverFreesItsLotsAndKeepsNoEffectsNoFigure) {
    PLAYER* leaver = Place(0, 1, CONTROL_COMPUTER, 4);
    PLAYER* other = Place(1, 3, CONTROL_COMPUTER, 9);
    PLAYER* gone = Place(2, 5, CONTROL_COMPUTER, 12);
    gone->SetFlags(PF_OUT_OF_GAME);
    const MONEYREC m = {-300.0f, 800.0f, 0.0f, 0.0f};
    leaver->SetMoney(&m);
    leaver->UpdateCash(); // a debt warning on the screen
    for (uint32_t x : {2u, 3u})
        Own(leaver, x, 1, 2);
    Hold(leaver, 0, 0);
    leaver->SetFlags(PF_HAS_PLAYED);
    leaver->AddEvent(CreateEvent(EVENT_NO_BUYING));
    ASSERT_EQ(leaver->GetEventEffects().Count(), 1u);
    PlatHeadlessClearAudioEvents();

    leaver->LeaveGame();

    EXPECT_FALSE(leaver->IsInGame());
    EXPECT_EQ(leaver->GetBaseMask(), 0u);
    EXPECT_EQ(leaver->GetLots()->Count(), 0u);
    EXPECT_EQ(leaver->GetToolEffects().Count(), 0u);
    EXPECT_EQ(leaver->GetEventEffects().Count(), 0u);
    for (uint32_t x : {2u, 3u}) {
        const LOTSTATE* lot = g_Map->GetLot(x, 9);
        EXPECT_EQ(lot->owner, nullptr) << x;
        EXPECT_EQ(lot->level, 0u) << x;
        EXPECT_EQ(lot->development, 0u) << x;
    }
    const SQUARESLOTS* slots = g_Map->GetSquareSlots(4, 8);
    for (PLAYER* on : slots->players)
        EXPECT_NE(on, leaver) << "the leaver is off its square";
    EXPECT_EQ(g_Screen->FindLayer(leaver->GetDebtWarning()), -1);
    MONEYREC after;
    leaver->GetMoney(&after);
    EXPECT_FLOAT_EQ(after.cash, -300.0f);
    EXPECT_FLOAT_EQ(after.deposit, 800.0f);
    EXPECT_NE(leaver->GetWalker(), nullptr) << "the figure is hidden, not deleted";
    EXPECT_EQ(VoiceCount(3, 0, 58), 1) << "the player still in the game is told";
    EXPECT_EQ(VoiceCount(5, 0, 58), 0) << "one already out is not";
    (void)other;
}
} // namespace
