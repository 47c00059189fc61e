// The status tools aimed at an opponent: the rent thief (15), the rent strike (25), the peace
// pact (27), the scapegoat link (17) and the rope that ties two partners (3).
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/status_tools.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    LINE_NOBODY_TO_TIE = 33,
    LINE_RENT_TAKEN = 66,
};
} // namespace

uint32_t AIMEDSTATUSTOOL::StateHumanChoice(STATEMACHINE* machine) {
    return OpponentChoice(machine, true);
}

uint32_t AIMEDSTATUSTOOL::StateComputerChoice(STATEMACHINE* machine) {
    return TryCounter(machine);
}

uint32_t AIMEDSTATUSTOOL::StateApply(STATEMACHINE* machine) {
    return HoldOn(machine, m_Target, SECOND_CONFLICT_MATRIX);
}

uint32_t AIMEDSTATUSTOOL::StateCountered(STATEMACHINE* machine) {
    return m_Line ? ReactWith(machine, m_Line) : STATUSTOOL::StateCountered(machine);
}

int AIMEDSTATUSTOOL::CanUse(PLAYER* user) {
    return TargetScan(user, m_Refusal);
}

TOOL15::TOOL15() : AIMEDSTATUSTOOL(15, TOOL_LINE_NOBODY_TO_AIM_AT, LINE_RENT_TAKEN) {
    SetKind(GetToolRow(15));
}

TOOL25::TOOL25() : AIMEDSTATUSTOOL(25, TOOL_LINE_NOBODY_TO_AIM_AT, 0) {
    SetKind(GetToolRow(25));
}

TOOL17::TOOL17() : AIMEDSTATUSTOOL(17, TOOL_LINE_NOBODY_TO_AIM_AT, 0) {
    SetKind(GetToolRow(17));
}

uint32_t TOOL17::StateApply(STATEMACHINE* machine) {
    // The opponent is not hit yet, but it knows who linked it.
    if (MachinePhase(machine) == SM_PHASE_ENTER && m_Target) m_Target->AddGrudge(this);
    return HoldOn(machine, m_User, FIRST_CONFLICT_MATRIX);
}

TOOL27::TOOL27() : AIMEDSTATUSTOOL(27, LINE_NOBODY_TO_TIE, 0) {
    SetKind(GetToolRow(27));
}

uint32_t TOOL27::StateHumanChoice(STATEMACHINE* machine) {
    // A pact is never turned aside.
    return OpponentChoice(machine, false);
}

uint32_t TOOL27::StateComputerChoice(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    m_ActedOn = m_Target;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

TOOL3::TOOL3() : STATUSTOOL(3) {
    SetKind(GetToolRow(3));
}

int TOOL3::CanTarget(PLAYER* player) {
    // One rope per player.
    return STATUSTOOL::CanTarget(player) && !player->HasToolEffect(3);
}

int TOOL3::CanUse(PLAYER* user) {
    return TargetScan(user, LINE_NOBODY_TO_TIE);
}

uint32_t TOOL3::StateHumanChoice(STATEMACHINE* machine) {
    return OpponentChoice(machine, true);
}

uint32_t TOOL3::StateComputerChoice(STATEMACHINE* machine) {
    return TryCounter(machine);
}

uint32_t TOOL3::StateApply(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER && m_User && m_Target) {
        // Both ends of the rope: this tool on the user, a second one on the opponent, each
        // naming the user and the opponent.
        m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DrawBadge();
        TOOL3* other = new TOOL3();
        other->SetUser(m_User);
        other->SetTarget(m_Target);
        m_Target->AddToolEffect(other, SECOND_CONFLICT_MATRIX);
        other->DrawBadge();
        return 1;
    }
    return HoldOn(machine, nullptr, FIRST_CONFLICT_MATRIX, false);
}

uint32_t TOOL3::StateCountered(STATEMACHINE* machine) {
    // The hit the walker's TriggerEffect played is all there is to show.
    if (MachinePhase(machine) == SM_PHASE_UPDATE) ToolStop(machine);
    return 1;
}
