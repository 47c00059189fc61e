// The computer player's lot, bank, tool-shop and trap decisions as plain functions.
#include "players/computer_decisions.h"

namespace {
enum : int32_t {
    CHEAP_PERCENT = 25,
    DEAR_PERCENT = 50,
    LOW_PRICE = 800,
    BASE_LOT_SCORE = -20,
    LATE_DAY = 15,
    TRAP_RICHEST = 1,
    TRAP_POOREST = 2,
};

// The price as a whole per cent of the cash, truncated toward zero; a cash of 0 or less makes
// every price dear.
int32_t PricePercent(uint32_t price, float cash) {
    if (!(cash > 0.0f)) return INT32_MAX;
    const float percent = (float)((int64_t)price * 100) / cash;
    return percent >= 2147483520.0f ? INT32_MAX : (int32_t)percent;
}

// The indices 0..n-1 by their keys, largest first, by bubble passes that swap only on a
// strictly smaller key, so that equal keys keep the lower index first.
template <typename KEY>
void OrderByDescending(const KEY* keys, uint32_t* order, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i)
        order[i] = i;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint32_t i = 0; i + 1 < n; ++i)
            if (keys[order[i]] < keys[order[i + 1]]) {
                const uint32_t t = order[i];
                order[i] = order[i + 1];
                order[i + 1] = t;
                swapped = true;
            }
    }
}

int32_t AttitudeToward(const int32_t* attitudes, uint32_t count, uint32_t character) {
    return character < count ? attitudes[character] : 0;
}
} // namespace

int32_t ComputerLotScore(const int32_t* params, uint32_t price, float cash) {
    const int32_t pct = PricePercent(price, cash);
    int32_t score = BASE_LOT_SCORE;
    // The bands meet at half the cash: a price of exactly half earns both of their scores.
    if (pct <= CHEAP_PERCENT) score += params[CP_LOT_CHEAP];
    if (pct > CHEAP_PERCENT && pct < DEAR_PERCENT + 1) score += params[CP_LOT_MIDDLE];
    if (pct >= DEAR_PERCENT) score += params[CP_LOT_DEAR];
    if (price < (uint32_t)LOW_PRICE) score += params[CP_LOT_LOW_PRICE];
    return score;
}

bool ComputerBuysLot(const int32_t* params, uint32_t price, float cash, int32_t (*coin)()) {
    const int32_t score = ComputerLotScore(params, price, cash);
    const bool wanted = score > 0 || (score == 0 && coin() == 0);
    return wanted && !((float)price > cash);
}

COMPUTEROWNLOT ComputerOwnLotChoice(const int32_t* params, uint32_t level, uint32_t buildCost,
                                    float cash, float deposit, uint32_t plainLots) {
    if (level < LOT_TOP_LEVEL && (float)buildCost < cash) return OWNLOT_BUILD;
    const bool low =
        (float)params[CP_SELL_CASH_BELOW] > cash || (float)params[CP_SELL_DEPOSIT_BELOW] > deposit;
    const bool enough =
        params[CP_KEEP_LOTS_BELOW] <= 0 || plainLots >= (uint32_t)params[CP_KEEP_LOTS_BELOW];
    return low && enough ? OWNLOT_SELL : OWNLOT_KEEP;
}

COMPUTERBANKPLAN ComputerBankPlan(const int32_t* params, uint32_t day, float cash, float deposit,
                                  bool landing) {
    const int32_t share =
        day < (uint32_t)LATE_DAY ? params[CP_BANK_SHARE_EARLY] : params[CP_BANK_SHARE_LATE];
    const float total = cash + deposit;
    float target = (float)(total - share * total / 100.0);
    // At least the profile's cash stays in hand, or everything when there is less.
    const float kept = (float)params[CP_BANK_CASH_KEPT];
    if (kept > target) target = kept < total ? kept : total;
    if (target < cash && !landing) return {cash, deposit};
    return {target, total - target};
}

void ComputerToolOrder(const int32_t* preferences, uint32_t order[CARRIED_TOOL_KINDS]) {
    OrderByDescending(preferences, order, CARRIED_TOOL_KINDS);
}

uint32_t ComputerShopPurchases(const int32_t* params, const int32_t* preferences,
                               const uint32_t* held, const float* prices, float cash,
                               uint32_t bought[CARRIED_TOOL_KINDS]) {
    uint32_t order[CARRIED_TOOL_KINDS];
    ComputerToolOrder(preferences, order);
    float budget = (float)(params[CP_SHOP_CASH_SHARE] * cash / 100.0);
    const int32_t most = params[CP_SHOP_MOST_TOOLS];
    uint32_t count = 0;
    for (uint32_t i = 0; i < CARRIED_TOOL_KINDS && (int32_t)count < most; ++i) {
        const uint32_t id = order[i];
        const float price = prices[id];
        if (!(price > 0.0f) || held[id] >= COMPUTER_SHOP_HOLD_LIMIT || !(price <= budget)) continue;
        budget -= price;
        bought[count++] = id;
    }
    return count;
}

void ComputerWealthOrder(const float money[SEAT_COUNT], const bool inGame[SEAT_COUNT],
                         uint32_t rank[SEAT_COUNT]) {
    OrderByDescending(money, rank, SEAT_COUNT);
    // Intended: a place of a player out of the game names the seat of the place above it.
    for (uint32_t i = 0; i + 1 < SEAT_COUNT; ++i)
        if (!inGame[rank[i + 1]]) rank[i + 1] = rank[i];
}

void ComputerHateOrder(int32_t* attitudes, uint32_t attitudeCount,
                       const uint32_t character[SEAT_COUNT], const bool inGame[SEAT_COUNT],
                       uint32_t hate[SEAT_COUNT]) {
    for (uint32_t i = 0; i < SEAT_COUNT; ++i)
        hate[i] = i;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint32_t i = 0; i + 1 < SEAT_COUNT; ++i) {
            const uint32_t here = character[hate[i]], next = character[hate[i + 1]];
            // Only the front seat of a comparison is forgotten: a player out of the game that
            // never moves up from the last place keeps its attitude, as intended.
            if (!inGame[hate[i]] && here < attitudeCount) attitudes[here] = 0;
            if (AttitudeToward(attitudes, attitudeCount, here) <
                AttitudeToward(attitudes, attitudeCount, next)) {
                const uint32_t t = hate[i];
                hate[i] = hate[i + 1];
                hate[i + 1] = t;
                swapped = true;
            }
        }
    }
}

int32_t ComputerTrapTarget(int32_t mode, const uint32_t rank[SEAT_COUNT],
                           const uint32_t hate[SEAT_COUNT], uint32_t self,
                           bool (*accepts)(uint32_t seat, void* context), void* context) {
    const uint32_t* candidates = hate;
    uint32_t count = SEAT_COUNT;
    if (mode == TRAP_RICHEST || mode == TRAP_POOREST) {
        candidates = rank + (mode == TRAP_RICHEST ? 0 : 2);
        count = 2;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t seat = candidates[i];
        if (seat != self && accepts(seat, context)) return (int32_t)seat;
    }
    return -1;
}
