// The audit of money: every change of a player's cash, deposit, points or accrued interest and
// of the fine pool and the paid-rent total is reported, with what it was for and the values
// before and after, to an observer that only tests install (none in the game, where a report
// costs one test of a null pointer).
#pragma once
#include <cstdint>

class PLAYER;

// What a change of money was for.
enum : uint32_t {
    MONEY_OTHER = 0,
    MONEY_RENT,
    MONEY_TOLL,
    MONEY_TRANSFER, // between cash and deposit at the bank
    MONEY_FINE,
    MONEY_JACKPOT,
    MONEY_BONUS,
    MONEY_BUY,
    MONEY_BUILD,
    MONEY_SALE,
    MONEY_SHOP,
    MONEY_PRIZE,
    MONEY_FEE,
    MONEY_INTEREST,
    MONEY_CLAMP, // cash or deposit cut back to the counter's limit, money held to a save's range
    MONEY_WALK,  // points earned on the road
    MONEY_EVENT, // what an event or an event's price brings
    MONEY_DEBUG, // a tester's edit in the player information dialog
    MONEY_SWAP,  // two players' fortunes exchanged by a tool
    MONEY_CATEGORY_COUNT
};

// Which figure changed.
enum : uint32_t {
    MONEY_CASH = 0,
    MONEY_DEPOSIT,
    MONEY_POINTS,
    MONEY_ACCRUED, // interest accrued on the deposit
    MONEY_FINE_POOL,
    MONEY_RENT_TOTAL,
    MONEY_FIGURE_COUNT
};

struct MONEYCHANGE {
    PLAYER* player; // null for the fine pool and the paid-rent total
    uint32_t figure;
    uint32_t category;
    float before, after;
};

class MONEYOBSERVER {
public:
    virtual ~MONEYOBSERVER() = default;
    virtual void OnMoneyChange(const MONEYCHANGE& change) = 0;
};

// Null unless a test listens.
extern MONEYOBSERVER* g_MoneyObserver;

// Tells the observer, when there is one, of a figure that changed (equal values are no change).
inline void ReportMoney(PLAYER* player, uint32_t figure, uint32_t category, float before,
                        float after) {
    if (g_MoneyObserver && before != after)
        g_MoneyObserver->OnMoneyChange({player, figure, category, before, after});
}

// The category's name in the ledger's summaries ("other" for an unknown one).
const char* MoneyCategoryName(uint32_t category);

// The only writers of the two totals that the jackpot squares pay out.
void AddFineTotal(float amount, uint32_t category);
void SetFineTotal(float value, uint32_t category);
void AddPaidRentTotal(float amount, uint32_t category);
void SetPaidRentTotal(float value, uint32_t category);
