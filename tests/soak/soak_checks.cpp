// The soak's checks of a whole game.
#include "tests/soak/soak_checks.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_records.h"
#include "board/map_walker.h"
#include "game/system_panel.h"
#include "players/building_codes.h"
#include "players/computer_decision.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "rules/clone_tools.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"
#include "tests/players/money_audit.h"
#include "tests/soak/soak_reload.h"
#include "tests/soak/soak_run.h"

namespace {
enum : uint32_t {
    TURN_FRAME_LIMIT = 20000,
    LOW_LAND_PRICE = 800, // the computer's lot score treats land below it apart
};

std::string SeatText(const PLAYER* p) {
    return "seat " + std::to_string(p->GetIndex());
}

// How many square slots of the board hold the player.
uint32_t SlotsHolding(const PLAYER* p) {
    uint32_t w = 0, h = 0, n = 0;
    g_Map->GetSize(&w, &h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (SQUARESLOTS* s = g_Map->GetSquareSlots(x, y))
                for (PLAYER* held : s->players)
                    n += held == p;
    return n;
}

// "events 22,5 tools 14": the lasting effects the player holds, for a report on its figure.
std::string Effects(PLAYER* p) {
    std::string text = "events";
    for (NODEOBJ* e = (NODEOBJ*)p->GetEventEffects().head; e; e = (NODEOBJ*)e->link.next)
        text += " " + std::to_string(static_cast<EVENTOBJ*>(e)->GetKind());
    text += "; tools";
    for (NODEOBJ* t = (NODEOBJ*)p->GetToolEffects().head; t; t = (NODEOBJ*)t->link.next)
        text += " " + std::to_string(static_cast<TOOLOBJ*>(t)->GetId());
    return text;
}

// A code past the board's pictures is not shown at all.
int64_t Shown(uint32_t code) {
    return code < g_Map->GetBuildingCount() ? (int64_t)code : -1;
}

const float kMoneyLimit = 999999.0f;

// FNV-1a over the bytes of a value.
struct HASH {
    uint64_t value = 1469598103934665603ull;
    template <typename T>
    void Add(const T& v) {
        const unsigned char* b = (const unsigned char*)&v;
        for (size_t i = 0; i < sizeof v; ++i)
            value = (value ^ b[i]) * 1099511628211ull;
    }
};

// The hash of the whole state and those of its parts (the globals, then each seat's), so that
// two logs that differ say where.
struct STATEHASH {
    enum : uint32_t { GLOBALS = 0, PARTS = 5 };
    HASH all, parts[PARTS];
    uint32_t part = GLOBALS;
    template <typename T>
    void Add(const T& v) {
        all.Add(v);
        parts[part].Add(v);
    }
    uint32_t Part(uint32_t i) const { return (uint32_t)(parts[i].value ^ (parts[i].value >> 32)); }
};
} // namespace

void MONEYWATCH::OnMoneyChange(const MONEYCHANGE& change) {
    m_Next->OnMoneyChange(change);
    const bool counter = change.figure == MONEY_CASH || change.figure == MONEY_DEPOSIT;
    if (counter && change.player && change.player->GetIndex() < SEAT_COUNT &&
        change.after > kMoneyLimit && change.before <= kMoneyLimit)
        m_PastLimit[change.player->GetIndex()] = change.category;
}

const char* MONEYWATCH::PastLimit(const PLAYER* p) const {
    return MoneyCategoryName(p->GetIndex() < SEAT_COUNT ? m_PastLimit[p->GetIndex()] : 0);
}

SOAKCHECKS::SOAKCHECKS() {
    if (!g_SoakRun.options.hashLog.empty()) {
        m_HashLog = fopen(g_SoakRun.options.hashLog.c_str(), "w");
        if (!m_HashLog) SoakFail("start", "cannot write " + g_SoakRun.options.hashLog);
    }
}

SOAKCHECKS::~SOAKCHECKS() {
    if (m_Watch && g_MoneyObserver == m_Watch.get()) g_MoneyObserver = nullptr;
    if (m_HashLog) fclose(m_HashLog);
}

void SOAKCHECKS::AfterEnter() {
    ++g_SoakRun.gamesEntered;
    if (g_SoakRun.options.variant != SOAK_NORMAL) SetFastPlay(true);
    if (m_Watch && g_MoneyObserver == m_Watch.get()) g_MoneyObserver = nullptr;
    m_Watch.reset();
    // A loaded game goes on with a fresh ledger that carries the sums of the game so far.
    std::unique_ptr<MONEYAUDIT> earlier = std::move(m_Audit);
    m_Audit = std::make_unique<MONEYAUDIT>();
    if (earlier) m_Audit->AddSums(*earlier);
    earlier.reset();
    m_Watch = std::make_unique<MONEYWATCH>(m_Audit.get());
    g_MoneyObserver = m_Watch.get();
    m_MapBuildings.clear();
    for (NODELINK* n = (NODELINK*)g_Map->GetBuildingList().head; n; n = (NODELINK*)n->next) {
        const BUILDINGREC* r = (const BUILDINGREC*)n;
        m_MapBuildings[{r->x, r->y}] = r->code;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (g_Players[seat])
            memcpy(m_Parameters[seat], g_Players[seat]->GetParameters(), sizeof m_Parameters[seat]);
    m_TurnFrames = 0;
    m_DayCount = g_DayCount;
}

void SOAKCHECKS::AfterFrame() {
    m_Audit->Checkpoint();
    if (!m_Audit->Faults().empty()) SoakFail("money ledger", m_Audit->Faults().front());
    if (++m_TurnFrames > TURN_FRAME_LIMIT)
        SoakFail("turn length", "a turn has run for more than 20000 frames");
    CheckDebts();
    CheckDisplayOrder();
    m_Events.AfterFrame();
    g_SoakReload.AfterFrame();
    g_SoakRun.days = g_DayCount;
}

void SOAKCHECKS::BeforeRoundStarts() {
    g_SoakReload.BeforeRoundStarts();
}

void SOAKCHECKS::AfterHandOver(PLAYER* previous) {
    ++g_SoakRun.turns;
    m_TurnFrames = 0;
    CheckLots();
    CheckFigures();
    CheckComputer();
    CheckMoney(previous);
    if (g_Map->GetBusy() != 0)
        SoakFail("busy count",
                 "the board is busy (" + std::to_string(g_Map->GetBusy()) + ") at the turn's end");
    uint32_t out = 0;
    for (PLAYER* p : g_Players)
        out += p && !p->IsInGame();
    g_SoakRun.bankruptcies = out;
    WriteHash(previous);
    if (g_SoakRun.turns == g_SoakRun.options.plantAt && g_CurrentPlayer)
        ++g_CurrentPlayer->GetParameters()[0];
    if (g_SoakRun.options.turnLimit && g_SoakRun.turns >= g_SoakRun.options.turnLimit) SoakQuit();
}

// The board's lot records, the owners' lot lists and the pictures agree.
void SOAKCHECKS::CheckLots() {
    // The building shown on each square, and at most one record a square.
    std::map<std::pair<uint32_t, uint32_t>, int64_t> buildings;
    for (NODELINK* n = (NODELINK*)g_Map->GetBuildingList().head; n; n = (NODELINK*)n->next) {
        const BUILDINGREC* r = (const BUILDINGREC*)n;
        if (!buildings.emplace(std::make_pair(r->x, r->y), (int64_t)r->code).second)
            SoakFail("lots", "two building records on square " + std::to_string(r->x) + "," +
                                 std::to_string(r->y));
    }
    uint32_t w = 0, h = 0;
    g_Map->GetSize(&w, &h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const LOTSTATE* lot = g_Map->GetLot(x, y);
            const auto building = buildings.find({x, y});
            const int64_t shown = building == buildings.end() ? -1 : building->second;
            if (!lot) continue;
            const std::string at = " on lot " + std::to_string(x) + "," + std::to_string(y);
            CountDearLot(x, y, lot->owner);
            if (!lot->owner) {
                auto was = m_MapBuildings.find({x, y});
                if (shown != -1 && (was == m_MapBuildings.end() || was->second != shown))
                    SoakFail("lots", "a picture" + at + " that nobody owns");
                continue;
            }
            PLAYER* owner = lot->owner;
            const OWNEDLOT* owned = owner->FindLot(x, y);
            if (!owned) SoakFail("lots", SeatText(owner) + " has no record of its lot" + at);
            if (owned->kind != lot->development || owned->level != lot->level)
                SoakFail("lots", SeatText(owner) + "'s record disagrees with the board" + at);
            if (owned->kind <= 1 &&
                shown != Shown(BuildingPictureCode(owner->GetIndex(), owner->GetCharacterId(),
                                                   owned->kind, owned->level, owned->facing)))
                SoakFail("lots", "the building shown" + at + " is not its owner's");
        }
    for (PLAYER* p : g_Players) {
        if (!p) continue;
        if (!p->IsInGame() && p->GetLots()->head)
            SoakFail("lots", SeatText(p) + " has left the game and still owns lots");
        for (const OWNEDLOT* l = (const OWNEDLOT*)p->GetLots()->head; l;
             l = (const OWNEDLOT*)l->next) {
            const LOTSTATE* lot = g_Map->GetLot(l->x, l->y);
            if (!lot || lot->owner != p)
                SoakFail("lots", SeatText(p) + " holds " + std::to_string(l->x) + "," +
                                     std::to_string(l->y) + " without the board's lot record");
        }
    }
}

// A dear lot that nobody owned at the last look and somebody owns now has been bought (or given
// by an event).
void SOAKCHECKS::CountDearLot(uint32_t x, uint32_t y, const PLAYER* owner) {
    if (g_Map->GetLandPrice(x, y) <= (int32_t)LOW_LAND_PRICE) return;
    uint32_t& seat = m_DearOwners[{x, y}];
    if (owner && !seat) ++g_SoakRun.dearLots;
    seat = owner ? owner->GetIndex() + 1 : 0;
}

// Each player in the game stands in exactly its square's slot, on an open road, facing a
// real direction, on a whole square at full speed.
void SOAKCHECKS::CheckFigures() {
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame()) continue;
        MAPWALKER* w = p->GetWalker();
        if (!w) SoakFail("figures", SeatText(p) + " has no figure");
        float at[2];
        w->GetPosition(at);
        const std::string where =
            SeatText(p) + " at " + std::to_string(at[0]) + "," + std::to_string(at[1]);
        // The clones of tools 24 and 32 hold their holder in the slots of their squares too.
        const uint32_t allowed =
            1 + (p->HasToolEffect(24) ? TOOL24_CLONES : 0) + (p->HasToolEffect(32) ? 1 : 0);
        const uint32_t holding = SlotsHolding(p);
        if (holding < 1 || holding > allowed)
            SoakFail("figures", where + " is in " + std::to_string(holding) + " slots");
        SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)at[0], (uint32_t)at[1]);
        uint32_t here = 0;
        if (slots)
            for (PLAYER* held : slots->players)
                here += held == p;
        if (here != 1)
            SoakFail("figures",
                     where + " is in " + std::to_string(here) + " slots of its own square");
        if (!g_Map->GetOpenSquare((uint32_t)at[0], (uint32_t)at[1], 0))
            SoakFail("figures", where + " is off the open road");
        if (w->GetFacing() > 3)
            SoakFail("figures", where + " faces " + std::to_string(w->GetFacing()));
        if (w->GetSpeed() == 1.0f && (at[0] != std::floor(at[0]) || at[1] != std::floor(at[1])))
            SoakFail("figures", where + " stands between squares (" + Effects(p) + ")");
    }
}

// The counters' limit holds for the player that has just ended its turn: the month's statement
// pays the others past it, and their next turn's start cuts it back.
void SOAKCHECKS::CheckMoney(const PLAYER* previous) {
    for (PLAYER* p : g_Players) {
        if (!p) continue;
        MONEYREC m;
        p->GetMoney(&m);
        const bool limit = p != previous || (m.cash <= kMoneyLimit && m.deposit <= kMoneyLimit);
        if (!limit || m.deposit < 0 || !std::isfinite(m.cash) || !std::isfinite(m.deposit))
            SoakFail("money", SeatText(p) + " has cash " + std::to_string(m.cash) +
                                  " and deposit " + std::to_string(m.deposit) +
                                  " after its turn; \"" + m_Watch->PastLimit(p) +
                                  "\" took it past the limit");
    }
    if (g_Bonus < BONUS_STEP || g_Bonus > BONUS_TOP || g_Bonus % BONUS_STEP)
        SoakFail("money", "the bonus is " + std::to_string(g_Bonus));
    if (g_TotalFine < 0 || g_PaidRentTotal < 0)
        SoakFail("money", "the fine total is " + std::to_string(g_TotalFine) +
                              ", the paid-rent total " + std::to_string(g_PaidRentTotal));
}

// After each day's check a player in debt at too many of them in a row has left, and one
// that has left never acts again.
void SOAKCHECKS::CheckDebts() {
    const bool dayPassed = g_DayCount != m_DayCount;
    m_DayCount = g_DayCount;
    for (PLAYER* p : g_Players) {
        if (!p) continue;
        if (p->IsInGame()) {
            if (dayPassed && p->GetBankruptcyStep() > DEBT_DAYS_ALLOWED)
                SoakFail("debts", SeatText(p) + " is still in the game after " +
                                      std::to_string(p->GetBankruptcyStep()) + " days in debt");
            continue;
        }
        if (p == g_CurrentPlayer || (p->GetFlags() & PF_TURN_ACTIVE))
            SoakFail("debts", SeatText(p) + " has left the game and takes a turn");
    }
}

void SOAKCHECKS::CheckComputer() {
    if (g_ComputerToolObject)
        SoakFail("computer", "the computer's tool object is left over between turns");
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = g_Players[seat];
        if (p && memcmp(m_Parameters[seat], p->GetParameters(), sizeof m_Parameters[seat]))
            SoakFail("computer", SeatText(p) + "'s parameters changed");
    }
}

// The players' figures stand in the board's display list in depth order among themselves.
void SOAKCHECKS::CheckDisplayOrder() {
    int32_t last = INT32_MIN;
    const PLAYER* lastSeat = nullptr;
    for (NODEOBJ* e = (NODEOBJ*)g_Map->GetDisplayList().head; e; e = (NODEOBJ*)e->link.next) {
        const PLAYER* seat = nullptr;
        for (PLAYER* p : g_Players)
            if (p && p->GetWalker() && p->GetWalker()->GetCurrent() == (MAPOBJ*)e) seat = p;
        if (!seat) continue;
        const int32_t key = (int32_t) static_cast<MAPOBJ*>(e)->GetDepthKey();
        if (key < last)
            SoakFail("display list", SeatText(seat) + "'s figure (depth " + std::to_string(key) +
                                         ") is drawn after " + SeatText(lastSeat) + "'s (depth " +
                                         std::to_string(last) + ")");
        last = key;
        lastSeat = seat;
    }
}

// One line a hand-over: the turn, who ended it and a hash of what the game holds.
void SOAKCHECKS::WriteHash(PLAYER* previous) {
    if (!m_HashLog) return;
    STATEHASH h;
    h.Add(g_DayCount);
    h.Add(g_Bonus);
    h.Add(g_TotalFine);
    h.Add(g_PaidRentTotal);
    h.Add(g_Inflation);
    for (PLAYER* p : g_Players) {
        if (!p) continue;
        h.part = STATEHASH::GLOBALS + 1 + SeatIndex(p->GetIndex());
        MONEYREC m;
        p->GetMoney(&m);
        h.Add(m);
        h.Add(p->GetFlags());
        float at[2];
        p->GetPosition(at);
        h.Add(at);
        h.Add(p->GetFacing());
        for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
            h.Add(p->GetToolCounts()[id]);
        for (const OWNEDLOT* l = (const OWNEDLOT*)p->GetLots()->head; l;
             l = (const OWNEDLOT*)l->next) {
            h.Add(l->x);
            h.Add(l->y);
            h.Add(l->kind);
            h.Add(l->level);
        }
        for (NODEOBJ* e = (NODEOBJ*)p->GetEventEffects().head; e; e = (NODEOBJ*)e->link.next) {
            h.Add(static_cast<EVENTOBJ*>(e)->GetKind());
            h.Add(static_cast<EVENTOBJ*>(e)->GetDaysLeft());
        }
        for (NODEOBJ* t = (NODEOBJ*)p->GetToolEffects().head; t; t = (NODEOBJ*)t->link.next) {
            h.Add(static_cast<TOOLOBJ*>(t)->GetId());
            h.Add(static_cast<TOOLOBJ*>(t)->GetUses());
        }
    }
    fprintf(m_HashLog,
            "turn %u seat %u day %u hash %016llx globals %08x seats %08x %08x %08x %08x\n",
            g_SoakRun.turns, previous ? previous->GetIndex() : 9u, g_DayCount,
            (unsigned long long)h.all.value, h.Part(0), h.Part(1), h.Part(2), h.Part(3), h.Part(4));
    fflush(m_HashLog); // a failure ends the process without closing the file
}

std::string SOAKCHECKS::MoneySummary() const {
    return m_Audit ? m_Audit->Summary() : std::string();
}
