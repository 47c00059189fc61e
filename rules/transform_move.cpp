// Tool 26, which moves a transformation: the user chooses a transformed player, who is turned
// back and loses its transformations, and then another player, who is transformed in its place.
#include "engine/state_machine.h"
#include "players/computer_decision.h"
#include "players/player.h"
#include "rules/tool_states.h"
#include "rules/transform_tools.h"

namespace {
enum : int32_t {
    MESSAGE_NOBODY_TRANSFORMED = 39,
    MESSAGE_NOBODY_TO_TRANSFORM = 40,
    MESSAGE_CHOOSE_NEXT = 41,
    SOURCE_SHOW = 81,
    TARGET_SHOW = 80,
    PHASE_SOURCE = 0,
    PHASE_TARGET = 1,
};

// Either sign is enough: a player put out of action counts as transformed even without the flag,
// and the other way round.
bool Transformed(const PLAYER* p) {
    return p->IsDisabled() || (p->GetFlags() & PF_TRANSFORMED);
}

// CanTarget needs this test on its own because the source phase returns before reaching
// TOOLOBJ::CanTarget, which makes the same comparison for a target. Without a user nobody counts
// as shielded.
bool Shielded(const PLAYER* user, const PLAYER* p) {
    return user && (user->GetPermissions() & PERM_MARK_NO_AIM_SHIELDED) &&
           (p->GetPermissions() & PERM_MARK_SHIELDED);
}
} // namespace

TOOL26::TOOL26() : TRANSFORMTOOL(26, 0) {}

// The use needs two different players besides the user, one transformed and one not. A transformed
// player is counted as a source only, so a board where everyone else is transformed is refused.
// The base CanTarget is named explicitly because this class's own answer depends on m_Work.
int TOOL26::CanUse(PLAYER* user) {
    bool transformed = false, targetable = false;
    for (PLAYER* p : g_Players) {
        if (!p || p == user || !p->IsInGame()) continue;
        if (Transformed(p))
            transformed = true;
        else if (TOOLOBJ::CanTarget(p))
            targetable = true;
    }
    if (user && user->GetControlType() == CONTROL_HUMAN) {
        if (!transformed) user->ShowMessage(MESSAGE_NOBODY_TRANSFORMED, nullptr, 15);
        if (!targetable) user->ShowMessage(MESSAGE_NOBODY_TO_TRANSFORM, nullptr, 15);
    }
    return transformed && targetable;
}

void TOOL26::ChooseNewTarget() {
    m_Work = PHASE_TARGET;
}

int TOOL26::CanTarget(PLAYER* player) {
    if (!player || !player->IsInGame() || Shielded(m_User, player)) return 0;
    // A source only has to be transformed; the conflict checks below concern the player who will
    // receive the effect.
    if (m_Work == PHASE_SOURCE) return Transformed(player);
    if (player == m_Source) return 0;
    // The base test asks with another matrix. This one matches the matrix StateApply passes to
    // AddToolEffect.
    if (player->CheckToolVsTools(this, nullptr, SECOND_CONFLICT_MATRIX) == CONFLICT_REFUSED ||
        player->CheckToolVsEvents(this, nullptr, SECOND_CONFLICT_MATRIX) == CONFLICT_REFUSED)
        return 0;
    return TOOLOBJ::CanTarget(player);
}

// The first argument of ChooseTarget drives the picking: 1 opens a choice, 0 asks on each update
// whether somebody was picked, 2 closes it. The state goes through this twice, for the source and
// then for the new target.
uint32_t TOOL26::StateHumanChoice(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Work = PHASE_SOURCE;
        if (m_User) m_User->ChooseTarget(1, nullptr, TargetFilter, this);
        return 1;
    case SM_PHASE_EXIT:
        if (m_User) m_User->ChooseTarget(2, nullptr, nullptr, nullptr);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    PLAYER* chosen = nullptr;
    if (!m_User) {
        ToolStop(machine);
        return 1;
    }
    if (!m_User->ChooseTarget(0, &chosen, TargetFilter, this) || !chosen) return 0;
    m_User->ChooseTarget(2, nullptr, nullptr, nullptr);
    if (m_Work == PHASE_SOURCE) {
        m_Source = chosen;
        m_Work = PHASE_TARGET;
        m_User->ShowMessage(MESSAGE_CHOOSE_NEXT, nullptr, -1);
        m_User->ChooseTarget(1, nullptr, TargetFilter, this);
        return 0;
    }
    // Only the new target can be turned aside. m_Work is PHASE_TARGET by now, so the CanTarget
    // call inside TurnAside judges the other player as a new target and refuses the source.
    m_NewTarget = TurnAside(chosen);
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t TOOL26::StateComputerChoice(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // The decision set the new target as the target and named the source with it.
    if (!m_Source && g_ComputerHandOver.tool == m_Id) {
        // A seat out of range leaves the source null, and StateAnimate then stops without moving
        // anything.
        int32_t seat = g_ComputerHandOver.secondSeat;
        m_Source = seat >= 0 && seat < SEAT_COUNT ? g_Players[seat] : nullptr;
    }
    // Must come before TurnAside, whose CanTarget call would otherwise look for a transformed
    // player.
    m_Work = PHASE_TARGET;
    m_NewTarget = m_Target ? TurnAside(m_Target) : nullptr;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t TOOL26::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (!m_Source || !m_NewTarget) return 1;
        m_Source->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
        m_Source->RemoveEffects(0, TOOLFLAG_TRANSFORM);
        m_NewTarget->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
        m_Mode = TOOL_MODE_USE;
        FocusPlayer(m_Source);
        Show(SOURCE_SHOW);
        m_Step = 0;
        return 1;
    }
    // The exit does nothing, since the new target stays in the spotlight until StateApply's exit
    // releases it.
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (!m_Source || !m_NewTarget) {
        ToolStop(machine); // one of the two players is missing: nothing moves
        return 1;
    }
    if (!ShowEnded()) return 0;
    // m_Step 0 is the source's show and 1 the new target's. The source is released with the board
    // enabled again before FocusPlayer dims the board for the second figure.
    if (m_Step == 0) {
        UnfocusPlayer(m_Source, 1);
        m_Source->ClearDisabled();
        m_Source->RemoveEffects(0, TOOLFLAG_TRANSFORM);
        m_NewTarget->RefreshSprite();
        FocusPlayer(m_NewTarget);
        Show(TARGET_SHOW);
        m_Step = 1;
        return 0;
    }
    // m_Target has to name the new holder, because TRANSFORMTOOL::ConsumeUse turns m_Target back
    // at the last use.
    m_ActedOn = m_Target = m_NewTarget;
    DropUseObject();
    m_NewTarget->SetDisabled();
    ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL26::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_NewTarget) m_NewTarget->AddToolEffect(this, SECOND_CONFLICT_MATRIX);
        DrawBadge();
        return 1;
    case SM_PHASE_EXIT:
        RestoreBoard();
        DropUseObject();
        UnfocusPlayer(m_NewTarget, 1);
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    default: return 1;
    }
}
