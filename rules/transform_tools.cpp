// The transformations: their show at the spotlight position, the turn back at their last use,
// tool 4 (a show on the user, then on the target, who is put out of action), tool 36 (the same
// by chance) and the two status items 42 and 43.
#include "rules/transform_tools.h"

#include "board/map_obj.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/opponent_choice.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    TRANSFORM_SETTLE_FRAMES = 40,
    MESSAGE_TOOL4 = 33,
    MESSAGE_TOOL36 = 35,
    USER_SHOW_4 = 34,
    TARGET_SHOW_4 = 35,
    MISS_SHOW_36 = 88,
    HIT_SHOW_36 = 89,
    HIT_CHANCE = 700, // of 1000: a draw below it misses
};
} // namespace

TRANSFORMTOOL::TRANSFORMTOOL(int32_t id, uint32_t nobody) : TOOLOBJ(id), m_NobodyMessage(nobody) {
    SetKind(GetToolRow(id));
}

int TRANSFORMTOOL::CanUse(PLAYER* user) {
    return AnyTargetFor(this, user, m_NobodyMessage);
}

uint32_t TRANSFORMTOOL::StateHumanChoice(STATEMACHINE* machine) {
    return ChooseOpponentState(this, machine);
}

uint32_t TRANSFORMTOOL::StateComputerChoice(STATEMACHINE* machine) {
    return TryCounter(machine);
}

int TRANSFORMTOOL::ConsumeUse() {
    int left = TOOLOBJ::ConsumeUse();
    if (!left && m_Target) m_Target->ClearDisabled();
    return left;
}

int SHRINKTOOL::ConsumeUse() {
    int left = TOOLOBJ::ConsumeUse();
    if (!left && m_Target) m_Target->SetSmall(0);
    return left;
}

void TRANSFORMTOOL::Show(int32_t animation) {
    DropUseObject();
    m_UseObject = NewHeldToolObject(animation, nullptr);
    m_MarkerWait.Restart();
    if (!m_UseObject) return;
    m_UseObject->Place(VIEW_SPOT_X, VIEW_SPOT_Y, 0, 0, 0);
    if (g_Screen) g_Screen->SetLayer(-1, m_UseObject, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
}

bool TRANSFORMTOOL::ShowEnded() {
    return TakeToolMarker(m_UseObject, ANIM_MARKER_END, &m_MarkerWait);
}

TOOL4::TOOL4() : TRANSFORMTOOL(4, MESSAGE_TOOL4) {}

uint32_t TOOL4::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_Target) m_Target->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
        FocusPlayer(m_User);
        Show(USER_SHOW_4);
        m_Step = 0;
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (!m_Target) {
        ToolStop(machine); // nobody to transform
        return 1;
    }
    if (!ShowEnded()) return 0;
    if (m_Step == 0) {
        // From the user over to the target.
        UnfocusPlayer(m_User, 1);
        m_Target->RefreshSprite();
        FocusPlayer(m_Target);
        Show(TARGET_SHOW_4);
        m_Step = 1;
        return 0;
    }
    m_ActedOn = m_Target;
    DropUseObject();
    m_Target->SetDisabled();
    ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL4::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_Target) m_Target->AddToolEffect(this, SECOND_CONFLICT_MATRIX);
        DrawBadge();
        m_Countdown = TRANSFORM_SETTLE_FRAMES;
        return 1;
    case SM_PHASE_EXIT:
        DropUseObject();
        UnfocusPlayer(m_Target, 1);
        RestoreBoard();
        return 1;
    case SM_PHASE_UPDATE:
        if (m_Countdown > 0 && --m_Countdown > 0) return 0;
        ToolStop(machine);
        return 1;
    default: return 1;
    }
}

TOOL36::TOOL36() : TRANSFORMTOOL(36, MESSAGE_TOOL36) {}

int32_t Tool36Outcome(int32_t draw, bool sure) {
    return draw < HIT_CHANCE && !sure ? TRANSFORM_MISS : TRANSFORM_HIT;
}

void TOOL36::DrawOutcome() {
    bool sure = m_User && (m_User->GetPermissions() & PERM_MARK_SURE_TOOL36);
    // The draw is taken whatever the user, so that the game's sequence goes on alike.
    m_Outcome = Tool36Outcome(Random(1000), sure);
    // A miss is held by nobody: the turn discards the tool after its use.
    if (m_Outcome == TRANSFORM_MISS) m_InitialUses = m_Uses = 0;
}

void TOOL36::Strike() {
    if (m_Outcome != TRANSFORM_HIT || m_Step || !m_Target) return;
    m_Target->AddToolEffect(this, SECOND_CONFLICT_MATRIX);
    m_Target->SetDisabled();
    m_Step = 1;
}

uint32_t TOOL36::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        DrawOutcome();
        m_Mode = TOOL_MODE_USE;
        m_Step = 0;
        if (m_Outcome == TRANSFORM_HIT && m_Target)
            m_Target->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
        FocusPlayer(m_Target);
        Show(m_Outcome == TRANSFORM_HIT ? HIT_SHOW_36 : MISS_SHOW_36);
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (!m_Target) {
        ToolStop(machine);
        return 1;
    }
    bool marked = m_UseObject && m_UseObject->HasMarker();
    uint32_t marker = marked ? m_UseObject->TakeMarker() : 0;
    if (!marked && m_UseObject && !m_MarkerWait.RunsOut()) return 0;
    if (marked && marker == ANIM_MARKER_HIT) {
        Strike();
        return 0;
    }
    // The outcome decides, not the show: a hit whose show raised no hit transforms now.
    Strike();
    ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL36::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: DrawBadge(); return 1;
    case SM_PHASE_EXIT:
        RestoreBoard();
        DropUseObject();
        UnfocusPlayer(m_Target, 1);
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    default: return 1;
    }
}

// The status items are never used: nobody is aimed at.
TOOL42::TOOL42() : TRANSFORMTOOL(42, 0) {}

TOOL43::TOOL43() : SHRINKTOOL(43, 0) {}
