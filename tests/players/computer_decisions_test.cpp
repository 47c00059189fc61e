// The computer player's decisions alone: the score of a lot's price against the cash and the
// coin flip at 0, selling or keeping an own lot, the cash kept at the bank when landing and
// passing, the tool-shop budget and its limits, the wealth and hate orders with players out of
// the game, and the trap's candidates by target mode.
#include <gtest/gtest.h>

#include <vector>

#include "players/character_profiles.h"
#include "players/computer_decisions.h"

namespace {
int s_CoinCalls = 0;
int32_t s_Coin = 0;
int32_t Coin() {
    ++s_CoinCalls;
    return s_Coin;
}

const int32_t* Params(uint32_t character) {
    return g_CharacterProfiles[character].params;
}

TEST(ComputerDecisions, LotScoresAgainstTheCash) {
    const struct {
        uint32_t character, price;
        float cash;
        int32_t score;
        bool boughtOnHeads, boughtOnTails;
    } cases[] = {
        {0, 900, 4000, 5, true, true},   // 22 per cent, not cheap
        {0, 1500, 4000, 0, true, false}, // 37 per cent: the coin decides
        {0, 700, 4000, 10, true, true},  // 17 per cent and cheap
        {0, 2000, 4000, 0, true, false}, // half the cash: the middle band and the dear one
        {4, 2000, 4000, 25, true, true}, // the same for a character that likes dear lots
        {4, 3000, 4000, 0, true, false}, // 75 per cent: the dear band alone
        {0, 3000, 4000, -20, false, false},
        {4, 5000, 4000, 0, false, false}, // dearer than the cash: never bought
        {4, 700, 0, 25, false, false},    // no cash: every price is dear, none bought
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << " " << c.price << " " << c.cash);
        EXPECT_EQ(ComputerLotScore(Params(c.character), c.price, c.cash), c.score);
        for (int32_t coin : {0, 1}) {
            s_Coin = coin;
            s_CoinCalls = 0;
            EXPECT_EQ(ComputerBuysLot(Params(c.character), c.price, c.cash, Coin),
                      coin ? c.boughtOnTails : c.boughtOnHeads);
            EXPECT_EQ(s_CoinCalls, c.score == 0 ? 1 : 0) << "the coin is flipped only at 0";
        }
    }
}

TEST(ComputerDecisions, AnOwnLotIsBuiltOnSoldOrKept) {
    // Character 0 sells below 2000 cash or 1 in the bank, with at least 10 plain lots.
    const struct {
        uint32_t level, cost;
        float cash, deposit;
        uint32_t lots;
        COMPUTEROWNLOT choice;
    } cases[] = {
        {0, 150, 1200, 5000, 12, OWNLOT_BUILD}, {3, 1199, 1200, 5000, 12, OWNLOT_BUILD},
        {3, 1200, 1200, 5000, 10, OWNLOT_SELL}, {4, 0, 1200, 5000, 10, OWNLOT_SELL},
        {4, 0, 1200, 5000, 9, OWNLOT_KEEP},     {4, 0, 2000, 5000, 30, OWNLOT_KEEP},
        {4, 0, 2000, 0, 10, OWNLOT_SELL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputerOwnLotChoice(Params(0), c.level, c.cost, c.cash, c.deposit, c.lots),
                  c.choice)
            << c.level << " " << c.cost << " " << c.cash << " " << c.deposit << " " << c.lots;
}

TEST(ComputerDecisions, TheBankKeepsTheProfilesCashInHand) {
    int32_t params[PROFILE_PARAM_COUNT] = {};
    params[CP_BANK_SHARE_EARLY] = 50;
    params[CP_BANK_SHARE_LATE] = 20;
    const struct {
        int32_t kept;
        uint32_t day;
        float cash, deposit;
        bool landing;
        float cashAfter, depositAfter;
    } cases[] = {
        {15000, 10, 3000, 1000, true, 4000, 0}, // less than the cash kept: everything in hand
        {15000, 10, 3000, 1000, false, 4000, 0},
        {500, 10, 3000, 1000, true, 2000, 2000},  // half of it into the bank
        {500, 10, 3000, 1000, false, 3000, 1000}, // nothing goes in while passing
        {500, 15, 3000, 1000, true, 3200, 800},   // the later share from day 15
        {500, 10, 1000, 3000, false, 2000, 2000}, // taking out is done passing too
        {1500, 10, 1000, 3000, false, 2000, 2000},
        {2500, 10, 1000, 3000, false, 2500, 1500},
    };
    for (const auto& c : cases) {
        params[CP_BANK_CASH_KEPT] = c.kept;
        const COMPUTERBANKPLAN plan = ComputerBankPlan(params, c.day, c.cash, c.deposit, c.landing);
        EXPECT_EQ(plan.cash, c.cashAfter) << c.kept << " " << c.day << " " << c.landing;
        EXPECT_EQ(plan.deposit, c.depositAfter) << c.kept << " " << c.day << " " << c.landing;
    }
}

TEST(ComputerDecisions, TheShopBuysByPreferenceWithinItsBudget) {
    int32_t params[PROFILE_PARAM_COUNT] = {};
    params[CP_SHOP_CASH_SHARE] = 10; // a budget of 500 from 5000
    int32_t prefs[CARRIED_TOOL_KINDS] = {};
    uint32_t held[CARRIED_TOOL_KINDS] = {};
    float prices[CARRIED_TOOL_KINDS] = {};
    // Preferred first: 9 (held twice), 4 (not sold), 7 and 3 (equal: the lower id first), 8
    // (dearer than what is left), 1, 2.
    const int32_t order[][2] = {{9, 90}, {4, 80}, {3, 70}, {7, 70}, {8, 60}, {1, 50}, {2, 40}};
    for (const auto& [id, pref] : order)
        prefs[id] = pref;
    held[9] = 2;
    held[7] = 1;
    for (uint32_t id : {9u, 3u, 7u, 1u, 2u})
        prices[id] = 100;
    prices[8] = 350;
    const struct {
        int32_t most;
        float cash;
        std::vector<uint32_t> bought;
    } cases[] = {
        {6, 5000, {3, 7, 1, 2}}, // 400 of 500 spent: 8 would pass the budget
        {2, 5000, {3, 7}},       // at most two
        {6, 3000, {3, 7, 1}},    // a budget of 300
        {6, 900, {}},            // 90 buys nothing
        {0, 5000, {}},
    };
    for (const auto& c : cases) {
        params[CP_SHOP_MOST_TOOLS] = c.most;
        uint32_t bought[CARRIED_TOOL_KINDS];
        const uint32_t n = ComputerShopPurchases(params, prefs, held, prices, c.cash, bought);
        EXPECT_EQ(std::vector<uint32_t>(bought, bought + n), c.bought) << c.most << " " << c.cash;
    }
}

TEST(ComputerDecisions, WealthAndHateOrdersWithPlayersOutOfTheGame) {
    const struct {
        float money[SEAT_COUNT];
        bool inGame[SEAT_COUNT];
        uint32_t rank[SEAT_COUNT];
    } wealth[] = {
        {{100, 300, 200, 300}, {true, true, true, true}, {1, 3, 2, 0}}, // equal money: seat order
        {{0, 300, 0, 200}, {false, true, false, true}, {1, 3, 3, 3}},
        {{500, 0, 0, 0}, {true, false, false, false}, {0, 0, 0, 0}},
    };
    for (const auto& c : wealth) {
        uint32_t rank[SEAT_COUNT];
        ComputerWealthOrder(c.money, c.inGame, rank);
        EXPECT_EQ(std::vector<uint32_t>(rank, rank + 4), std::vector<uint32_t>(c.rank, c.rank + 4));
    }
    // Character 0's attitudes; seats play characters 5, 4, 0 and 3.
    int32_t attitudes[7] = {0, 15, 0, 10, 40, 100, 20};
    const uint32_t characters[SEAT_COUNT] = {5, 4, 0, 3};
    const bool all[SEAT_COUNT] = {true, true, true, true};
    uint32_t hate[SEAT_COUNT];
    ComputerHateOrder(attitudes, 7, characters, all, hate);
    EXPECT_EQ(std::vector<uint32_t>(hate, hate + 4), (std::vector<uint32_t>{0, 1, 3, 2}));
    // Character 5's player out of the game: its attitude is forgotten on the way.
    const bool out[SEAT_COUNT] = {false, true, true, true};
    ComputerHateOrder(attitudes, 7, characters, out, hate);
    EXPECT_EQ(std::vector<uint32_t>(hate, hate + 4), (std::vector<uint32_t>{1, 3, 0, 2}));
    EXPECT_EQ(attitudes[5], 0);
    // An empty seat counts 0 and writes nothing past the attitudes.
    const uint32_t empty[SEAT_COUNT] = {7, 4, 0, 3};
    ComputerHateOrder(attitudes, 7, empty, out, hate);
    EXPECT_EQ(std::vector<uint32_t>(hate, hate + 4), (std::vector<uint32_t>{1, 3, 0, 2}));
}

bool AcceptAllBut(uint32_t seat, void* refused) {
    return seat != *static_cast<uint32_t*>(refused);
}

TEST(ComputerDecisions, TheTrapTriesTheCandidatesOfItsMode) {
    const uint32_t rank[SEAT_COUNT] = {2, 0, 3, 1}, hate[SEAT_COUNT] = {1, 2, 0, 3};
    const struct {
        int32_t mode;
        uint32_t self, refused;
        int32_t target;
    } cases[] = {
        {1, 2, 9, 0},                // the richest is the player itself: the second richest
        {1, 1, 9, 2}, {1, 2, 0, -1}, // the second richest refused: no one
        {2, 1, 9, 3}, {2, 3, 9, 1},
        {0, 0, 9, 1}, {0, 1, 2, 0}, // the player, then a refused candidate, passed over
        {7, 0, 1, 2},               // any other mode goes by the hate order
    };
    for (const auto& c : cases) {
        uint32_t refused = c.refused;
        EXPECT_EQ(ComputerTrapTarget(c.mode, rank, hate, c.self, AcceptAllBut, &refused), c.target)
            << c.mode << " " << c.self << " " << c.refused;
    }
}
} // namespace
