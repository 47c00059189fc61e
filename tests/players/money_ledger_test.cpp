// The money audit: each money operation of a player and each writer of the two totals reports
// the figure it changed, its category and the values before and after; an unchanged figure is
// not reported, and without an observer nothing is.
#include <gtest/gtest.h>

#include <vector>

#include "players/game_settings.h"
#include "players/money_ledger.h"
#include "players/player.h"

namespace {
// Records each money change that player operations and the writers of the two totals report, and
// compares the record with expected lists. The fixture gives the player and the globals known
// values and then hooks its recorder into g_MoneyObserver. The table test repeats that set-up
// before each case, runs one operation and checks the reports in order; the last test unhooks the
// recorder and checks that the money still moves.
class RECORDER : public MONEYOBSERVER {
public:
    void OnMoneyChange(const MONEYCHANGE& change) override { changes.push_back(change); }
    std::vector<MONEYCHANGE> changes;
};

class MoneyLedgerTest : public testing::Test {
protected:
    void SetUp() override {
        MONEYREC m = {1000.0f, 500.0f, 10.0f, 2.0f};
        player.SetMoney(&m);
        g_TotalFine = 40.0f;
        g_PaidRentTotal = 70.0f;
        g_BankInterest = 1.2f;
        // Hooked in last, so the values set above leave no reports in a fresh fixture.
        g_MoneyObserver = &recorder;
    }
    // The recorder dies with the fixture, so the global pointer must be cleared before that. The
    // totals return to zero because they outlive the test.
    void TearDown() override {
        g_MoneyObserver = nullptr;
        g_TotalFine = g_PaidRentTotal = 0.0f;
    }
    PLAYER player{CONTROL_HUMAN, 0};
    RECORDER recorder;
};

TEST_F(MoneyLedgerTest, EachOperationReportsWhatItChanged) {
    struct EXPECTED {
        PLAYER* player;
        uint32_t figure, category;
        float before, after;
    };
    // The lambdas capture nothing, as plain function pointers require, so each gets the player as
    // its argument.
    PLAYER* p = &player;
    const struct {
        const char* name;
        void (*run)(PLAYER*);
        std::vector<EXPECTED> reports;
    } cases[] = {
        {"cash",
         [](PLAYER* q) { q->AddCash(-250.0f, MONEY_RENT); },
         {{p, MONEY_CASH, MONEY_RENT, 1000, 750}}},
        {"cash by default",
         [](PLAYER* q) { q->AddCash(5.0f); },
         {{p, MONEY_CASH, MONEY_OTHER, 1000, 1005}}},
        {"points",
         [](PLAYER* q) { q->AddPoints(1.5f, MONEY_WALK); },
         {{p, MONEY_POINTS, MONEY_WALK, 10, 11.5f}}},
        {"record: only what differs",
         [](PLAYER* q) {
             // Points and interest equal the set-up's 10 and 2, so just the cash and the deposit
             // are reported, cash first.
             MONEYREC m = {800.0f, 700.0f, 10.0f, 2.0f};
             q->SetMoney(&m, MONEY_TRANSFER);
         },
         {{p, MONEY_CASH, MONEY_TRANSFER, 1000, 800},
          {p, MONEY_DEPOSIT, MONEY_TRANSFER, 500, 700}}},
        {"interest",
         [](PLAYER* q) { q->AddDailyInterest(); },
         {{p, MONEY_ACCRUED, MONEY_INTEREST, 2, 2.0f + 1.2f / 365.0f * 500.0f}}},
        {"clamp",
         [](PLAYER* q) {
             // 1000 + 1,000,000 gives 1,001,000, which AddCash leaves standing; the cut to 999,999
             // comes from UpdateCash as a second report.
             q->AddCash(1e6f, MONEY_PRIZE);
             q->UpdateCash();
         },
         {{p, MONEY_CASH, MONEY_PRIZE, 1000, 1001000},
          {p, MONEY_CASH, MONEY_CLAMP, 1001000, 999999}}},
        {"no change", [](PLAYER* q) { q->AddCash(0.0f, MONEY_FEE); }, {}},
        {"fine pool",
         [](PLAYER*) { AddFineTotal(12.0f, MONEY_FINE); },
         {{nullptr, MONEY_FINE_POOL, MONEY_FINE, 40, 52}}},
        {"fine pool emptied",
         [](PLAYER*) { SetFineTotal(0.0f, MONEY_JACKPOT); },
         {{nullptr, MONEY_FINE_POOL, MONEY_JACKPOT, 40, 0}}},
        {"rent total",
         [](PLAYER*) { AddPaidRentTotal(30.0f, MONEY_RENT); },
         {{nullptr, MONEY_RENT_TOTAL, MONEY_RENT, 70, 100}}},
        {"rent total emptied",
         [](PLAYER*) { SetPaidRentTotal(0.0f, MONEY_JACKPOT); },
         {{nullptr, MONEY_RENT_TOTAL, MONEY_JACKPOT, 70, 0}}},
    };
    for (const auto& c : cases) {
        SetUp();
        // From the second case on the recorder is already hooked in while SetUp restores the
        // money, so those reports must be dropped before the operation runs.
        recorder.changes.clear();
        c.run(p);
        // A wrong count must end the test here, since the loop below indexes both lists by the
        // expected length.
        ASSERT_EQ(recorder.changes.size(), c.reports.size()) << c.name;
        for (size_t i = 0; i < c.reports.size(); ++i) {
            const MONEYCHANGE& got = recorder.changes[i];
            const EXPECTED& want = c.reports[i];
            EXPECT_EQ(got.player, want.player) << c.name;
            EXPECT_EQ(got.figure, want.figure) << c.name;
            EXPECT_STREQ(MoneyCategoryName(got.category), MoneyCategoryName(want.category))
                << c.name;
            // The interest case needs the float tolerance: 2 + 1.2 / 365 * 500 is about 3.6438.
            EXPECT_FLOAT_EQ(got.before, want.before) << c.name;
            EXPECT_FLOAT_EQ(got.after, want.after) << c.name;
        }
    }
}

// From the set-up's values, 1000 - 100 leaves 900 in cash and 40 + 5 makes 45 in the pool, with
// nothing recorded.
TEST_F(MoneyLedgerTest, WithoutAnObserverTheMoneyStillChanges) {
    g_MoneyObserver = nullptr;
    player.AddCash(-100.0f, MONEY_BUY);
    AddFineTotal(5.0f, MONEY_FINE);
    MONEYREC m;
    player.GetMoney(&m);
    EXPECT_EQ(m.cash, 900.0f);
    EXPECT_EQ(g_TotalFine, 45.0f);
    EXPECT_TRUE(recorder.changes.empty());
}
} // namespace
