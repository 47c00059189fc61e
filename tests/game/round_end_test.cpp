// The round end of the board game: the calendar's day and its anniversaries, the game day's
// counters, the rounds that make a day, bankruptcy, the rules that end the game with the
// winner's entry, and the month's start with its statement before the ring save.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/hud_globals.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "game/game_calendar.h"
#include "game/round_end.h"
#include "game/save_game.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/player_result.h"
#include "tests/game/front_end_fixture.h"

namespace {
class RoundEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        ResetGameSettings();
        SetLiveCalendar({3, 10, 2031, 1, 0});
        g_StartCalendar = {3, 10, 2031, 1, 0};
        g_GameLength = GAME_LENGTH_UNLIMITED;
        ClearSavedSlots();
    }
    void TearDown() override {
        DeletePlayers();
        g_GeneralFlag = GENFLAG_NORMAL_SPEED;
        FrontEndTest::TearDown();
    }
    // Four players in seat order and turn order, controlled as given, each with `cash`.
    void SeatPlayers(const uint32_t (&control)[SEAT_COUNT], float cash = 1000.0f) {
        DeletePlayers();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            g_Players[seat] = CreatePlayer(seat, control[seat], seat);
            const MONEYREC m = {cash, 0.0f, 0.0f, 0.0f};
            g_Players[seat]->SetMoney(&m);
            g_TurnOrder.AddTail(g_Players[seat]);
        }
    }
    void SetCash(uint32_t seat, float cash) {
        MONEYREC m;
        g_Players[seat]->GetMoney(&m);
        m.cash = cash;
        g_Players[seat]->SetMoney(&m);
    }
    // The scene the round end asked for, 0 for none.
    uint32_t Asked() const { return (machine_->request & SM_REQ_CHANGE) ? machine_->nextId : 0; }
    // A round end as the play scene runs it: the turn order used up, no current player.
    void EndRound() {
        machine_->request = 0;
        g_CurrentPlayer = nullptr;
        while (g_TurnOrder.Next()) {
        }
        RunRoundEnd(machine_);
    }
    const uint32_t kComputers[SEAT_COUNT] = {CONTROL_COMPUTER, CONTROL_COMPUTER, CONTROL_COMPUTER,
                                             CONTROL_COMPUTER};
    const uint32_t kWithAPerson[SEAT_COUNT] = {CONTROL_COMPUTER, CONTROL_COMPUTER, CONTROL_HUMAN,
                                               CONTROL_COMPUTER};
};

TEST_F(RoundEndTest, TheCalendarMovesOnADay) {
    const struct {
        CALENDAR from, to;
    } kDays[] = {
        {{12, 31, 2030, 6, 0}, {1, 1, 2031, 0, 0}}, // the year turns, Saturday to Sunday
        {{2, 28, 2100, 2, 0}, {2, 29, 2100, 3, 0}}, // every fourth year has 29 February
        {{2, 28, 2101, 2, 0}, {3, 1, 2101, 3, 0}},  // the others do not
        {{2, 29, 2028, 2, 0}, {3, 1, 2028, 3, 0}},  // the leap day ends the month
        {{4, 30, 2031, 3, 0}, {5, 1, 2031, 4, 0}},  // a month of 30 days
        {{1, 30, 2031, 4, 0}, {1, 31, 2031, 5, 0}}, // a month of 31 days goes on
    };
    for (const auto& d : kDays) {
        SetLiveCalendar(d.from);
        StepCalendar();
        const CALENDAR now = GetLiveCalendar();
        EXPECT_EQ(now.day, d.to.day) << d.from.month << "/" << d.from.day << "/" << d.from.year;
        EXPECT_EQ(now.month, d.to.month) << d.from.month << "/" << d.from.day;
        EXPECT_EQ(now.year, d.to.year) << d.from.month << "/" << d.from.day;
        EXPECT_EQ(now.weekday, d.to.weekday) << d.from.month << "/" << d.from.day;
    }
}

TEST_F(RoundEndTest, AnniversariesOfALeapDayStart) {
    g_StartCalendar = {2, 29, 2028, 2, 0};
    const struct {
        uint32_t month, day, year, years;
    } kDates[] = {{2, 28, 2029, 1}, {2, 28, 2030, 2}, {2, 28, 2031, 3}, {2, 29, 2032, 4},
                  {2, 28, 2032, 0}, {3, 1, 2029, 0},  {2, 29, 2028, 0}};
    for (const auto& d : kDates) {
        SetLiveCalendar({d.month, d.day, d.year, 0, 0});
        EXPECT_EQ(YearsCompletedToday(), d.years) << d.month << "/" << d.day << "/" << d.year;
    }
}

// The game day counts the economy's days down and tests the anniversary on the day that ends.
TEST_F(RoundEndTest, ADayCountsDownAndTheAnniversaryIsTheDayThatEnds) {
    SeatPlayers(kComputers);
    g_DiscountDays = 2;
    g_ToolShopDiscount = 60.0f;
    g_BankClosedDays = 1;
    g_RoundPerDay = 2;
    g_RoundPerDayDays = 2;
    const MONEYREC m = {0.0f, 365.0f, 0.0f, 0.0f};
    g_Players[3]->SetMoney(&m);
    g_Players[3]->SetFlags(PF_OUT_OF_GAME); // its deposit earns all the same
    g_StartCalendar = {3, 10, 2030, 0, 0};
    EXPECT_EQ(PassGameDay(), 1u) << "10 March 2031, the first anniversary";
    EXPECT_EQ(PassGameDay(), 0u);
    EXPECT_EQ(g_DiscountDays, 0u);
    EXPECT_EQ(g_ToolShopDiscount, 100.0f);
    EXPECT_EQ(g_BankClosedDays, 0u);
    EXPECT_EQ(g_RoundPerDay, 1u) << "a changed rounds-per-day lasts its days";
    EXPECT_EQ(g_DayCount, 2u);
    EXPECT_EQ(g_Day, 12u);
    MONEYREC after;
    g_Players[3]->GetMoney(&after);
    EXPECT_NEAR(after.interest, 2 * 1.2f, 1e-4);
}

TEST_F(RoundEndTest, TwoRoundsADaySaveEveryRound) {
    SeatPlayers(kComputers);
    g_RoundPerDay = 2;
    const std::vector<uint32_t> kSaved = {10, 5, 11, 5, 12, 5, 13, 5, 14, 5, 15, 5, 10, 5};
    for (uint32_t round = 1; round <= 7; ++round) {
        EndRound();
        EXPECT_EQ(g_DayCount, round / 2) << "round " << round;
        EXPECT_EQ(g_CurrentPlayer, g_Players[0]) << "the next round starts with seat 0";
    }
    EXPECT_EQ(SavedSlots(), kSaved) << "the ring of six, then slot 5, after every round";
    EXPECT_EQ(g_AutoSaveIndex, 1u);
    g_RoundPerDayCounter = 5; // past the rounds of a day, which the game itself never leaves
    EndRound();
    EXPECT_EQ(g_DayCount, 4u) << "the day ends all the same";
    EXPECT_EQ(g_RoundPerDayCounter, 0u);
}

TEST_F(RoundEndTest, FifteenDaysInDebtLeaveTheGame) {
    SeatPlayers(kWithAPerson);
    SetCash(1, -10.0f);
    for (int day = 1; day <= 14; ++day) {
        ASSERT_FALSE(ApplyEndOfGameRules(machine_, 0));
        EXPECT_TRUE(g_Players[1]->IsInGame()) << "day " << day;
    }
    SetCash(1, 0.0f); // a day out of debt starts the count again
    ASSERT_FALSE(ApplyEndOfGameRules(machine_, 0));
    SetCash(1, -10.0f);
    for (int day = 1; day <= 14; ++day)
        ASSERT_FALSE(ApplyEndOfGameRules(machine_, 0));
    EXPECT_TRUE(g_Players[1]->IsInGame());
    EXPECT_FALSE(ApplyEndOfGameRules(machine_, 0)) << "the person and two computers go on";
    EXPECT_FALSE(g_Players[1]->IsInGame()) << "the fifteenth day in debt";
}

// Who is left, who controls them, and the game's length decide how the game ends.
TEST_F(RoundEndTest, TheRulesThatEndTheGame) {
    const uint32_t H = CONTROL_HUMAN, C = CONTROL_COMPUTER;
    enum : uint32_t { OUT = 0x1, DEBT = 0x2, HUMAN_SEAT = 0x4, RICH = 0x8, RICHER = 0x10 };
    const struct {
        const char* what;
        uint32_t control[SEAT_COUNT];
        uint32_t marks[SEAT_COUNT];
        uint32_t years;
        int32_t length;
        uint32_t scene; // 0: the game goes on
        int32_t winnerSeat;
    } kCases[] = {
        {"the last human goes bankrupt, two computers are left",
         {H, C, C, C},
         {DEBT, 0, 0, OUT},
         0,
         -1,
         SCENE_GAME_OVER,
         -1},
        {"four computers go on", {C, C, C, C}, {}, 0, -1, 0, -1},
        {"a human and a computer go on", {C, H, C, C}, {0, 0, OUT, OUT}, 0, -1, 0, -1},
        {"nobody is left", {C, C, C, C}, {OUT, OUT, OUT, DEBT}, 0, -1, SCENE_GAME_OVER, -1},
        {"the human is the last one", {C, C, H, C}, {OUT, OUT, 0, OUT}, 0, -1, SCENE_WINNER, 2},
        {"a seat handed to the computer is left alone",
         {C, C, C, C},
         {OUT, HUMAN_SEAT, OUT, OUT},
         0,
         -1,
         SCENE_GAME_OVER,
         -1},
        {"the length is reached, the human seat is richest",
         {H, C, C, C},
         {0, 0, RICH, HUMAN_SEAT | RICHER},
         1,
         1,
         SCENE_WINNER,
         3},
        {"the length is reached, a computer is richest",
         {H, C, C, C},
         {0, RICH, 0, 0},
         2,
         2,
         SCENE_GAME_OVER,
         -1},
        {"equal assets go to the lower seat",
         {C, H, C, H},
         {0, RICH, 0, RICH},
         1,
         1,
         SCENE_WINNER,
         1},
        {"one year short of the length", {H, C, C, C}, {RICH}, 1, 2, 0, -1},
        {"an unlimited game never reaches its length", {H, C, C, C}, {RICH}, 9, -1, 0, -1},
    };
    for (const auto& c : kCases) {
        SeatPlayers(c.control);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const uint32_t marks = c.marks[seat];
            if (marks & OUT) g_Players[seat]->SetFlags(PF_OUT_OF_GAME);
            if (marks & HUMAN_SEAT) g_Players[seat]->SetFlags(PF_HUMAN);
            if (marks & RICH) SetCash(seat, 5000.0f);
            if (marks & RICHER) SetCash(seat, 6000.0f);
            if (marks & DEBT) {
                SetCash(seat, -1.0f);
                for (int day = 0; day < 14; ++day)
                    g_Players[seat]->BankruptcyCountdown();
            }
        }
        g_GameLength = c.length;
        machine_->request = 0;
        memset(machine_->args, 0xEE, 32);
        bool ended = ApplyEndOfGameRules(machine_, c.years);
        EXPECT_EQ(ended, c.scene != 0) << c.what;
        EXPECT_EQ(Asked(), c.scene) << c.what;
        if (c.winnerSeat < 0) continue;
        PLAYERRESULT result;
        memcpy(&result, machine_->args, sizeof result);
        const PLAYER* winner = g_Players[c.winnerSeat];
        EXPECT_EQ(result.seat, (uint32_t)c.winnerSeat) << c.what;
        EXPECT_EQ(result.characterId, winner->GetCharacterId()) << c.what;
        EXPECT_FLOAT_EQ(result.totalAssets, winner->TotalAssets()) << c.what;
    }
}

// On the first of a month prices rise before the statement opens over the board; the ring file
// is written only once it has closed, and slot 5 not at all that day.
TEST_F(RoundEndTest, TheFirstOfAMonthRaisesPricesThenOpensTheStatement) {
    SeatPlayers(kWithAPerson);
    g_Players[0]->SetFlags(PF_OUT_OF_GAME);
    SetLiveCalendar({3, 31, 2031, 1, 0});
    g_AutoSaveIndex = 5;
    EndRound();
    EXPECT_EQ(Asked(), (uint32_t)SCENE_RANKING);
    EXPECT_TRUE(machine_->request & SM_REQ_KEEP) << "the board scene stays underneath";
    EXPECT_EQ(g_Day, 1u);
    EXPECT_EQ(g_Month, 4u);
    EXPECT_GE(g_Inflation, 1.2f - 1e-6f);
    EXPECT_LE(g_Inflation, 1.29f + 1e-6f);
    EXPECT_EQ(g_CurrentPlayer, nullptr) << "the next turn waits for the statement";
    EXPECT_TRUE(SavedSlots().empty());

    RunMonthResume();
    EXPECT_EQ(SavedSlots(), std::vector<uint32_t>{15});
    EXPECT_EQ(g_AutoSaveIndex, 0u);
    EXPECT_EQ(g_CurrentPlayer, g_Players[1]) << "the first player still in the game";
}

TEST_F(RoundEndTest, AGameEndingOnTheFirstOfAMonthOpensNoStatement) {
    SeatPlayers(kComputers);
    for (uint32_t seat : {0u, 1u, 3u})
        g_Players[seat]->SetFlags(PF_OUT_OF_GAME);
    SetLiveCalendar({3, 31, 2031, 1, 0});
    EndRound();
    EXPECT_EQ(Asked(), (uint32_t)SCENE_GAME_OVER) << "the computer left alone";
    EXPECT_EQ(g_Inflation, 1.0f);
    EXPECT_TRUE(SavedSlots().empty());
    EXPECT_EQ(g_CurrentPlayer, nullptr);
}
} // namespace
