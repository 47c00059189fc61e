// The soaks' money ledger: transactions gathered from the audit's reports and balanced.
#include "tests/players/money_audit.h"

#include <cmath>
#include <cstdio>

#include "board/board_map.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
// A lot's value in the total assets by level, and what building onto a lot of a level costs
// and what the lot sells for, each times the land price.
const double kValueFactor[LOT_LEVEL_COUNT] = {1.0, 1.5, 2.25, 3.375, 5.0625};
const double kBuildFactor[LOT_TOP_LEVEL] = {1.5, 2.25, 3.375, 5.0625};
const double kSaleFactor[LOT_LEVEL_COUNT] = {0.75, 1.125, 1.6875, 2.53125, 3.796875};
const double kSite1Factor = 3.0;

double Delta(const MONEYCHANGE& c) {
    return (double)c.after - (double)c.before;
}

double Size(const MONEYCHANGE& c) {
    return std::fabs((double)c.before) + std::fabs((double)c.after);
}

// The land price a turn charges: the board's times inflation, truncated.
double LandPrice(uint32_t x, uint32_t y) {
    return g_Map ? std::trunc((double)(float)((float)g_Map->GetLandPrice(x, y) * g_Inflation))
                 : 0.0;
}

// The lot's value in the total assets.
double LotValue(uint32_t x, uint32_t y, uint32_t kind, uint32_t level) {
    const double land = g_Map ? (double)((float)g_Map->GetLandPrice(x, y) * g_Inflation) : 0.0;
    return kind <= 1 ? land * kValueFactor[level < LOT_LEVEL_COUNT ? level : LOT_TOP_LEVEL] : land;
}
} // namespace

MONEYAUDIT::MONEYAUDIT() {
    g_MoneyObserver = this;
}

MONEYAUDIT::~MONEYAUDIT() {
    if (g_MoneyObserver == this) g_MoneyObserver = nullptr;
}

void MONEYAUDIT::OnMoneyChange(const MONEYCHANGE& change) {
    const uint32_t category = change.category < MONEY_CATEGORY_COUNT ? change.category : 0;
    const uint32_t figure = change.figure < MONEY_FIGURE_COUNT ? change.figure : 0;
    m_Moved[category][figure] += Delta(change);
    if (change.figure != MONEY_RENT_TOTAL && change.figure != MONEY_FINE_POOL && !change.player)
        Fault("a player's money changed without its player");
    // Every change in play says what it was for; "other" is left for set-ups and resets.
    if (category == MONEY_OTHER) Fault("a money change that names no category");
    // A clamp cuts the money back wherever it happens; it is a sink of its own.
    if (category == MONEY_CLAMP) {
        ++m_Transactions[MONEY_CLAMP];
        // A clamp inside a lot deal cuts the dealer's assets as well as its cash.
        if (m_Open && m_Dealer && change.player == m_Dealer) m_ClampedInDeal += Delta(change);
        if (!(change.before > change.after)) Fault("a clamp that does not cut back");
        return;
    }
    if (m_Open && category != m_Category) Close();
    if (!m_Open) Open(change);
    m_Changes.push_back(change);
}

void MONEYAUDIT::Checkpoint() {
    if (m_Open) Close();
}

void MONEYAUDIT::Open(const MONEYCHANGE& first) {
    m_Open = true;
    m_Category = first.category;
    m_Changes.clear();
    m_Dealer = nullptr;
    m_ClampedInDeal = 0;
    if (first.category != MONEY_BUY && first.category != MONEY_BUILD &&
        first.category != MONEY_SALE)
        return;
    // The cash moves before the lot changes: the lots are still as they were, the assets are
    // the first change short.
    m_Dealer = first.player;
    m_LotsBefore = LotsOf(m_Dealer);
    m_AssetsBefore = m_Dealer ? (double)m_Dealer->TotalAssets() - Delta(first) : 0.0;
}

MONEYAUDIT::LOTMAP MONEYAUDIT::LotsOf(PLAYER* player) {
    LOTMAP lots;
    if (!player) return lots;
    for (const OWNEDLOT* lot = (const OWNEDLOT*)player->GetLots()->head; lot;
         lot = (const OWNEDLOT*)lot->next)
        lots[{lot->x, lot->y}] = {lot->kind, lot->level};
    return lots;
}

void MONEYAUDIT::Fault(const std::string& what) {
    // A long soak with one fault repeated says it often enough in a few lines.
    if (m_Faults.size() < 50) m_Faults.push_back(what);
}

void MONEYAUDIT::CheckConserved(const char* what, double sum, double scale) {
    if (std::fabs(sum) <= 5e-7 * scale + 1e-3) return;
    char text[160];
    snprintf(text, sizeof text, "%s: %s is off by %.4f", MoneyCategoryName(m_Category), what, sum);
    Fault(text);
}

void MONEYAUDIT::Close() {
    m_Open = false;
    ++m_Transactions[m_Category];
    double cash = 0, positiveCash = 0, pool = 0, rentTotal = 0, scale = 0;
    std::map<PLAYER*, double> held; // cash + deposit by player
    PLAYER* receiver = nullptr;
    for (const MONEYCHANGE& c : m_Changes) {
        scale += Size(c);
        const double d = Delta(c);
        if (c.figure == MONEY_CASH) {
            cash += d;
            if (d > 0) positiveCash += d;
            receiver = c.player;
        }
        if (c.figure == MONEY_CASH || c.figure == MONEY_DEPOSIT) held[c.player] += d;
        if (c.figure == MONEY_FINE_POOL) pool += d;
        if (c.figure == MONEY_RENT_TOTAL) rentTotal += d;
    }
    switch (m_Category) {
    case MONEY_RENT:
        CheckConserved("payer + payee", cash, scale);
        CheckConserved("the paid-rent total against the rent", rentTotal - positiveCash, scale);
        break;
    case MONEY_TOLL: CheckConserved("payer + payee", cash, scale); break;
    case MONEY_TRANSFER:
        for (const auto& [player, sum] : held)
            CheckConserved("cash + deposit", sum, scale);
        break;
    case MONEY_FINE: CheckConserved("cash + fine pool", cash + pool, scale); break;
    case MONEY_JACKPOT: {
        const bool inSite1 = receiver && (receiver->GetFlags() & PF_IN_SITE1);
        const double factor = inSite1 ? kSite1Factor : 1.0;
        // The fine pool is paid out (times three in site 1); the paid-rent total is a tally
        // whose amount is paid out of nothing.
        CheckConserved("cash against the emptied totals", cash + factor * (pool + rentTotal),
                       scale);
        break;
    }
    case MONEY_BUY:
    case MONEY_BUILD:
    case MONEY_SALE: CheckLotDeal(); break;
    case MONEY_SWAP: {
        // An exchange of fortunes moves each figure between the two players and makes none.
        double figures[MONEY_FIGURE_COUNT] = {};
        for (const MONEYCHANGE& c : m_Changes)
            figures[c.figure < MONEY_FIGURE_COUNT ? c.figure : 0] += Delta(c);
        for (double sum : figures)
            CheckConserved("the two players' sum", sum, scale);
        break;
    }
    default: break;
    }
}

void MONEYAUDIT::CheckLotDeal() {
    if (!m_Dealer) return;
    double cash = 0, scale = 0;
    for (const MONEYCHANGE& c : m_Changes) {
        if (c.player != m_Dealer || c.figure != MONEY_CASH) Fault("a lot deal moved other money");
        cash += Delta(c);
        scale += Size(c);
    }
    const LOTMAP now = LotsOf(m_Dealer);
    double shown = 0, valueStep = 0;
    uint32_t changed = 0;
    for (const auto& [at, lot] : now) {
        auto was = m_LotsBefore.find(at);
        if (was == m_LotsBefore.end()) {
            ++changed;
            if (m_Category != MONEY_BUY || lot.kind != 0 || lot.level != 0)
                Fault("a lot came that nobody bought as bare land");
            shown += LandPrice(at.first, at.second);
            valueStep += LotValue(at.first, at.second, lot.kind, lot.level);
        } else if (was->second.kind != lot.kind || was->second.level != lot.level) {
            ++changed;
            const uint32_t from = was->second.level;
            if (m_Category != MONEY_BUILD || lot.kind != 1 || lot.level != from + 1 || from > 3)
                Fault("a lot changed otherwise than by one level of building");
            if (from < LOT_TOP_LEVEL)
                shown += std::trunc(LandPrice(at.first, at.second) * kBuildFactor[from]);
            valueStep += LotValue(at.first, at.second, lot.kind, lot.level) -
                         LotValue(at.first, at.second, was->second.kind, from);
        }
    }
    for (const auto& [at, lot] : m_LotsBefore)
        if (!now.count(at)) {
            ++changed;
            if (m_Category != MONEY_SALE) Fault("a lot went that nobody sold");
            shown +=
                std::trunc(LandPrice(at.first, at.second) *
                           kSaleFactor[lot.level < LOT_LEVEL_COUNT ? lot.level : LOT_TOP_LEVEL]);
            valueStep -= LotValue(at.first, at.second, lot.kind, lot.level);
        }
    if (!changed)
        Fault(std::string(MoneyCategoryName(m_Category)) + ": money moved, no lot changed");
    const double paid = m_Category == MONEY_SALE ? shown : -shown;
    CheckConserved("cash against the shown amount", cash - paid, scale);
    const double assets = (double)m_Dealer->TotalAssets() - m_AssetsBefore;
    CheckConserved("the total assets against cash and the lots' value",
                   assets - cash - valueStep - m_ClampedInDeal, scale + std::fabs(m_AssetsBefore));
}

void MONEYAUDIT::AddSums(const MONEYAUDIT& earlier) {
    for (uint32_t c = 0; c < MONEY_CATEGORY_COUNT; ++c) {
        m_Transactions[c] += earlier.m_Transactions[c];
        for (uint32_t f = 0; f < MONEY_FIGURE_COUNT; ++f)
            m_Moved[c][f] += earlier.m_Moved[c][f];
    }
}

std::string MONEYAUDIT::Summary() const {
    static const char* const kFigures[MONEY_FIGURE_COUNT] = {"cash",     "deposit",   "points",
                                                             "interest", "fine pool", "rent total"};
    std::string out;
    for (uint32_t c = 0; c < MONEY_CATEGORY_COUNT; ++c) {
        if (!m_Transactions[c]) continue;
        char line[96];
        snprintf(line, sizeof line, "%-9s %6u:", MoneyCategoryName(c), m_Transactions[c]);
        out += line;
        for (uint32_t f = 0; f < MONEY_FIGURE_COUNT; ++f)
            if (m_Moved[c][f] != 0) {
                snprintf(line, sizeof line, " %s %+.2f", kFigures[f], m_Moved[c][f]);
                out += line;
            }
        out += "\n";
    }
    return out;
}
