// The decision world of a real game.
#include "players/decision_world.h"

#include "board/board_map.h"
#include "engine/random.h"
#include "players/computer_decision.h"
#include "players/player.h"
#include "rules/tool_obj.h"

int GAMEDECISIONWORLD::Random(int n) {
    return ::Random(n);
}

// A scratch tool of the kind, used by the player, is asked and deleted again.
int GAMEDECISIONWORLD::AcceptSquare(int32_t tool, int32_t x, int32_t y) {
    TOOLOBJ* scratch = CreateTool(tool);
    if (!scratch) return 0;
    TOOLOBJ* kept = g_ComputerToolObject;
    g_ComputerToolObject = scratch;
    scratch->SetUser(m_Player);
    int accepted = scratch->TestSquare(x, y);
    scratch->SetUser(nullptr);
    delete scratch;
    g_ComputerToolObject = kept;
    return accepted;
}

int GAMEDECISIONWORLD::IsJumpSquare(int32_t x, int32_t y) {
    if (!g_Map || x < 0 || y < 0) return 0;
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    uint32_t lx = 0, ly = 0;
    if (!g_Map->GetOpenSquare(ux, uy, 0) || !g_Map->FindAdjacentLot(ux, uy, &lx, &ly, 1)) return 0;
    const LOTSTATE* lot = g_Map->GetLot(lx, ly);
    if (!lot || (lot->owner && lot->owner != m_Player)) return 0;
    return g_Map->GetLandPrice(lx, ly) > 0;
}
