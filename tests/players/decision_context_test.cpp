// The computer player's view before a decision, made from real players on a small board: the
// two orders with a player out of the game, the low-bank grudge, the lot row, the look ahead and
// the neighbours.
#include <gtest/gtest.h>

#include "board/map_records.h"
#include "players/decision_context.h"
#include "tests/rules/tool_fixture.h"

namespace {
class DecisionContextTest : public ToolTest {
protected:
    PLAYER* Money(uint32_t seat, uint32_t character, float cash, float deposit) {
        PLAYER* p = Seat(seat, character, CONTROL_COMPUTER, 2 + 3 * seat);
        MONEYREC m{cash, deposit, 0, 0};
        p->SetMoney(&m);
        return p;
    }
};

TEST_F(DecisionContextTest, OrdersWithAPlayerOutOfTheGame) {
    PLAYER* me = Money(0, 0, 3000, 1000);
    Money(1, 1, 5000, 0); // little in the bank
    Money(2, 4, 9000, 9000)->SetFlags(PF_OUT_OF_GAME);
    Money(3, 5, 1000, 1000);
    DECISIONCONTEXT c = MakeDecisionContext(me);
    EXPECT_EQ(c.money[2], 0.0f);
    EXPECT_EQ(c.money[0], 4000.0f);
    // The poorest place, left by the player out of the game, repeats the place above it.
    EXPECT_EQ((std::vector<int32_t>(c.rank, c.rank + 4)), (std::vector<int32_t>{1, 0, 3, 3}));
    EXPECT_EQ(c.place, 1);
    const int32_t* attitudes = me->GetAttitudes();
    EXPECT_EQ(attitudes[1], 15 + 10) << "a grudge against little in the bank";
    EXPECT_EQ(attitudes[4], 0) << "forgotten: its player is out of the game";
    EXPECT_EQ(attitudes[5], 100);
    EXPECT_EQ((std::vector<int32_t>(c.hate, c.hate + 4)), (std::vector<int32_t>{3, 1, 2, 0}));
}

TEST_F(DecisionContextTest, AnEmptyLotRowCountsOne) {
    PLAYER* me = Money(0, 0, 1000, 1000);
    const float away[2] = {40.0f, 40.0f};
    me->SetPosition(away);
    DECISIONCONTEXT c = MakeDecisionContext(me);
    EXPECT_EQ(c.hasLotBeside, 0u);
    EXPECT_EQ(c.total, 1u);
    EXPECT_EQ(c.freePercent + c.ownPercent + c.othersPercent, 0u);
    EXPECT_EQ(c.otherOwner, 0u);
}

// Road along y 8, lots along y 7 priced from x 4 to 9; the player at (4, 8) facing right.
TEST_F(DecisionContextTest, LotRowLookAheadAndNeighbours) {
    for (uint32_t x = 4; x <= 9; ++x)
        board->GetCell(x, 7, 0)->landPrice = 100;
    board->GetCell(9, 8, 0)->squareKind = SQUARE_EVENT;
    board->GetCell(12, 8, 0)->squareKind = SQUARE_FINE;
    board->GetCell(13, 8, 0)->squareKind = SQUARE_WARP_SITE3; // nine squares on: not seen
    PLAYER* me = Seat(0, 0, CONTROL_COMPUTER, 4);
    PLAYER* brom = Seat(1, 5, CONTROL_COMPUTER, 10);
    const float corner[2] = {15.0f, 15.0f}, far[2] = {15.0f, 0.0f};
    Seat(2, 2, CONTROL_COMPUTER)->SetPosition(corner);
    Seat(3, 3, CONTROL_COMPUTER)->SetPosition(far);
    board->GetLot(4, 7)->owner = brom;
    board->GetLot(5, 7)->owner = me;
    board->GetLot(6, 7)->owner = brom;
    board->GetLot(4, 7)->level = 2;
    DECISIONCONTEXT c = MakeDecisionContext(me);
    EXPECT_EQ(c.hasLotBeside, 1u);
    EXPECT_EQ(c.lotX, 4);
    EXPECT_EQ(c.lotY, 7);
    EXPECT_EQ(c.lotOwner, 1);
    EXPECT_EQ(c.lotLevel, 2u);
    EXPECT_EQ(c.otherOwner, 1u);
    EXPECT_EQ(c.total, 9u);
    EXPECT_EQ(c.freeLots, 3u) << "unpriced squares count in the total only";
    EXPECT_EQ(c.freePercent, 33u);
    EXPECT_EQ(c.ownPercent, 11u);
    EXPECT_EQ(c.othersPercent, 22u);
    EXPECT_EQ(c.eventAhead, 1u);
    EXPECT_EQ(c.fineAhead, 1u);
    EXPECT_EQ(c.warpAhead, 0u);
    EXPECT_EQ(c.aheadX, 5);
    EXPECT_EQ(c.aheadY, 8);
    EXPECT_EQ((std::vector<uint32_t>(c.near, c.near + 4)), (std::vector<uint32_t>{0, 1, 1, 0}));
    EXPECT_EQ(c.line5, 2) << "character 5 in the same row";
    for (uint32_t x : {4u, 5u, 6u})
        board->GetLot(x, 7)->owner = nullptr;
}
} // namespace
