// The soaks' money ledger finds what does not balance: rent and tolls that do not move the same
// amount both ways, a transfer that loses money, a fine that misses the pool, a jackpot that
// pays more than it empties, a change without a category; a clamp in the middle of a
// transaction is a sink of its own and leaves the balance alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/player.h"
#include "tests/players/money_audit.h"

namespace {
TEST(MoneyAuditTest, UnbalancedTransactionsAreFaults) {
    PLAYER a(CONTROL_HUMAN, 0), b(CONTROL_HUMAN, 1);
    struct CHANGE {
        PLAYER* player;
        uint32_t figure, category;
        float before, after;
    };
    const struct {
        const char* name;
        std::vector<CHANGE> changes;
        const char* fault; // null: it balances
    } cases[] = {
        {"rent",
         {{nullptr, MONEY_RENT_TOTAL, MONEY_RENT, 0, 50},
          {&a, MONEY_CASH, MONEY_RENT, 1000, 950},
          {&b, MONEY_CASH, MONEY_RENT, 999990, 1000040},
          {&b, MONEY_CASH, MONEY_CLAMP, 1000040, 999999}},
         nullptr},
        {"rent paid short",
         {{nullptr, MONEY_RENT_TOTAL, MONEY_RENT, 0, 50},
          {&a, MONEY_CASH, MONEY_RENT, 1000, 950},
          {&b, MONEY_CASH, MONEY_RENT, 1000, 1049}},
         "payer + payee"},
        {"reversed rent, the total grows by it",
         {{nullptr, MONEY_RENT_TOTAL, MONEY_RENT, 0, 40},
          {&a, MONEY_CASH, MONEY_RENT, 1000, 1040},
          {&b, MONEY_CASH, MONEY_RENT, 1000, 960}},
         nullptr},
        {"toll",
         {{&a, MONEY_CASH, MONEY_TOLL, 100, 80}, {&b, MONEY_CASH, MONEY_TOLL, 0, 21}},
         "payer + payee"},
        {"transfer",
         {{&a, MONEY_CASH, MONEY_TRANSFER, 1000, 700}, {&a, MONEY_DEPOSIT, MONEY_TRANSFER, 0, 300}},
         nullptr},
        {"transfer losing money",
         {{&a, MONEY_CASH, MONEY_TRANSFER, 1000, 700}, {&a, MONEY_DEPOSIT, MONEY_TRANSFER, 0, 299}},
         "cash + deposit"},
        {"fine missing the pool",
         {{&a, MONEY_CASH, MONEY_FINE, 1000, 900}, {nullptr, MONEY_FINE_POOL, MONEY_FINE, 0, 90}},
         "cash + fine pool"},
        {"fine jackpot",
         {{&a, MONEY_CASH, MONEY_JACKPOT, 0, 300},
          {nullptr, MONEY_FINE_POOL, MONEY_JACKPOT, 300, 0}},
         nullptr},
        {"fine jackpot paying more",
         {{&a, MONEY_CASH, MONEY_JACKPOT, 0, 301},
          {nullptr, MONEY_FINE_POOL, MONEY_JACKPOT, 300, 0}},
         "emptied totals"},
        {"no category", {{&a, MONEY_CASH, MONEY_OTHER, 0, 5}}, "names no category"},
    };
    for (const auto& c : cases) {
        MONEYAUDIT audit;
        for (const CHANGE& ch : c.changes)
            audit.OnMoneyChange({ch.player, ch.figure, ch.category, ch.before, ch.after});
        audit.Checkpoint();
        std::string faults;
        for (const std::string& f : audit.Faults())
            faults += f + "; ";
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.name << ": " << faults;
        else
            EXPECT_TRUE(faults.empty()) << c.name << ": " << faults;
    }
    EXPECT_EQ(g_MoneyObserver, nullptr) << "each audit takes itself out again";
}
} // namespace
