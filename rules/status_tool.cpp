// The status tools' shared states: the way cleared and the animation played on the player acted
// on, then the kind's effect.
#include "rules/status_tool.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_states.h"

// The caller owns the object and must drop it. Without a map the view origin stays at 0, 0, and
// without a screen the object is made but put on no layer.
MAPOBJ* PlaceUseAnimation(int32_t animation, int32_t x, int32_t y) {
    MAPOBJ* object = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)animation, nullptr, 0);
    // An animation without frames could never raise an end marker, so it is given up here instead
    // of being waited for.
    if (!object->GetFrameCount()) {
        delete object;
        return nullptr;
    }
    object->SetMode(ANIM_MODE_HOLD);
    int32_t viewX = 0, viewY = 0;
    if (g_Map) g_Map->GetViewOrigin(&viewX, &viewY);
    object->Place((uint32_t)x, (uint32_t)y, 0, viewX, viewY);
    // With the advance flag the screen steps the animation itself, so the states that wait on it
    // only look for markers.
    if (g_Screen) g_Screen->SetLayer(-1, object, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    return object;
}

// A new kind aimed at an opponent has to be added here or override this, or it clears its way by
// the first table.
uint32_t STATUSTOOL::ConflictMatrix() const {
    // The tools aimed at another player clear their way by the second table.
    return (m_Id == 15 || m_Id == 25 || m_Id == 27) ? 1 : 0;
}

uint32_t STATUSTOOL::StateHumanChoice(STATEMACHINE* machine) {
    return TOOLOBJ::StateHumanChoice(machine);
}

// Conflicting tools are resolved before the spotlight and the animation go up. Updates then wait
// for the end marker, with the marker wait as the limit.
uint32_t STATUSTOOL::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_ActedOn) m_ActedOn->ResolveToolConflicts(this, ConflictMatrix());
        FocusPlayer(m_ActedOn);
        int32_t cell[2] = {0, 0};
        if (m_ActedOn) m_ActedOn->GetCell(cell);
        // Dropped before the pointer is overwritten, or an earlier animation would be lost while
        // still on its layer.
        DropUseObject();
        m_UseObject = PlaceUseAnimation(m_UseAnimation, cell[0], cell[1]);
        m_MarkerWait.Restart();
        // ClearShow acts only in this mode, so without it the animation and the spotlight would
        // stay after the use.
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (TakeToolMarker(m_UseObject, ANIM_MARKER_END, &m_MarkerWait))
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

// The plain form, with no effect of its own: it stops on the first update and clears the show on
// exit. Kinds with a lasting effect override it, often through HoldOn.
uint32_t STATUSTOOL::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT: ClearShow(); return 1;
    default: return 1;
    }
}

void STATUSTOOL::ClearShow() {
    if (m_Mode != TOOL_MODE_USE) return;
    DropUseObject();
    UnfocusPlayer(m_ActedOn, 1);
}

uint32_t STATUSTOOL::StateEnd(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) ToolStop(machine);
    return 1;
}

uint32_t STATUSTOOL::StateCountered(STATEMACHINE* machine) {
    return TOOLOBJ::StateCountered(machine);
}

// One player who passes CanTarget is enough. Empty player entries and the user are skipped, and
// the refusal is given only after the whole list has failed.
int STATUSTOOL::TargetScan(PLAYER* user, uint32_t message) {
    for (PLAYER* p : g_Players)
        if (p && p != user && CanTarget(p)) return 1;
    Refuse(user, message);
    return 0;
}

void STATUSTOOL::Refuse(PLAYER* user, uint32_t message) {
    if (user && user->GetControlType() == CONTROL_HUMAN) user->ShowMessage(message, nullptr, 15);
}

// Entry and exit return 0 just as a pending update does, so callers must check the phase to tell
// them apart. `*out` is written only when 1 is returned.
int STATUSTOOL::ChooseOpponent(STATEMACHINE* machine, bool redirect, PLAYER** out) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_User) m_User->ChooseTarget(1, nullptr, TOOLOBJ::TargetFilter, this);
        return 0;
    case SM_PHASE_EXIT:
        if (m_User) m_User->ChooseTarget(2, nullptr, nullptr, nullptr);
        return 0;
    case SM_PHASE_UPDATE: break;
    default: return 0;
    }
    PLAYER* chosen = nullptr;
    if (!m_User || !m_User->ChooseTarget(0, &chosen, TOOLOBJ::TargetFilter, this)) return 0;
    if (redirect) {
        // Tool 7's show plays over the board, not over the chooser.
        m_User->ChooseTarget(2, nullptr, nullptr, nullptr);
        chosen = TurnAside(chosen);
    }
    *out = chosen;
    return 1;
}

uint32_t STATUSTOOL::OpponentChoice(STATEMACHINE* machine, bool redirect) {
    PLAYER* chosen = nullptr;
    if (!ChooseOpponent(machine, redirect, &chosen))
        return MachinePhase(machine) != SM_PHASE_UPDATE;
    m_Target = m_ActedOn = chosen;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

// The effect is put on at entry, so the machine can stop on the first update while the holder
// keeps the tool.
uint32_t STATUSTOOL::HoldOn(STATEMACHINE* machine, PLAYER* holder, uint32_t matrix, bool badge) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (holder) holder->AddToolEffect(this, matrix);
        if (badge) DrawBadge();
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT: ClearShow(); return 1;
    default: return 1;
    }
}

// For the update phase only, with the countdown set on entry. From 40, forty updates return 0 and
// the forty-first stops the machine.
uint32_t STATUSTOOL::PauseThenStop(STATEMACHINE* machine) {
    if (m_Countdown > 0) {
        --m_Countdown;
        return 0;
    }
    ToolStop(machine);
    return 1;
}

uint32_t STATUSTOOL::ReactWith(STATEMACHINE* machine, uint32_t message) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // TriggerEffect has played the hit already; an icon off the screen does not play, so there
    // is nothing to wait for.
    bool shown = m_FanIcon && g_Screen && g_Screen->FindLayer(m_FanIcon) >= 0;
    // The marker is only peeked at, not taken, so it stays on the icon.
    if (shown && !(m_FanIcon->HasMarker() && m_FanIcon->PeekMarker() == ANIM_MARKER_END)) return 0;
    if (m_FanIcon && m_User) m_User->ShowMessage(message, nullptr, -1);
    ToolStop(machine);
    return 1;
}
