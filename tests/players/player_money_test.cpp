// A player's money and lots on a small board: the clamp, the daily interest, the bankruptcy
// countdown, the total assets, the rent of lone lots and chains, and the building codes.
#include <gtest/gtest.h>

#include "engine/number_caption.h"
#include "engine/tick_timer.h"
#include "players/building_codes.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/player_status.h"
#include "tests/board/board_fixture.h"

namespace {
// Sets up a small board with priced lots and one player, then checks the money rules as exact
// figures. Own enters a lot both on the board and in the player's list, and the tests read back
// assets, rent and counts. The board, inflation and the player table are globals, so each value a
// test plants there has to be undone before the player goes. The last test reads the same player
// through the status panel, which finds it by its seat in the player table.
class PlayerMoneyTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        g_Inflation = 1.0f;
        // Lots along row 5 at x 2..6 with prices 100, 200, 300, 400, 500; road along row 4;
        // (8, 5) with a road square between it and (6, 5)'s row neighbour (7, 5).
        MAPWGRID grid = PlainGrid(12, 12);
        for (uint32_t x = 0; x < 12; ++x)
            grid.At(x, 4, 0).flags = CELL_WALKWAY;
        // The price follows from x: x = 2 gives 100 and x = 6 gives 500. The rent and asset
        // figures below depend on these prices.
        for (uint32_t x = 2; x <= 6; ++x)
            grid.At(x, 5, 0).price = (int32_t)(100 * (x - 1));
        grid.At(7, 5, 0).flags = CELL_WALKWAY;
        grid.At(8, 5, 0).price = 150;
        grid.At(7, 6, 0).price = 100; // touches (6, 5) and (8, 5) only at corners
        Load(grid, PlainHeader(12, 12));
        g_Map = board;
    }
    // The player is deleted while the board and g_Map still exist. Inflation goes back to 1
    // because the global outlives the test and would scale later prices.
    void TearDown() override {
        delete owner;
        owner = nullptr;
        g_Map = nullptr;
        g_Inflation = 1.0f;
        BoardTest::TearDown();
    }
    // Keeps the board's lot state and the player's own list in step. Level 0 is entered as kind 0,
    // bare land, and a higher level as kind 1.
    void Own(uint32_t x, uint32_t y, uint32_t level) {
        LOTSTATE* lot = board->GetLot(x, y);
        lot->owner = owner;
        lot->level = level;
        owner->AddOwnedLot(x, y, level ? 1 : 0, level, DIR_UP);
    }
    PLAYER* owner = new PLAYER(CONTROL_HUMAN, 1);
};

TEST_F(PlayerMoneyTest, CashAndDepositAreClampedAndInterestAccrues) {
    MONEYREC m = {1000500.0f, 2000000.0f, 5.0f, 0.0f};
    owner->SetMoney(&m);
    owner->UpdateCash();
    owner->GetMoney(&m);
    EXPECT_EQ(m.cash, 999999.0f);
    EXPECT_EQ(m.deposit, 999999.0f);
    // A day's interest is deposit x rate / 365: 3650 x 1.2 / 365 = 12. It gathers in its own field
    // and leaves the deposit as it was.
    m = {0.0f, 3650.0f, 0.0f, 0.0f};
    owner->SetMoney(&m);
    g_BankInterest = 1.2f;
    owner->AddDailyInterest();
    owner->GetMoney(&m);
    EXPECT_FLOAT_EQ(m.interest, 12.0f);
    EXPECT_EQ(m.deposit, 3650.0f);
}

TEST_F(PlayerMoneyTest, FifteenNegativeChecksCountUpAndACheckInCreditStartsOver) {
    MONEYREC m = {0, 0, 0, 0};
    owner->SetMoney(&m);
    owner->UpdateCash();
    EXPECT_EQ(owner->GetDebtWarning(), nullptr) << "cash of exactly 0 is no debt";
    EXPECT_EQ(owner->BankruptcyCountdown(), 0u);
    m.cash = -1;
    owner->SetMoney(&m);
    owner->UpdateCash();
    ASSERT_NE(owner->GetDebtWarning(), nullptr);
    EXPECT_EQ(owner->GetDebtWarning()->GetNumber(), 15) << "a player at -1 is warned of 15 days";
    // Taken off the screen here so that the check after the loop can tell whether the daily
    // countdown puts it back.
    g_Screen->RemoveObject(owner->GetDebtWarning());
    // The count rises while the label falls: day 1 leaves 15 on it, day 15 leaves 1.
    for (uint32_t day = 1; day <= 15; ++day) {
        EXPECT_EQ(owner->BankruptcyCountdown(), day);
        EXPECT_EQ(owner->GetDebtWarning()->GetNumber(), (int32_t)(16 - day)) << "days left";
    }
    EXPECT_LT(g_Screen->FindLayer(owner->GetDebtWarning()), 0) << "the daily check shows nothing";
    owner->UpdateCash();
    EXPECT_GE(g_Screen->FindLayer(owner->GetDebtWarning()), 3) << "the cash update shows it";
    m.cash = 0;
    owner->SetMoney(&m);
    EXPECT_EQ(owner->BankruptcyCountdown(), 0u);
    owner->UpdateCash();
    EXPECT_EQ(owner->GetDebtWarning(), nullptr);
    m.cash = -5;
    owner->SetMoney(&m);
    EXPECT_EQ(owner->BankruptcyCountdown(), 1u);
}

// Each level multiplies the price by 1.5, so 400 at level 2 is 400 x 2.25 = 900, and with 100
// cash, 200 deposit and 5 points the total is 1205.
TEST_F(PlayerMoneyTest, AssetsCountEachLevelsFactorAndToolStructuresAtLandValue) {
    MONEYREC m = {100, 200, 5, 0};
    owner->SetMoney(&m);
    Own(5, 5, 2); // price 400 at level 2: 900
    EXPECT_FLOAT_EQ(owner->TotalAssets(), 1205.0f);
    const struct {
        uint32_t kind, level;
        float value;
    } cases[] = {{0, 0, 400}, {1, 1, 600}, {1, 3, 1350}, {1, 4, 2025}, {2, 3, 400}, {3, 4, 400}};
    // Only the player's own entry is changed and the board's lot stays at level 2, so the assets
    // must come from the player's list. Kinds 2 and 3 stay at 400 whatever their level.
    for (const auto& c : cases) {
        owner->FindLot(5, 5)->kind = c.kind;
        owner->FindLot(5, 5)->level = c.level;
        EXPECT_FLOAT_EQ(owner->TotalAssets(), 305.0f + c.value) << c.kind << " " << c.level;
    }
}

// A lot's own rent is half its price after the 1.5 per level: 200 at level 1 gives 150, 300 at
// level 2 gives 337.5. The chain's sum is then multiplied by its length.
TEST_F(PlayerMoneyTest, RentOfALoneLotAndOfAChain) {
    uint32_t chain = 0;
    Own(2, 5, 0);
    EXPECT_FLOAT_EQ(owner->ComputeRent(2, 5, &chain), 50.0f);
    EXPECT_EQ(chain, 1u);
    Own(3, 5, 1);
    Own(4, 5, 2);
    EXPECT_FLOAT_EQ(owner->ComputeRent(3, 5, &chain), 1612.5f) << "3 x (50 + 150 + 337.5)";
    EXPECT_EQ(chain, 3u);
    EXPECT_FLOAT_EQ(owner->ComputeRent(2, 5, &chain), 1612.5f) << "any member charges the same";
    // A corner touch and a road square between split chains.
    Own(7, 6, 0);
    Own(8, 5, 0);
    EXPECT_FLOAT_EQ(owner->ComputeRent(7, 6, &chain), 50.0f);
    EXPECT_EQ(chain, 1u);
    EXPECT_FLOAT_EQ(owner->ComputeRent(8, 5, &chain), 75.0f);
    EXPECT_EQ(chain, 1u);
    // 150 x 1.05 = 157.5 is cut to 157 before halving, giving 78.5.
    g_Inflation = 1.05f;
    EXPECT_FLOAT_EQ(owner->ComputeRent(8, 5, &chain), 157 * 0.5f) << "the base is truncated";
    // Another owner's lot beside the chain is not part of it.
    PLAYER other(CONTROL_COMPUTER, 2);
    board->GetLot(5, 5)->owner = &other;
    g_Inflation = 1.0f;
    EXPECT_FLOAT_EQ(owner->ComputeRent(4, 5, &chain), 1612.5f);
    // The other player is a local that ends with this test, so the board must not keep a pointer
    // to it.
    board->GetLot(5, 5)->owner = nullptr;
    EXPECT_EQ(owner->RemoveLot(9, 9), 0u);
    EXPECT_EQ(owner->RemoveLot(8, 5), 1u);
    // Counted by kind, not level: bare lots (2, 5) and (7, 6) remain, and the two houses at levels
    // 1 and 2 count together.
    EXPECT_EQ(owner->CountLots(0), 2u);
    EXPECT_EQ(owner->CountLots(1), 2u);
}

TEST_F(PlayerMoneyTest, TheRentChainShowsItsMultipliersAndMoneyFliesOverTheBoard) {
    ASSERT_EQ(TimerStart(), 1);
    Own(2, 5, 0);
    Own(3, 5, 1);
    Own(4, 5, 2);
    owner->ShowRentChain(3, 5);
    // Each label still playing holds the board busy once, and the wait below runs until that count
    // is back to 0.
    EXPECT_EQ(board->GetBusy(), 3);
    EXPECT_EQ(board->GetDisplayList().Count(), 3u) << "X1, X2, X3";
    owner->WaitBoardIdle();
    EXPECT_EQ(board->GetBusy(), 0);
    EXPECT_EQ(board->GetDisplayList().Count(), 0u) << "the labels played and were deleted";
    owner->ShowRentChain(8, 5); // a chain of one: nothing
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    // Money to the lot above the player: the building there stays.
    board->SetBuilding(2, 3, 5);
    owner->SetCurrentSquare(3, 4);
    owner->ShowMoneyChange(1, -250.0f, DIR_DOWN, 0);
    EXPECT_EQ(board->GetBusy(), 0);
    EXPECT_EQ(board->GetSquareCode(3, 5), 2) << "the building is back";
    TimerStop();
}

// For kind 1, levels 1 to 3 give 57 x seat + 1 + 4 x (level - 1) + facing, so seat 3, level 3,
// facing 2 is 182. Level 4 brings in the character: 57 x seat + 13 + 4 x character + facing, so
// seat 0, character 6, facing 3 is 40.
TEST(BuildingCodes, OneTableOverSeatCharacterKindLevelAndFacing) {
    const struct {
        uint32_t seat, character, kind, level, facing, code;
    } cases[] = {
        {0, 0, 0, 0, 2, 0},
        {1, 0, 0, 0, 0, 57},
        {2, 4, 0, 3, 1, 115},
        {0, 0, 1, 1, 0, 1},
        {1, 0, 1, 1, 3, 61},
        {3, 2, 1, 3, 2, 171 + 1 + 8 + 2},
        {0, 6, 1, 4, 3, 40},
        {2, 3, 1, 4, 0, 114 + 13 + 12},
        {3, 0, 3, 0, 3, 266 + 3 + 12},
        {1, 0, 2, 0, 0, 283},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildingPictureCode(c.seat, c.character, c.kind, c.level, c.facing), c.code)
            << c.seat << " " << c.character << " " << c.kind << " " << c.level << " " << c.facing;
}
} // namespace

namespace {
TEST_F(PlayerMoneyTest, TheStatusPanelReadsEachSeat) {
    MONEYREC m = {-40, 300, 7, 0};
    owner->SetMoney(&m);
    Own(2, 5, 0);
    Own(3, 5, 2);
    Own(4, 5, 2);
    // Were it counted, its level 1 would turn the expected counts {1, 0, 2, 0, 0} into {1, 1, 2,
    // 0, 0}.
    owner->AddOwnedLot(9, 9, 3, 1, 0); // a tool's structure: not counted
    g_Players[1] = owner;
    SEATSTATUS s{};
    EXPECT_EQ(g_PlayerStatus.GetSeat(0, &s), 0) << "an empty seat";
    ASSERT_EQ(g_PlayerStatus.GetSeat(1, &s), 1);
    EXPECT_EQ(s.characterId, (uint32_t)PLAYER_NO_CHARACTER);
    EXPECT_EQ(s.inGame, 1u);
    EXPECT_EQ(std::vector<uint32_t>(s.lots, s.lots + 5), (std::vector<uint32_t>{1, 0, 2, 0, 0}));
    EXPECT_EQ(s.cash, -40.0f);
    EXPECT_EQ(s.deposit, 300.0f);
    EXPECT_EQ(s.points, 7.0f);
    // Cleared before TearDown deletes the player, or the table would keep a dangling pointer.
    g_Players[1] = nullptr;
}
} // namespace
