// The redirect and the set-off of a lot's trap, for both trap aims.
#include "players/trap_aim.h"

#include <cstdio>

#include "board/board_map.h"
#include "players/player.h"
#include "rules/tool_obj.h"

// Both players must be non-null. One link is followed: a redirect held by the linked player is not
// looked at.
PLAYER* TrapRedirected(PLAYER* aiming, PLAYER* chosen) {
    TOOLOBJ* redirect = chosen->GetToolEffect(TOOL_REDIRECT);
    PLAYER* linked = redirect ? redirect->GetTarget() : nullptr;
    if (!linked || !aiming->CanTarget(linked)) return chosen;
    redirect->Start(TOOL_MODE_COUNTERED);
    redirect->RunModal();
    // Removed only after its sequence has run; the linked player was read beforehand, so the
    // result does not depend on the removed tool.
    chosen->RemoveToolEffect(redirect);
    return linked;
}

void SetOffTrap(uint32_t x, uint32_t y, PLAYER* target) {
    SQUARESLOTS* slots = g_Map ? g_Map->GetSquareSlots(x, y) : nullptr;
    TOOLOBJ* structure = slots ? static_cast<TOOLOBJ*>(slots->occupants[0]) : nullptr;
    if (!structure) {
        fprintf(stderr, "Lot %u %u carries no structure's tool; nothing is aimed\n", x, y);
        return;
    }
    // The target is set before the start, so the sequence has its victim from the beginning.
    structure->SetTarget(target);
    structure->Start(TOOL_MODE_COUNTERED);
    structure->RunModal();
}
