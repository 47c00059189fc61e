// Tool 35, the companion set on another player: it follows its target, who pays and collects
// double rent and is kept from good events while it does, and vanishes in a puff at its end.
#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/companion_tools.h"
#include "rules/opponent_choice.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    END_ANIMATION = 181,
    ESCORT_SETTLE_FRAMES = 60,
};

const FIGURESET kEscort[3] = {
    {{275, 276, 277, 278}}, {{279, 280, 281, 282}}, {{275, 276, 277, 278}}};
} // namespace

TOOL35::TOOL35() : PLACEDTOOL(35) {
    SetKind(GetToolRow(35));
    SetFigureSets(kEscort[0], kEscort[1], kEscort[2]);
    m_ExtraAnimations[0] = END_ANIMATION;
}

int TOOL35::CanTarget(PLAYER* player) {
    // A small figure cannot be followed.
    if (!player || player->GetAnimSet() != 0) return 0;
    return TOOLOBJ::CanTarget(player);
}

int TOOL35::CanUse(PLAYER* user) {
    return AnyTargetFor(this, user, TOOL_LINE_NOBODY_TO_AIM_AT);
}

uint32_t TOOL35::StateHumanChoice(STATEMACHINE* machine) {
    return ChooseOpponentState(this, machine);
}

uint32_t TOOL35::StateComputerChoice(STATEMACHINE* machine) {
    // The computer's decision has set the target; a tool 7 it holds may turn the tool aside.
    return TryCounter(machine);
}

void TOOL35::DropEndAnimation() {
    DropToolObject(&m_EndAnimation);
}

uint32_t TOOL35::StateEnd(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Leaving = 0;
        m_Countdown = ESCORT_SETTLE_FRAMES;
        m_MarkerWait.Restart();
        return 1;
    case SM_PHASE_EXIT: DropEndAnimation(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Countdown == 0 && !m_Leaving) {
        int32_t at[2] = {0, 0};
        if (m_Attached) m_Attached->GetSquare(at);
        m_EndAnimation = NewHeldToolObject(m_ExtraAnimations[0], g_Backdrop1);
        PlaceOnBoardView(m_EndAnimation, at[0], at[1]);
        if (g_Map && m_EndAnimation) g_Map->AddObject(m_EndAnimation);
        m_Leaving = 1;
    }
    if (m_Countdown > 0) --m_Countdown;
    if (!m_Leaving) return 0;
    if (m_EndAnimation && m_EndAnimation->HasMarker()) {
        if (m_EndAnimation->TakeMarker() == ANIM_MARKER_HIT) {
            if (m_Attached) m_Attached->Show(0);
            return 0;
        }
    } else if (m_EndAnimation && !m_MarkerWait.RunsOut()) {
        return 0;
    }
    // The companion is gone by the end whether or not the hit came.
    if (m_Attached) m_Attached->Show(0);
    ToolStop(machine);
    return 1;
}
