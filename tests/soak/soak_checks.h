// The soak's checks of a whole game, through the play scene's observer: after each hand-over
// the lots, the figures, the board's busy count, the computer's parameters and its tool; every
// frame the money, the turn's length, the figures' depth order and the debts.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "engine/game_counts.h"
#include "game/play_scene_observer.h"
#include "players/player.h"
#include "tests/soak/soak_events.h"

class MONEYAUDIT;

// Passes every change of money on to the audit and keeps, by seat, what last took cash or the
// deposit past the counter's limit, for the report of the money check.
class MONEYWATCH : public MONEYOBSERVER {
public:
    explicit MONEYWATCH(MONEYOBSERVER* next) : m_Next(next) {}
    void OnMoneyChange(const MONEYCHANGE& change) override;
    const char* PastLimit(const PLAYER* p) const;

private:
    MONEYOBSERVER* m_Next;
    uint32_t m_PastLimit[SEAT_COUNT] = {};
};

class SOAKCHECKS : public PLAYSCENEOBSERVER {
public:
    SOAKCHECKS();
    ~SOAKCHECKS() override;
    SOAKCHECKS(const SOAKCHECKS&) = delete;
    SOAKCHECKS& operator=(const SOAKCHECKS&) = delete;

    void AfterEnter() override;
    void AfterFrame() override;
    void AfterHandOver(PLAYER* previous) override;
    void BeforeRoundStarts() override;

    // The sources and sinks of money by category, one line each.
    std::string MoneySummary() const;
    // The events drawn in the game so far, by kind, over reloads too.
    const SOAKEVENTS& Events() const { return m_Events; }

private:
    void CheckLots();
    void CountDearLot(uint32_t x, uint32_t y, const PLAYER* owner);
    void CheckFigures();
    void CheckMoney(const PLAYER* previous);
    void CheckDebts();
    void CheckComputer();
    void CheckDisplayOrder();
    void WriteHash(PLAYER* previous);

    std::unique_ptr<MONEYAUDIT> m_Audit;
    std::unique_ptr<MONEYWATCH> m_Watch;
    std::map<std::pair<uint32_t, uint32_t>, int64_t> m_MapBuildings; // the map's own pictures
    int32_t m_Parameters[SEAT_COUNT][PLAYER_PARAMETERS] = {};
    uint32_t m_TurnFrames = 0;
    uint32_t m_DayCount = 0;
    FILE* m_HashLog = nullptr;
    SOAKEVENTS m_Events;
    // The seat (1..4, 0 none) owning each dear lot at the last look, kept over reloads.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> m_DearOwners;
};
