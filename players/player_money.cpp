// A player's money: cash and deposit with their clamp, the money record, the daily interest, the
// total assets, and the bankruptcy countdown with its caption. Every change is reported to the
// money audit.
#include "board/board_map.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/player.h"

namespace {
// Asset factors of a building level 0..4, each 1.5 times the one before.
const float kAssetFactor[LOT_LEVEL_COUNT] = {1.0f, 1.5f, 2.25f, 3.375f, 5.0625f};

const float kMoneyLimit = 999999.0f;

// Every change of money stops at the range a save holds it to: far beyond any game, but a value
// loaded at the bound never grows past it.
void HoldInRange(PLAYER* player, float* value, uint32_t figure) {
    if (!(*value > kMoneyRange || *value < -kMoneyRange)) return;
    const float held = HeldWithin(*value, -kMoneyRange, kMoneyRange);
    ReportMoney(player, figure, MONEY_CLAMP, *value, held);
    *value = held;
}
} // namespace

void PLAYER::GetMoney(MONEYREC* out) const {
    out->cash = m_Cash;
    out->deposit = m_Deposit;
    out->points = m_Points;
    out->interest = m_Interest;
}

void PLAYER::AddCash(float amount, uint32_t category) {
    const float before = m_Cash;
    m_Cash += amount;
    ReportMoney(this, MONEY_CASH, category, before, m_Cash);
    HoldInRange(this, &m_Cash, MONEY_CASH);
}

void PLAYER::AddPoints(float n, uint32_t category) {
    const float before = m_Points;
    m_Points += n;
    ReportMoney(this, MONEY_POINTS, category, before, m_Points);
    HoldInRange(this, &m_Points, MONEY_POINTS);
}

void PLAYER::SetMoney(const MONEYREC* money, uint32_t category) {
    const MONEYREC before = {m_Cash, m_Deposit, m_Points, m_Interest};
    m_Cash = money->cash;
    m_Deposit = money->deposit;
    m_Points = money->points;
    m_Interest = money->interest;
    ReportMoney(this, MONEY_CASH, category, before.cash, m_Cash);
    ReportMoney(this, MONEY_DEPOSIT, category, before.deposit, m_Deposit);
    ReportMoney(this, MONEY_POINTS, category, before.points, m_Points);
    ReportMoney(this, MONEY_ACCRUED, category, before.interest, m_Interest);
    HoldInRange(this, &m_Cash, MONEY_CASH);
    HoldInRange(this, &m_Deposit, MONEY_DEPOSIT);
    HoldInRange(this, &m_Points, MONEY_POINTS);
    HoldInRange(this, &m_Interest, MONEY_ACCRUED);
}

void PLAYER::AddDailyInterest() {
    const float before = m_Interest;
    m_Interest += g_BankInterest / 365.0f * m_Deposit;
    ReportMoney(this, MONEY_ACCRUED, MONEY_INTEREST, before, m_Interest);
    HoldInRange(this, &m_Interest, MONEY_ACCRUED);
}

void PLAYER::UpdateCash() {
    if (m_Cash >= 0)
        FreeDebtWarning();
    else
        MakeDebtWarning(1);
    if (m_Cash > kMoneyLimit) {
        ReportMoney(this, MONEY_CASH, MONEY_CLAMP, m_Cash, kMoneyLimit);
        m_Cash = kMoneyLimit;
    }
    if (m_Deposit > kMoneyLimit) {
        ReportMoney(this, MONEY_DEPOSIT, MONEY_CLAMP, m_Deposit, kMoneyLimit);
        m_Deposit = kMoneyLimit;
    }
    ShowCashOnHud();
}

uint32_t PLAYER::BankruptcyCountdown() {
    if (m_Cash >= 0) {
        m_BankruptcyStep = 0; // the caption stays until the next cash update
        return 0;
    }
    MakeDebtWarning(0);
    ++m_BankruptcyStep;
    return m_BankruptcyStep;
}

float PLAYER::TotalAssets() const {
    float total = m_Cash + m_Deposit + m_Points;
    for (const OWNEDLOT* lot = (const OWNEDLOT*)m_Lots.head; lot;
         lot = (const OWNEDLOT*)lot->next) {
        float value = (float)(g_Map ? g_Map->GetLandPrice(lot->x, lot->y) : 0) * g_Inflation;
        // Structures that tools put on lots count at the land's value.
        if (lot->kind <= 1)
            value *= kAssetFactor[lot->level < LOT_LEVEL_COUNT ? lot->level : LOT_TOP_LEVEL];
        total += value;
    }
    return total;
}
