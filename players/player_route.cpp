// The player's ways on the board: the route search that lists every position a roll can reach,
// and the exit mask that the walk takes each step from. The figure never turns back, turns only
// after a whole square straight, and keeps out of site area 3 unless it was sent there.
#include <cmath>
#include <cstdio>

#include "board/board_map.h"
#include "players/player.h"
#include "players/roll_walk_state.h"

namespace {
// Deeper searches are refused: 3^10 paths at most, 11 nested calls.
enum : uint32_t { MAX_ROUTE_STEPS = 10 };

void StepFrom(float* x, float* y, uint32_t d, float s) {
    if (d == DIR_UP) *y -= s;
    if (d == DIR_DOWN) *y += s;
    if (d == DIR_LEFT) *x -= s;
    if (d == DIR_RIGHT) *x += s;
}
} // namespace

void ClearRouteEnds(OBJLIST* list) {
    while (NODELINK* node = list->First()) {
        list->Remove(node);
        delete static_cast<SQUARENODE*>(node);
    }
}

uint32_t PLAYER::WaysAt(float x, float y, uint32_t heading, float step) const {
    if (!g_Map || x < 0 || y < 0) return 0;
    // Half way between two squares of the small figure's walk the only way is on.
    if (step == 0.5f && (x - std::trunc(x) == 0.5f || y - std::trunc(y) == 0.5f))
        return heading <= DIR_RIGHT ? 1u << heading : 0;
    return g_Map->GetExits(heading, (uint32_t)x, (uint32_t)y);
}

bool PLAYER::IsKeptOutAt(float x, float y) const {
    if ((m_Flags & PF_IN_SITE3) || !g_Map) return false;
    MAPREGION r;
    g_Map->GetRegion(3, &r);
    return (float)r.x0 <= x && x <= (float)r.x1 && (float)r.y0 <= y && y <= (float)r.y1;
}

uint32_t PLAYER::FindRouteEnds(float x, float y, uint32_t heading, uint32_t steps, float step,
                               float run, OBJLIST* out) const {
    if (steps > MAX_ROUTE_STEPS) {
        fprintf(stderr, "A route of %u steps is not searched (at most %u)\n", steps,
                (uint32_t)MAX_ROUTE_STEPS);
        return 0;
    }
    SearchRoutes(x, y, heading, steps, step, run, out);
    return 1;
}

void PLAYER::SearchRoutes(float x, float y, uint32_t heading, uint32_t steps, float step, float run,
                          OBJLIST* out) const {
    if (IsKeptOutAt(x, y)) return;
    if (steps == 0) {
        SQUARENODE* end = new SQUARENODE();
        end->x = x;
        end->y = y;
        end->word = heading;
        out->Append(end);
        return;
    }
    uint32_t mask = WaysAt(x, y, heading, step);
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d) {
        if (!(mask & 1u << d) || d == (heading ^ 1)) continue;
        float nx = x, ny = y;
        StepFrom(&nx, &ny, d, step);
        if (d == heading)
            SearchRoutes(nx, ny, d, steps - 1, step, run + step, out);
        else if (run >= 1.0f)
            SearchRoutes(nx, ny, d, steps - 1, step, 0.0f, out);
    }
}

uint32_t PLAYER::GetWalkExits(float x, float y, uint32_t heading, float step, float run) const {
    uint32_t mask = WaysAt(x, y, heading, step);
    const float sx = std::trunc(x), sy = std::trunc(y);
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d) {
        if (d == heading) continue; // straight on stays whenever the board has it
        if (d == (heading ^ 1) || run < 1.0f) {
            mask &= ~(1u << d);
            continue;
        }
        float nx = sx, ny = sy;
        StepFrom(&nx, &ny, d, 1.0f);
        if (IsKeptOutAt(nx, ny)) mask &= ~(1u << d);
    }
    return mask;
}
