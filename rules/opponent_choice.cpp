// The target scan and the human choice of another player for the tools aimed at one.
#include "rules/opponent_choice.h"

#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "rules/tool_states.h"

int AnyTargetFor(TOOLOBJ* tool, PLAYER* user, uint32_t message) {
    for (PLAYER* p : g_Players)
        if (p && p != user && tool->CanTarget(p)) return 1;
    if (message && user && user->GetControlType() == CONTROL_HUMAN)
        user->ShowMessage(message, nullptr, TOOL_MESSAGE_LAYER);
    return 0;
}

uint32_t ChooseOpponentState(TOOLOBJ* tool, STATEMACHINE* machine) {
    PLAYER* user = tool->GetUser();
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (user) user->ChooseTarget(1, nullptr, TOOLOBJ::TargetFilter, tool);
        return 1;
    case SM_PHASE_EXIT:
        if (user) user->ChooseTarget(2, nullptr, nullptr, nullptr);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    PLAYER* chosen = nullptr;
    if (!user) {
        ToolStop(machine); // nobody to choose with: the use ends
        return 1;
    }
    if (!user->ChooseTarget(0, &chosen, TOOLOBJ::TargetFilter, tool) || !chosen) return 0;
    // Closed before a tool 7 the chosen player holds plays its counter sequence.
    user->ChooseTarget(2, nullptr, nullptr, nullptr);
    PLAYER* target = tool->TurnAside(chosen);
    tool->SetTarget(target);
    tool->SetActedOn(target);
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}
