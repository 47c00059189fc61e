// A player's owned lots: finding, counting and removing them, the chains of touching lots of one
// owner, and the rent a chain charges.
#include <cstdio>
#include <new>

#include "board/board_map.h"
#include "engine/memory.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/tool_obj.h"

namespace {
// Rent level factors by building level 0..4: each 1.5 times the one before.
const float kRentFactor[LOT_LEVEL_COUNT] = {0.5f, 0.75f, 1.125f, 1.6875f, 2.53125f};

// A level past the table takes the top factor, so no level reads outside it.
float RentFactor(uint32_t level) {
    return kRentFactor[level < LOT_LEVEL_COUNT ? level : LOT_TOP_LEVEL];
}

// The land price times inflation, truncated toward zero (saturated, so a damaged price never
// makes an undefined conversion).
int32_t BasePrice(uint32_t x, uint32_t y) {
    float v = (float)(g_Map ? g_Map->GetLandPrice(x, y) : 0) * g_Inflation;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int32_t. A
    // price of 333 at inflation 1.5 gives 499.5 and returns 499.
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483520.0f) return INT32_MIN;
    return (int32_t)v;
}

// Each node is unlinked before its memory goes, since Remove still works on its links.
void FreeNodes(OBJLIST* list) {
    while (NODELINK* n = list->First()) {
        list->Remove(n);
        MemFree(n);
    }
}
} // namespace

uint32_t PLAYER::CountLots(uint32_t kind) const {
    uint32_t n = 0;
    for (const OWNEDLOT* lot = (const OWNEDLOT*)m_Lots.head; lot; lot = (const OWNEDLOT*)lot->next)
        if (lot->kind == kind) ++n;
    return n;
}

OWNEDLOT* PLAYER::FindLot(uint32_t x, uint32_t y) {
    for (OWNEDLOT* lot = (OWNEDLOT*)m_Lots.head; lot; lot = (OWNEDLOT*)lot->next)
        if (lot->x == x && lot->y == y) return lot;
    return nullptr;
}

// Adds the list entry alone: the board's lot state and building picture are the caller's to set,
// as LoadRecordLot does. The square is not checked for an existing entry. Returns null when memory
// runs out, with the list unchanged.
OWNEDLOT* PLAYER::AddOwnedLot(uint32_t x, uint32_t y, uint32_t kind, uint32_t level,
                              uint32_t facing) {
    OWNEDLOT* lot = (OWNEDLOT*)MemAlloc(sizeof(OWNEDLOT));
    if (!lot) return nullptr;
    new (lot) OWNEDLOT();
    lot->x = x;
    lot->y = y;
    lot->word = 0;
    lot->kind = kind;
    lot->level = level;
    lot->facing = facing;
    m_Lots.Append(lot);
    return lot;
}

uint32_t PLAYER::RemoveLot(uint32_t x, uint32_t y) {
    OWNEDLOT* lot = FindLot(x, y);
    if (!lot) return 0;
    if ((lot->kind == 2 || lot->kind == 3) && g_Map) {
        // The structure standing on the lot is a tool in the square's first occupant slot.
        SQUARESLOTS* slots = g_Map->GetSquareSlots(x, y);
        TOOLOBJ* tool = slots ? (TOOLOBJ*)slots->occupants[0] : nullptr;
        if (tool) {
            // The tool leaves the map while it still exists; the slot is cleared last so that it
            // keeps no pointer to a destroyed tool.
            g_Map->RemovePlacedTool(tool);
            tool->DeletingDtor(1);
            slots->occupants[0] = nullptr;
        } else {
            fprintf(stderr, "Lot %u %u of kind %u has no tool on it\n", x, y, lot->kind);
        }
    }
    m_Lots.Remove(lot);
    MemFree(lot);
    return 1;
}

// Joins squares by their four sides, never by corners. From (3,4), with (3,5) and (4,5) also
// passing, it appends (3,4), (3,5), (4,5) and counts 3.
void PLAYER::FloodLots(int32_t x, int32_t y, SQUAREFILTER predicate, void* context, uint32_t* count,
                       uint8_t* visits, OBJLIST* out) {
    // The predicate runs before the visit map is touched: IsChainLot turns away the negative
    // coordinates that the steps below can produce, which would become huge as unsigned.
    if (!predicate(x, y, context)) return;
    if (!g_Map->IsUnvisited(visits, (uint32_t)y, (uint32_t)x)) return;
    // Marked before the recursion, or two neighbours would call each other without end.
    g_Map->MarkVisited(visits, (uint32_t)y, (uint32_t)x);
    ++*count;
    SQUARENODE* node = (SQUARENODE*)MemAlloc(sizeof(SQUARENODE));
    if (node) {
        new (node) SQUARENODE();
        node->x = (float)x;
        node->y = (float)y;
        node->word = 0;
        out->Append(node);
    }
    FloodLots(x, y - 1, predicate, context, count, visits, out);
    FloodLots(x, y + 1, predicate, context, count, visits, out);
    FloodLots(x - 1, y, predicate, context, count, visits, out);
    FloodLots(x + 1, y, predicate, context, count, visits, out);
}

uint32_t PLAYER::ChainFilter(int32_t x, int32_t y, void* owner) {
    // An unowned square passes a null owner and so has no chain, rather than joining up all
    // unowned land.
    return owner ? static_cast<PLAYER*>(owner)->IsChainLot(x, y) : 0;
}

uint32_t PLAYER::IsChainLot(int32_t x, int32_t y) const {
    if (!g_Map || x < 0 || y < 0) return 0;
    const LOTSTATE* lot = g_Map->GetLot((uint32_t)x, (uint32_t)y);
    if (!lot || g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0)) return 0;
    return lot->owner == this ? 1 : 0;
}

// The chain of lots of the square's owner that holds the square, as SQUARENODEs.
uint32_t PLAYER::CollectChain(uint32_t x, uint32_t y, OBJLIST* out) {
    uint32_t n = 0;
    // Init empties the list without freeing anything, so pass one that holds no nodes; the caller
    // frees those added here.
    out->Init();
    const LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    uint8_t* visits = g_Map ? g_Map->NewVisitMap() : nullptr;
    if (lot && visits) FloodLots((int32_t)x, (int32_t)y, ChainFilter, lot->owner, &n, visits, out);
    MemFree(visits);
    return n;
}

float PLAYER::ComputeRent(uint32_t x, uint32_t y, uint32_t* chain) const {
    const LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    OBJLIST nodes;
    uint32_t n = CollectChain(x, y, &nodes);
    float rent = 0;
    // Besides a lone lot, this takes a count of 0, as for an unowned square, which is still
    // priced.
    if (n < 2) {
        rent = (float)BasePrice(x, y) * RentFactor(lot ? lot->level : 0);
    } else {
        float sum = 0;
        for (const SQUARENODE* node = (const SQUARENODE*)nodes.head; node;
             node = (const SQUARENODE*)node->next) {
            uint32_t nx = (uint32_t)node->x, ny = (uint32_t)node->y;
            // GetLot needs no null check here: IsChainLot found a lot on each of these squares.
            sum += (float)BasePrice(nx, ny) * RentFactor(g_Map->GetLot(nx, ny)->level);
        }
        // The sum is multiplied by the chain's length: three lots priced 1000 at levels 0, 1 and 2
        // sum to 500 + 750 + 1125 = 2375 and charge 7125.
        rent = (float)n * sum;
    }
    FreeNodes(&nodes);
    if (chain) *chain = n;
    return rent;
}
