// Tool 39, which shrinks another player: the small figure walks at half speed and may not use
// tools, enter a tool shop or play a mini-game square while the tool is held.
#include "board/map_obj.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/tool_states.h"
#include "rules/transform_tools.h"

TOOL39::TOOL39() : SHRINKTOOL(39, TOOL_LINE_NOBODY_TO_AIM_AT) {}

TOOL39::~TOOL39() {
    // Taken away before its last use, it still gives the figure its size back.
    if (m_Applied && m_Target && m_Target->GetAnimSet() != 0) m_Target->SetSmall(0);
}

int TOOL39::CanTarget(PLAYER* player) {
    if (!player || player->GetAnimSet() != 0) return 0; // small already
    return TOOLOBJ::CanTarget(player);
}

uint32_t TOOL39::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_Target) m_Target->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
        m_Mode = TOOL_MODE_USE;
        FocusPlayer(m_Target);
        Show(m_UseAnimation);
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (!m_Target) {
        ToolStop(machine);
        return 1;
    }
    bool marked = m_UseObject && m_UseObject->HasMarker();
    uint32_t marker = marked ? m_UseObject->TakeMarker() : 0;
    if (marked && marker == ANIM_MARKER_HIT) {
        m_Target->SetSmall(1);
        return 0;
    }
    if (!(marked && marker == ANIM_MARKER_END) && m_UseObject && !m_MarkerWait.RunsOut()) return 0;
    // A show that raised no hit still leaves the target small.
    if (m_Target->GetAnimSet() == 0) m_Target->SetSmall(1);
    ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL39::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_Target) m_Target->AddToolEffect(this, SECOND_CONFLICT_MATRIX);
        m_Applied = m_Target != nullptr;
        DrawBadge();
        return 1;
    case SM_PHASE_EXIT:
        RestoreBoard();
        DropUseObject();
        UnfocusPlayer(m_Target, 1);
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    default: return 1;
    }
}

void TOOL39::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    m_Applied = m_Target != nullptr;
}
