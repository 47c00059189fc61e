// The money audit's observer, the names of its categories and the writers of the two totals.
#include "players/money_ledger.h"

#include "players/game_settings.h"
#include "players/play_limits.h"

MONEYOBSERVER* g_MoneyObserver = nullptr;

namespace {
const char* const kCategoryNames[MONEY_CATEGORY_COUNT] = {
    "other", "rent", "toll",  "transfer", "fine",     "jackpot", "bonus", "buy",   "build",
    "sale",  "shop", "prize", "fee",      "interest", "clamp",   "walk",  "event", "debug",
    "swap"};

void SetTotal(float* total, uint32_t figure, float value, uint32_t category) {
    const float before = *total;
    *total = value;
    ReportMoney(nullptr, figure, category, before, value);
}
} // namespace

const char* MoneyCategoryName(uint32_t category) {
    return category < MONEY_CATEGORY_COUNT ? kCategoryNames[category] : kCategoryNames[0];
}

// The totals grow with every rent and fine paid, and stop at the range a save holds them to.
void AddFineTotal(float amount, uint32_t category) {
    SetTotal(&g_TotalFine, MONEY_FINE_POOL,
             HeldWithin(g_TotalFine + amount, -kTotalsRange, kTotalsRange), category);
}

void SetFineTotal(float value, uint32_t category) {
    SetTotal(&g_TotalFine, MONEY_FINE_POOL, value, category);
}

void AddPaidRentTotal(float amount, uint32_t category) {
    SetTotal(&g_PaidRentTotal, MONEY_RENT_TOTAL,
             HeldWithin(g_PaidRentTotal + amount, -kTotalsRange, kTotalsRange), category);
}

void SetPaidRentTotal(float value, uint32_t category) {
    SetTotal(&g_PaidRentTotal, MONEY_RENT_TOTAL, value, category);
}
