// The computer player's view of the game before it decides: seats, orders, neighbours, the road
// ahead and the row of lots beside it.
#include "players/decision_context.h"

#include "board/board_map.h"
#include "board/map_walker.h"
#include "players/computer_decisions.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
// Gathers what the computer player's rules read into one DECISIONCONTEXT, taken fresh from the
// players and the board. The seats are read first because the later steps lean on them; the wealth
// order then stores the money that the grudges are measured by, and the hate order follows the
// grudges so that it counts them. The look ahead and the lot row start from the position and
// facing read at the beginning. Building a context has an effect: it changes the player's
// attitudes, so a second call adds the grudges again.
enum : uint32_t {
    LOW_BANK_GRUDGE = 114, // the parameter added against a player with little in the bank
    LOW_BANK_PERCENT = 5,  // a deposit at most this share of the money is little
    LEVEL1 = 1,
};

void StepSquare(int32_t* x, int32_t* y, uint32_t facing) {
    // y grows downwards. A facing outside these four leaves the square where it is.
    switch (facing) {
    case DIR_UP: --*y; break;
    case DIR_DOWN: ++*y; break;
    case DIR_LEFT: --*x; break;
    case DIR_RIGHT: ++*x; break;
    default: break;
    }
}

bool InGrid(int32_t x, int32_t y) {
    uint32_t w = 0, h = 0;
    // False without a map, so after a true answer g_Map can be used without another test.
    if (!g_Map || !g_Map->GetSize(&w, &h)) return false;
    return x >= 0 && y >= 0 && (uint32_t)x < w && (uint32_t)y < h;
}

float MoneyOf(const PLAYER* p) {
    MONEYREC m;
    p->GetMoney(&m);
    return m.cash + m.deposit;
}

int32_t SeatOf(const PLAYER* p) {
    return p ? (int32_t)p->GetIndex() : NO_SEAT;
}

void ReadSeat(const PLAYER* p, DECISIONSEAT* out) {
    *out = {};
    // An empty seat stays all zero, so it counts as out of the game and its null player is not
    // touched later.
    if (!p) return;
    out->present = 1;
    out->inGame = p->IsInGame();
    out->character = p->GetCharacterId();
    out->action = p->GetPermissions();
    out->disabled = p->IsDisabled();
    out->flags = p->GetFlags();
    out->followed = p->GetWalker() && p->GetWalker()->GetFollower();
    out->holdsTool15 = p->HasToolEffect(15);
    OBJLIST* lots = const_cast<PLAYER*>(p)->GetLots();
    for (OWNEDLOT* lot = (OWNEDLOT*)lots->head; lot; lot = (OWNEDLOT*)lot->next) {
        // Only the first level 1 lot in list order is kept.
        if (lot->level != LEVEL1) continue;
        out->hasLevel1Lot = 1;
        out->level1X = (int32_t)lot->x;
        out->level1Y = (int32_t)lot->y;
        break;
    }
}

// Each seat's cash + deposit (0 out of the game) and the shared wealth order of them.
void OrderByWealth(DECISIONCONTEXT* c) {
    bool inGame[SEAT_COUNT];
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        inGame[s] = c->seats[s].inGame;
        c->money[s] = inGame[s] ? MoneyOf(g_Players[s]) : 0.0f;
    }
    uint32_t rank[SEAT_COUNT];
    ComputerWealthOrder(c->money, inGame, rank);
    for (int32_t i = 0; i < SEAT_COUNT; ++i)
        c->rank[i] = (int32_t)rank[i];
}

void GrudgeLowBanks(PLAYER* player, const DECISIONCONTEXT& c) {
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        PLAYER* p = g_Players[s];
        if (!c.seats[s].inGame || p == player) continue;
        MONEYREC m;
        p->GetMoney(&m);
        // No money at all counts as little, which also keeps a zero out of the division below.
        bool little = c.money[s] <= 0.0f;
        // The percentage is cut to a whole number, so 599 in the bank out of 10000 (5.99) still
        // counts as 5 and little, while 600 does not.
        if (!little)
            little = (int32_t)(m.deposit * 100.0f / c.money[s]) <= (int32_t)LOW_BANK_PERCENT;
        if (little)
            player->AddAttitude(c.seats[s].character, player->GetParameters()[LOW_BANK_GRUDGE]);
    }
}

// The shared hate order; an empty seat has no character, so it counts 0 and forgets nothing.
void OrderByDislike(PLAYER* player, DECISIONCONTEXT* c) {
    uint32_t character[SEAT_COUNT];
    bool inGame[SEAT_COUNT];
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        character[s] = c->seats[s].present ? c->seats[s].character : PLAYER_ATTITUDES;
        inGame[s] = c->seats[s].inGame;
    }
    uint32_t hate[SEAT_COUNT];
    // This call can write as well as read: in the array it is given, it zeroes the attitude toward
    // a character whose player is out of the game.
    ComputerHateOrder(player->GetAttitudes(), PLAYER_ATTITUDES, character, inGame, hate);
    for (int32_t i = 0; i < SEAT_COUNT; ++i)
        c->hate[i] = (int32_t)hate[i];
}

void FindNeighbours(DECISIONCONTEXT* c) {
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        const PLAYER* p = g_Players[s];
        c->near[s] = 0;
        if (!c->seats[s].inGame || s == c->seat) continue;
        float at[2];
        p->GetPosition(at);
        const float reach = (float)NEAR_DISTANCE;
        float dx = at[0] - c->boardX, dy = at[1] - c->boardY;
        // Near in either axis is near: a player anywhere in a wide cross around this one.
        if (!(dx > -reach && dx < reach) && !(dy > -reach && dy < reach)) continue;
        c->near[s] = 1;
        // In line means exactly the same coordinate on one axis; half a square off does not count.
        // The seat is stored plus one, so 0 means nobody and seat 2 becomes 3.
        if (c->seats[s].character == LINE_CHARACTER && (at[0] == c->boardX || at[1] == c->boardY))
            c->line5 = s + 1;
    }
}

void LookAhead(DECISIONCONTEXT* c) {
    int32_t x = c->squareX, y = c->squareY;
    for (int i = 0; i < LOOK_AHEAD_SQUARES; ++i) {
        // Stepping before reading leaves out the square the player stands on.
        StepSquare(&x, &y, c->facing);
        // The map's edge ends the look ahead, but what was seen before it is kept.
        if (!InGrid(x, y)) return;
        const MAPCELL* cell = g_Map->GetCell((uint32_t)x, (uint32_t)y, 0);
        if (!cell) return;
        if (cell->squareKind == SQUARE_WARP_SITE3) c->warpAhead = 1;
        if (cell->squareKind == SQUARE_FINE) c->fineAhead = 1;
        if (cell->squareKind == SQUARE_EVENT) c->eventAhead = 1;
    }
}

void CountLotRow(const PLAYER* player, DECISIONCONTEXT* c) {
    c->otherOwner = 0;
    c->lotOwner = NO_SEAT;
    uint32_t lx = 0, ly = 0;
    if (g_Map && InGrid(c->squareX, c->squareY) &&
        g_Map->FindAdjacentLot((uint32_t)c->squareX, (uint32_t)c->squareY, &lx, &ly, 1)) {
        const LOTSTATE* beside = g_Map->GetLot(lx, ly);
        if (beside) {
            c->hasLotBeside = 1;
            c->lotX = (int32_t)lx;
            c->lotY = (int32_t)ly;
            c->lotOwner = SeatOf(beside->owner);
            c->lotLevel = beside->level;
            c->otherOwner = beside->owner && beside->owner != player;
            int32_t x = c->lotX, y = c->lotY;
            // The walk begins on the lot beside the player and runs the way the player faces. The
            // step sits in the loop header so that the continue for a square without a lot still
            // moves on.
            for (int i = 0; i < LOT_ROW_SQUARES; ++i, StepSquare(&x, &y, c->facing)) {
                const LOTSTATE* lot =
                    InGrid(x, y) ? g_Map->GetLot((uint32_t)x, (uint32_t)y) : nullptr;
                if (!lot) continue;
                ++c->total;
                // A lot without an owner counts as free only with a land price above 0, yet it is
                // already in the total and so lowers the other shares.
                if (!lot->owner)
                    c->freeLots += g_Map->GetLandPrice((uint32_t)x, (uint32_t)y) > 0;
                else if (lot->owner == player)
                    ++c->ownLots;
                else
                    ++c->othersLots;
            }
        }
    }
    // With no lots in the row this avoids dividing by zero and leaves the three shares at 0.
    if (c->total == 0) c->total = 1;
    // Whole-number division rounds down: 1 lot of 3 is 33, so a parameter of 34 is not met.
    c->freePercent = c->freeLots * 100 / c->total;
    c->ownPercent = c->ownLots * 100 / c->total;
    c->othersPercent = c->othersLots * 100 / c->total;
}

void ReadPlayArea(DECISIONCONTEXT* c) {
    MAPREGION area{};
    // Without the region hasArea stays 0, and tool 13's search gives up at once.
    if (!g_Map || !g_Map->GetRegion(0, &area)) return;
    c->hasArea = 1;
    c->areaX0 = (int32_t)area.x0;
    c->areaY0 = (int32_t)area.y0;
    c->areaX1 = (int32_t)area.x1;
    c->areaY1 = (int32_t)area.y1;
}
} // namespace

DECISIONCONTEXT MakeDecisionContext(PLAYER* player) {
    DECISIONCONTEXT c{};
    c.seat = (int32_t)player->GetIndex();
    MONEYREC m;
    player->GetMoney(&m);
    c.cash = m.cash;
    c.deposit = m.deposit;
    float at[2];
    player->GetPosition(at);
    c.boardX = at[0];
    c.boardY = at[1];
    c.squareX = (int32_t)at[0];
    c.squareY = (int32_t)at[1];
    c.facing = player->GetFacing();
    c.action = player->GetPermissions();
    c.twoRounds = g_RoundPerDay > 1;
    for (int32_t s = 0; s < SEAT_COUNT; ++s)
        ReadSeat(g_Players[s], &c.seats[s]);
    OrderByWealth(&c);
    GrudgeLowBanks(player, c);
    OrderByDislike(player, &c);
    // The last match wins, which matters when the wealth order repeats a seat: in 1, 0, 0, 0 seat
    // 0 gets place 3, not 1.
    for (int32_t i = 0; i < SEAT_COUNT; ++i)
        if (c.rank[i] == c.seat) c.place = i;
    FindNeighbours(&c);
    c.aheadX = c.squareX;
    c.aheadY = c.squareY;
    StepSquare(&c.aheadX, &c.aheadY, c.facing);
    LookAhead(&c);
    CountLotRow(player, &c);
    ReadPlayArea(&c);
    return c;
}
