// The human player's aim of the trap structure on its own lot: another player is chosen (a
// redirect that player holds may pass it on) and the structure's tool is set off at them.
#include <cstdio>

#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "rules/tool_obj.h"

namespace {
// The lot of the structure, from the arrival's words.
uint32_t s_TrapX = 0, s_TrapY = 0;

// The chosen player, or the player its redirect links to when the aiming player may aim there;
// the redirect then shows itself and leaves its holder, as it does after turning a tool aside.
PLAYER* Redirected(PLAYER* aiming, PLAYER* chosen) {
    TOOLOBJ* redirect = chosen->GetToolEffect(TOOL_REDIRECT);
    PLAYER* linked = redirect ? redirect->GetTarget() : nullptr;
    if (!linked || !aiming->CanTarget(linked)) return chosen;
    redirect->Start(TOOL_MODE_COUNTERED);
    redirect->RunModal();
    chosen->RemoveToolEffect(redirect);
    return linked;
}

void SetOffStructure(PLAYER* target) {
    SQUARESLOTS* slots = g_Map ? g_Map->GetSquareSlots(s_TrapX, s_TrapY) : nullptr;
    TOOLOBJ* structure = slots ? static_cast<TOOLOBJ*>(slots->occupants[0]) : nullptr;
    if (!structure) {
        fprintf(stderr, "Lot %u %u carries no structure's tool; nothing is aimed\n", s_TrapX,
                s_TrapY);
        return;
    }
    structure->SetTarget(target);
    structure->Start(TOOL_MODE_COUNTERED);
    structure->RunModal();
}
} // namespace

uint32_t PLAYER::AimTrap(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (TurnPhase(machine)) {
    case SM_PHASE_ENTER:
        s_TrapX = SmGetArgWord(machine, 0);
        s_TrapY = SmGetArgWord(machine, 1);
        ChooseTarget(1, nullptr, PLAYER::TargetFilter, this);
        return 1;
    case SM_PHASE_EXIT: ChooseTarget(2, nullptr, nullptr, nullptr); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    PLAYER* target = nullptr;
    if (!ChooseTarget(0, &target, PLAYER::TargetFilter, this)) return 1;
    ChooseTarget(2, nullptr, nullptr, nullptr);
    if (target) SetOffStructure(Redirected(this, target));
    machine->request = TURN_REQ_RETURN;
    return 1;
}
