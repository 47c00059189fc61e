// Computer players' turns on the small board, every lot beside the road alike, the money
// followed through the ledger's categories: a free lot bought or passed by, an own lot built
// on, sold or kept, and the bank passed and landed beside.
#include <gtest/gtest.h>

#include <string>

#include "board/board_map.h"
#include "players/game_settings.h"
#include "players/lot_states.h"
#include "tests/players/one_turn.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t { LOT_ROW = 7, ROAD_LENGTH = 16 };

class ComputerTurnTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        g_BuildingPack = new RESPACK();
        ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 21, 0), 0);
        g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
        g_RoundPerDay = 2; // no day passes, and no interest is paid, after the turn
    }
    void TearDown() override {
        TurnTest::TearDown();
        delete g_BuildingPack;
        g_BuildingPack = nullptr;
    }
    // A computer player of the character at the road's start with its money.
    PLAYER* Computer(uint32_t character, float cash, float deposit) {
        PLAYER* p = Place(0, character, CONTROL_COMPUTER, 1);
        const MONEYREC m = {cash, deposit, 0.0f, 0.0f};
        p->SetMoney(&m);
        return p;
    }
    // Every square beside the road a lot of the price, the owner's at the level when it has one.
    void LotRow(int32_t price, PLAYER* owner = nullptr, uint32_t level = 0) {
        for (uint32_t x = 0; x < ROAD_LENGTH; ++x) {
            board->GetCell(x, LOT_ROW, 0)->landPrice = price;
            if (!owner) continue;
            *board->GetLot(x, LOT_ROW) = {owner, level, level ? 1u : 0u, nullptr};
            owner->AddOwnedLot(x, LOT_ROW, level ? 1 : 0, level, 0);
        }
    }
    // The lot beside the square where the player's turn ended.
    static uint32_t EndX(const PLAYER* p) {
        int32_t x, y;
        p->GetCurrentSquare(&x, &y);
        return (uint32_t)x;
    }
    static MONEYREC Money(const PLAYER* p) {
        MONEYREC m;
        p->GetMoney(&m);
        return m;
    }
    // The turn's end and the player gone from its seat and its square; the lots beside the road
    // free again.
    void Drop(PLAYER* p) {
        driver.End();
        p->SetOnBoard(0);
        delete p;
        g_Players[0] = nullptr;
        for (uint32_t x = 0; x < ROAD_LENGTH; ++x)
            *board->GetLot(x, LOT_ROW) = {nullptr, 0, 0, nullptr};
    }
    static void ExpectBalanced(const MONEYAUDIT& audit) {
        for (const std::string& fault : audit.Faults())
            ADD_FAILURE() << fault;
    }
};

TEST_F(ComputerTurnTest, AFreeLotIsBoughtWhenItsPriceScoresAboveNothing) {
    const struct {
        uint32_t character;
        int32_t price;
        bool bought;
    } cases[] = {
        {4, 900, true},   // a fifth of the cash: bought
        {2, 3000, false}, // three quarters: left alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        PLAYER* p = Computer(c.character, 4000, 1000);
        LotRow(c.price);
        PlatHeadlessClearAudioEvents();
        MONEYAUDIT audit;
        ASSERT_GT(PlayFirstTurn(driver, audit), 0);
        ExpectBalanced(audit);
        const LOTSTATE* lot = board->GetLot(EndX(p), LOT_ROW);
        EXPECT_EQ(audit.Transactions(MONEY_BUY), c.bought ? 1u : 0u);
        EXPECT_EQ(audit.Moved(MONEY_BUY, MONEY_CASH), c.bought ? -c.price : 0);
        EXPECT_EQ(lot->owner, c.bought ? p : nullptr);
        EXPECT_EQ(p->FindLot(EndX(p), LOT_ROW) != nullptr, c.bought);
        EXPECT_EQ(VoiceCount(c.character, 0, LOT_BOUGHT_VOICE), c.bought ? 1 : 0);
        Drop(p);
    }
}

TEST_F(ComputerTurnTest, AnOwnLotIsBuiltOnSoldOrKept) {
    const struct {
        const char* what;
        uint32_t character;
        float cash, deposit;
        uint32_t level;
        uint32_t category; // the transaction, or MONEY_OTHER for none
        double cashMoved;
        uint32_t levelAfter;
        bool owned;
    } cases[] = {
        {"the next level affordable", 4, 4000, 1000, 0, MONEY_BUILD, -150, 1, true},
        {"short of money with lots to spare", 5, 400, 0, 4, MONEY_SALE, 379, 0, false},
        {"short of money with too few lots", 2, 400, 0, 4, MONEY_OTHER, 0, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* p = Computer(c.character, c.cash, c.deposit);
        LotRow(100, p, c.level);
        MONEYAUDIT audit;
        ASSERT_GT(PlayFirstTurn(driver, audit), 0);
        ExpectBalanced(audit);
        for (uint32_t category : {MONEY_BUILD, MONEY_SALE}) {
            EXPECT_EQ(audit.Transactions(category), category == c.category ? 1u : 0u);
            EXPECT_EQ(audit.Moved(category, MONEY_CASH), category == c.category ? c.cashMoved : 0);
        }
        const LOTSTATE* lot = board->GetLot(EndX(p), LOT_ROW);
        EXPECT_EQ(lot->level, c.levelAfter);
        EXPECT_EQ(lot->owner == p, c.owned);
        EXPECT_EQ(p->FindLot(EndX(p), LOT_ROW) != nullptr, c.owned);
        Drop(p);
    }
}

TEST_F(ComputerTurnTest, TheBankTakesOutInPassingAndPaysInOnLanding) {
    // Tobik keeps 40000 in hand and 30 per cent in the bank in the month's first half.
    const struct {
        float cash, deposit;
        float cashAfter, depositAfter;
        uint32_t transfers;
    } cases[] = {
        {3000, 1000, 4000, 0, 1},      // everything comes out on the first bank passed
        {50000, 0, 40000, 10000, 1},   // nothing goes in in passing, 10000 on landing
        {40000, 1000, 40000, 1000, 0}, // the cash kept is in hand: nothing moves
    };
    for (uint32_t x = 0; x < ROAD_LENGTH; ++x)
        board->GetCell(x, LOT_ROW, 0)->squareKind = SQUARE_BANK;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        PLAYER* p = Computer(4, c.cash, c.deposit);
        MONEYAUDIT audit;
        testing::internal::CaptureStderr(); // the small board's banks have no vault
        const int frames = PlayFirstTurn(driver, audit);
        testing::internal::GetCapturedStderr();
        ASSERT_GT(frames, 0);
        ExpectBalanced(audit);
        EXPECT_EQ(audit.Transactions(MONEY_TRANSFER), c.transfers);
        EXPECT_EQ(audit.Moved(MONEY_TRANSFER, MONEY_CASH), c.cashAfter - c.cash);
        EXPECT_EQ(audit.Moved(MONEY_TRANSFER, MONEY_DEPOSIT), c.depositAfter - c.deposit);
        EXPECT_EQ(Money(p).cash, c.cashAfter);
        EXPECT_EQ(Money(p).deposit, c.depositAfter);
        Drop(p);
    }
}
} // namespace
