// The board's square queries: open squares, the ways on from a square for a heading, the side a
// lot faces the road from, the lot beside a road square, building codes, overlays and visit maps.
#include <cstring>

#include "board/board_map.h"
#include "engine/memory.h"

namespace {
// One step from (x, y) in direction d, as signed numbers so that a step off the grid is seen.
void Step(int32_t* x, int32_t* y, uint32_t d, int32_t n = 1) {
    if (d == DIR_UP) *y -= n;
    if (d == DIR_DOWN) *y += n;
    if (d == DIR_LEFT) *x -= n;
    if (d == DIR_RIGHT) *x += n;
}

// The right and left of each heading.
const uint32_t kRight[4] = {DIR_RIGHT, DIR_LEFT, DIR_UP, DIR_DOWN};
const uint32_t kLeft[4] = {DIR_LEFT, DIR_RIGHT, DIR_DOWN, DIR_UP};
} // namespace

MAPCELL* BOARDMAP::GetOpenSquare(uint32_t x, uint32_t y, uint32_t layer) const {
    MAPCELL* c = GetCell(x, y, layer);
    return c && (c->flags & CELL_WALKWAY) && !(c->flags & CELL_BLOCKED) ? c : nullptr;
}

bool BOARDMAP::IsOpenAt(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
}

int32_t BOARDMAP::GetLandPrice(uint32_t x, uint32_t y) const {
    const MAPCELL* c = GetCell(x, y, 0);
    return c ? c->landPrice : 0;
}

int32_t BOARDMAP::GetSquareCode(uint32_t x, uint32_t y) const {
    const MAPCELL* c = GetLayerCell(x, y, 0);
    return c && (c->flags & 1) ? (int32_t)c->objectCode : -1;
}

void BOARDMAP::SetOverlay(uint32_t x, uint32_t y, uint32_t layer, uint32_t overlay) {
    MAPCELL* c = GetLayerCell(x, y, layer);
    if (c)
        c->flags = (uint8_t)((c->flags & ~CELL_OVERLAY_MASK) | (overlay & 7) << CELL_OVERLAY_SHIFT);
}

void BOARDMAP::ClearOverlays() {
    if (!m_Grid) return;
    for (uint32_t y = 0; y < m_Grid->height; ++y)
        for (uint32_t x = 0; x < m_Grid->width; ++x)
            GetLayerCell(x, y, 0)->flags |= CELL_NO_OVERLAY;
}

void* BOARDMAP::GetFirstOccupant(uint32_t x, uint32_t y) const {
    const SQUARESLOTS* s = GetSquareSlots(x, y);
    for (int i = 0; s && i < 8; ++i)
        if (s->occupants[i]) return s->occupants[i];
    return nullptr;
}

uint32_t BOARDMAP::GetExits(uint32_t h, uint32_t x, uint32_t y) const {
    if (h > DIR_RIGHT) return 0;
    auto open = [&](uint32_t d, int32_t n) {
        int32_t sx = (int32_t)x, sy = (int32_t)y;
        Step(&sx, &sy, d, n);
        return IsOpenAt(sx, sy);
    };
    const uint32_t r = kRight[h], l = kLeft[h];
    bool a = open(h, 1), right = open(r, 1), left = open(l, 1);
    uint32_t mask = a ? 1u << h : 0;
    // A side way counts only where the road goes on for two squares to that side.
    if (left && right) {
        if (open(r, 2)) mask |= 1u << r;
        if (open(l, 2)) mask |= 1u << l;
    } else if (!a && !left && !right) {
        if (open(h, 2)) mask |= 1u << h;
    } else if (left != right) {
        uint32_t side = left ? l : r;
        if (open(side, 2)) mask |= 1u << side;
    }
    return mask;
}

// Closed squares from (x, y) in direction d up to the first open one or the grid's edge.
int32_t BOARDMAP::ClosedRun(uint32_t x, uint32_t y, uint32_t d) const {
    int32_t count = 0, sx = (int32_t)x, sy = (int32_t)y;
    for (bool first = true;; first = false) {
        Step(&sx, &sy, d);
        bool inside =
            sx >= 0 && sy >= 0 && sx < (int32_t)m_Grid->width && sy < (int32_t)m_Grid->height;
        if (!first && !inside) break; // the first square is examined even outside the grid
        if (IsOpenAt(sx, sy)) break;
        ++count;
        if (!inside) break;
    }
    return count;
}

uint32_t BOARDMAP::PickDirection(uint32_t x, uint32_t y) const {
    if (!GetLayerCell(x, y, 0)) return DIR_NONE;
    uint32_t bits = 0;
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d) {
        int32_t sx = (int32_t)x, sy = (int32_t)y;
        Step(&sx, &sy, d);
        if (IsOpenAt(sx, sy)) bits |= 1u << d;
    }
    if (bits && !(bits & (bits - 1))) {
        for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d)
            if (bits == 1u << d) return d;
    }
    int32_t vertical = ClosedRun(x, y, DIR_UP) + ClosedRun(x, y, DIR_DOWN);
    int32_t horizontal = ClosedRun(x, y, DIR_LEFT) + ClosedRun(x, y, DIR_RIGHT);
    bits &= horizontal > vertical ? 3u : 12u;
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d)
        if (bits & 1u << d) return d;
    return DIR_NONE;
}

int BOARDMAP::FindAdjacentLot(uint32_t x, uint32_t y, uint32_t* outX, uint32_t* outY,
                              int any) const {
    if (!GetLayerCell(x, y, 0)) return 0;
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d) {
        int32_t sx = (int32_t)x, sy = (int32_t)y;
        Step(&sx, &sy, d);
        if (sx < 0 || sy < 0 || !GetLayerCell((uint32_t)sx, (uint32_t)sy, 0)) continue;
        if (IsOpenAt(sx, sy)) continue;
        const LOTSTATE* lot = GetLot((uint32_t)sx, (uint32_t)sy);
        if (GetLandPrice((uint32_t)sx, (uint32_t)sy) || (lot && lot->development) || any) {
            *outX = (uint32_t)sx;
            *outY = (uint32_t)sy;
            return 1;
        }
    }
    return 0;
}

uint8_t* BOARDMAP::NewVisitMap() const {
    size_t n = m_Grid ? (size_t)m_Grid->width * m_Grid->height : 0;
    uint8_t* map = (uint8_t*)MemAlloc(n ? n : 1);
    if (map) memset(map, 0, n ? n : 1);
    return map;
}

void BOARDMAP::MarkVisited(uint8_t* map, uint32_t y, uint32_t x) const {
    if (map && m_Grid && x < m_Grid->width && y < m_Grid->height)
        map[(size_t)y * m_Grid->width + x] = 255;
}

int BOARDMAP::IsUnvisited(const uint8_t* map, uint32_t y, uint32_t x) const {
    if (!map || !m_Grid || x >= m_Grid->width || y >= m_Grid->height) return 0;
    return map[(size_t)y * m_Grid->width + x] == 0;
}
