// How the board changes during a game: building pictures put on and taken off lots, tools that
// stand on squares until their uses run out, square items scattered on the roads, and the small
// picture of the play area that the overview panel shows.
#include <cstdio>

#include "board/board_map.h"
#include "board/square_item.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "players/player.h"
#include "rules/tool_obj.h"

namespace {
// Keeps the board's lists and its per-square slots in step while play changes them. A tool or item
// hangs on a list node and is also pointed at from its square, so taking one off must clear both
// places before the object is deleted. ScatterItems fills slot and list together and RemoveItem
// undoes that, while ExpirePlacedTools spends one use of each listed tool per call. The overview
// picture only reads this state: OverviewColour picks a colour per square and the seat markers are
// drawn on top.
enum : int {
    SCATTER_DRAWS = 10000, // draws for one item before the board gives up
    OVERVIEW_SCALE = 4,
};

enum : uint8_t {
    OVERVIEW_ROAD = 6,
    OVERVIEW_FREE_LOT = 47,
    OVERVIEW_OTHER = 2,
};
// Both tables are indexed by seat. The eleven dot colours must all differ: BuildOverviewPicture
// stores one picture per colour value, so a repeated value would overwrite, and lose, the first
// picture.
const uint8_t kOwnerColour[SEAT_COUNT] = {50, 60, 55, 66};
const uint8_t kSeatMarker[SEAT_COUNT] = {48, 59, 53, 64};

// All four edges belong to the region, so x0 == x1 still covers one column.
bool InRegion(const MAPREGION& r, uint32_t x, uint32_t y) {
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}
} // namespace

// Every path returns 0, so the result does not tell whether the board changed. The terrain picture
// is not repainted here.
int BOARDMAP::SetBuilding(uint32_t code, uint32_t x, uint32_t y) {
    MAPCELL* cell = GetLayerCell(x, y, 0);
    if (!cell) return 0;
    if (code == 0xFFFFFFFFu) {
        // The layer is not compared: the first record of the square in key order goes, and one
        // call removes one record.
        for (NODELINK* n = m_Buildings.First(); n; n = m_Buildings.Next()) {
            BUILDINGREC* r = (BUILDINGREC*)n;
            if (r->x != x || r->y != y) continue;
            m_Buildings.Remove(r);
            MemFree(r);
            cell->objectCode = MAP_OBJECT_REMOVED;
            // Clears the three lowest flag bits, so 0x2B becomes 0x28.
            cell->flags &= 0xF8;
            return 0;
        }
        return 0;
    }
    // The code later indexes the building pictures, so only 0 to m_BuildingCount - 1 may be
    // stored.
    if (code >= m_BuildingCount) return 0;
    // A square that has a building gets a second record: callers take the old one off first.
    AddBuildingRecord(x, y, 0, code);
    cell->objectCode = (uint16_t)code;
    cell->flags |= CELL_KIND_BUILDING;
    return 0;
}

// Enters the tool in the list only; the occupant slot of its square is not touched.
void BOARDMAP::AddPlacedTool(TOOLOBJ* tool) {
    if (tool) m_PlacedTools.Append(new OBJNODE(tool));
}

// Deletes the node but not the tool, which stays with the caller. Any occupant slot that points at
// it is left for ClearOccupant.
void BOARDMAP::RemovePlacedTool(TOOLOBJ* tool) {
    for (OBJNODE* n = (OBJNODE*)m_PlacedTools.First(); n; n = (OBJNODE*)m_PlacedTools.Next())
        if (n->item == tool) {
            m_PlacedTools.Remove(n);
            delete n;
            return;
        }
}

int BOARDMAP::HasPlacedTool(const TOOLOBJ* tool) const {
    // Follows the links directly, because First and Next keep their position in the list and would
    // disturb a walk in progress.
    for (OBJNODE* n = (OBJNODE*)m_PlacedTools.head; n; n = (OBJNODE*)n->next)
        if (n->item == tool) return 1;
    return 0;
}

void BOARDMAP::ClearOccupant(const void* object) {
    if (!m_Grid || !m_Slots) return;
    // The object's square is not asked for, so the whole board is searched and each slot that
    // holds the pointer is emptied.
    for (size_t i = 0, n = (size_t)m_Grid->width * m_Grid->height; i < n; ++i)
        for (void*& slot : m_Slots[i].occupants)
            if (slot == object) slot = nullptr;
}

void BOARDMAP::ExpirePlacedTools() {
    for (OBJNODE* n = (OBJNODE*)m_PlacedTools.head; n;) {
        // Taken before n can be deleted. The entry after n must therefore survive whatever runs
        // while the tool plays its end.
        OBJNODE* next = (OBJNODE*)n->next;
        TOOLOBJ* tool = (TOOLOBJ*)n->item;
        if (!tool) {
            // A missing tool has nothing to end: its entry goes.
            m_PlacedTools.Remove(n);
            delete n;
        } else if (!tool->ConsumeUse()) {
            // The last use is gone: the tool plays its end and leaves the board.
            m_PlacedTools.Remove(n);
            tool->Start(TOOL_MODE_END);
            tool->RunModal();
            // Must come before the tool is destroyed, or a square would keep a pointer to freed
            // memory.
            ClearOccupant(tool);
            tool->DeletingDtor(1);
            delete n;
        }
        n = next;
    }
}

void BOARDMAP::AddItem(SQUAREITEM* item) {
    if (item) m_Items.Append(new OBJNODE(item));
}

bool BOARDMAP::IsItemSquare(uint32_t x, uint32_t y) const {
    const MAPREGION& r = m_Header.regions[0];
    // Sum and difference turn the diamond into two plain ranges. With corners (4, 10) and (20, 8),
    // s must lie between 14 and 28 and d between -6 and 12: square (12, 9) gives 21 and 3 and
    // passes, while (10, 4) gives 14 and fails on the edge.
    int32_t s = (int32_t)(x + y), d = (int32_t)(x - y);
    // Strictly inside the play area's diamond. The map's corners are taken modulo 2^32, as the
    // view takes them, so that no corner a file gives overflows the sums.
    if (!(s > (int32_t)(r.x0 + r.y0) && s < (int32_t)(r.x1 + r.y1) && d > (int32_t)(r.x0 - r.y0) &&
          d < (int32_t)(r.x1 - r.y1)))
        return false;
    const MAPCELL* cell = GetOpenSquare(x, y, 0);
    if (!cell || cell->squareKind != SQUARE_PLAIN) return false;
    return !InRegion(m_Header.regions[1], x, y) && !InRegion(m_Header.regions[3], x, y);
}

// Of the occupants only slot 0 is looked at; the others do not keep an item away.
bool BOARDMAP::IsFreeForItem(uint32_t x, uint32_t y) const {
    if (!IsItemSquare(x, y)) return false;
    const SQUARESLOTS* slots = GetSquareSlots(x, y);
    return slots && !slots->occupants[0] && !slots->item;
}

void BOARDMAP::ScatterItems(int one) {
    if (!m_Grid) return;
    uint32_t n = one ? 1 : m_Header.itemCount;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t x = 0, y = 0;
        int draws = 0;
        // Only failed draws are counted, so a hit on the 10000th draw leaves draws at 9999 and
        // still succeeds.
        do {
            x = (uint32_t)Random((int)m_Grid->width);
            y = (uint32_t)Random((int)m_Grid->height);
        } while (!IsFreeForItem(x, y) && ++draws < SCATTER_DRAWS);
        if (draws >= SCATTER_DRAWS) {
            fprintf(stderr, "No square takes an item after %d draws\n", SCATTER_DRAWS);
            // Gives up on the remaining items too; those already placed stay.
            return;
        }
        SQUAREITEM* item = new SQUAREITEM(x, y, this);
        // IsFreeForItem has just found these slots, so they are not null. Filling the slot before
        // the next draw keeps two items off one square.
        GetSquareSlots(x, y)->item = item;
        AddItem(item);
    }
}

void BOARDMAP::RemoveItem(uint32_t x, uint32_t y) {
    SQUARESLOTS* slots = GetSquareSlots(x, y);
    if (!slots || !slots->item) return;
    for (OBJNODE* n = (OBJNODE*)m_Items.First(); n; n = (OBJNODE*)m_Items.Next())
        if (n->item == slots->item) {
            // The slot is emptied last because the search compares with it. An item that is not in
            // the list stays on its square.
            m_Items.Remove(n);
            delete n;
            delete slots->item;
            slots->item = nullptr;
            return;
        }
}

// The caller owns the returned picture; null means no grid or no picture.
PICTURE* BOARDMAP::BuildOverviewPicture(int withPlayers) {
    if (!m_Grid) return nullptr;
    PICTURE* p = CreatePicture((int)m_Grid->width * OVERVIEW_SCALE,
                               (int)m_Grid->height * OVERVIEW_SCALE, 255);
    if (!p) return nullptr;
    p->kind = PIC_COLORKEY;
    // The eleven dot colours, each a 3 x 3 picture.
    const uint8_t colours[11] = {OVERVIEW_ROAD,   kOwnerColour[0], kOwnerColour[1],
                                 kOwnerColour[2], kOwnerColour[3], OVERVIEW_FREE_LOT,
                                 OVERVIEW_OTHER,  kSeatMarker[0],  kSeatMarker[1],
                                 kSeatMarker[2],  kSeatMarker[3]};
    PICTURE* dots[256] = {};
    for (uint8_t c : colours)
        dots[c] = CreatePicture(3, 3, c);
    // A dot is 3 pixels wide on a step of 4, which leaves a one-pixel gap. Square (5, 2) fills
    // columns 20 to 22 and rows 8 to 10. A colour whose picture could not be made is skipped.
    auto dot = [&](uint8_t colour, int32_t x, int32_t y) {
        if (!dots[colour]) return;
        BLITRECT r = {0, 0, (int16_t)(x * OVERVIEW_SCALE), (int16_t)(y * OVERVIEW_SCALE), 3, 3};
        BlitPicture(dots[colour], p, &r);
    };
    for (uint32_t y = 0; y < m_Grid->height; ++y)
        for (uint32_t x = 0; x < m_Grid->width; ++x) {
            int32_t s = (int32_t)(x + y), d = (int32_t)x - (int32_t)y;
            // The upper bounds are exclusive, the lower ones inclusive.
            if (s < m_S0 || s >= m_S1 || d < m_D0 || d >= m_D1) continue;
            dot(OverviewColour(x, y), (int32_t)x, (int32_t)y);
        }
    // Drawn after the squares so that markers cover them; of two players on one square the later
    // seat shows.
    for (uint32_t seat = 0; withPlayers && seat < SEAT_COUNT; ++seat) {
        const PLAYER* player = g_Players[seat];
        if (!player || !player->IsInGame()) continue;
        int32_t cell[2];
        player->GetCell(cell);
        dot(kSeatMarker[seat], cell[0], cell[1]);
    }
    for (uint8_t c : colours) {
        FreePicture(dots[c]);
        dots[c] = nullptr;
    }
    return p;
}

// The order of the tests decides: region 3 beats a road, and a road beats an owner. The square
// must be on the grid, as the ground cell is used without a null test.
uint8_t BOARDMAP::OverviewColour(uint32_t x, uint32_t y) const {
    if (InRegion(m_Header.regions[3], x, y)) return OVERVIEW_OTHER;
    const MAPCELL* ground = GetLayerCell(x, y, 0);
    if ((ground->flags & CELL_WALKWAY) && !(ground->flags & CELL_BLOCKED)) return OVERVIEW_ROAD;
    // The index test protects kOwnerColour; an owner outside the seats falls through to the land
    // price.
    const LOTSTATE* lot = GetLot(x, y);
    if (lot && lot->owner && lot->owner->GetIndex() < SEAT_COUNT)
        return kOwnerColour[lot->owner->GetIndex()];
    return GetLandPrice(x, y) ? OVERVIEW_FREE_LOT : OVERVIEW_OTHER;
}
