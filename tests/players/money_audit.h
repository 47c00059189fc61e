// The ledger that soaks keep: it listens to every change of money, gathers the changes of one
// transaction (a run of one category; clamps are sinks of their own and never end a run) and
// checks each transaction's balance when it ends: rent and tolls keep payer + payee, a bank
// transfer keeps cash + deposit, a fine and a fine jackpot outside site 1 keep cash + the fine
// pool, buying, building and selling move the shown amount of cash and the lot's value by its
// level's step; and no change goes without a category. It sums what each category brought in
// and took out. Plain code, no test framework: the faults are collected as text.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "players/money_ledger.h"

class PLAYER;

class MONEYAUDIT : public MONEYOBSERVER {
public:
    // Installs itself as the observer; the destructor takes it out again.
    MONEYAUDIT();
    ~MONEYAUDIT() override;
    MONEYAUDIT(const MONEYAUDIT&) = delete;
    MONEYAUDIT& operator=(const MONEYAUDIT&) = delete;

    void OnMoneyChange(const MONEYCHANGE& change) override;
    // Ends the open transaction (the driver calls it after each frame, when every transaction
    // begun in it has finished).
    void Checkpoint();

    const std::vector<std::string>& Faults() const { return m_Faults; }
    uint32_t Transactions(uint32_t category) const { return m_Transactions[category]; }
    // The sum of a category's changes of a figure over all players.
    double Moved(uint32_t category, uint32_t figure) const { return m_Moved[category][figure]; }
    // One line a category that moved anything: its transactions and what each figure gained.
    std::string Summary() const;
    // Adds an earlier ledger's sums to this one's, as when a loaded game goes on with a fresh
    // ledger.
    void AddSums(const MONEYAUDIT& earlier);

private:
    struct LOTSEEN {
        uint32_t kind, level;
    };
    typedef std::map<std::pair<uint32_t, uint32_t>, LOTSEEN> LOTMAP;

    void Open(const MONEYCHANGE& first);
    void Close();
    void Fault(const std::string& what);
    void CheckConserved(const char* what, double sum, double scale);
    void CheckLotDeal();
    static LOTMAP LotsOf(PLAYER* player);

    bool m_Open = false;
    uint32_t m_Category = 0;
    std::vector<MONEYCHANGE> m_Changes;
    // The dealing player's lots and total assets before a buy, build or sale.
    PLAYER* m_Dealer = nullptr;
    LOTMAP m_LotsBefore;
    double m_AssetsBefore = 0;
    double m_ClampedInDeal = 0; // what clamps took from the dealer during the deal

    std::vector<std::string> m_Faults;
    uint32_t m_Transactions[MONEY_CATEGORY_COUNT] = {};
    double m_Moved[MONEY_CATEGORY_COUNT][MONEY_FIGURE_COUNT] = {};
};
