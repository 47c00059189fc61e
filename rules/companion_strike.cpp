// Tool 8, the companion that strikes back: when its holder pays rent, it attacks the owner of
// the lot beside the holder, who is transformed (a tool 42) and put out of action.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/companion_tools.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    STRIKE_ANIMATION = 91, // on the victim's square
    TRANSFORMED_ID = 42,
    AFTER_FRAMES = 40,
};

const FIGURESET kStrike[4] = {
    {{96, 97, 98, 99}}, {{100, 101, 102, 103}}, {{92, 93, 94, 95}}, {{104, 105, 106, 107}}};

// The victim is transformed by a new tool 42 of its own and put out of action.
void Transform(PLAYER* victim) {
    TOOLOBJ* transformed = CreateTool(TRANSFORMED_ID);
    if (!transformed) {
        fprintf(stderr, "Tool 42 could not be made; the strike changes nobody\n");
        return;
    }
    transformed->SetUser(victim);
    victim->AddToolEffect(transformed, SECOND_CONFLICT_MATRIX);
    if (!victim->HasToolEffect(TRANSFORMED_ID)) delete transformed; // it took no hold
    victim->SetDisabled();
}
} // namespace

TOOL8::TOOL8() : PLACEDTOOL(8) {
    SetKind(GetToolRow(8));
    SetFigureSets(kStrike[0], kStrike[1], kStrike[2]);
}

TOOL8::~TOOL8() {
    DropBoardAnimation();
}

void TOOL8::DropBoardAnimation() {
    DropToolObject(&m_BoardAnimation);
}

void TOOL8::Arm() {
    m_Spent = 1;
    m_Armed = 1;
    m_Step = 0;
    m_Victim = nullptr;
    int32_t cell[2] = {0, 0};
    if (m_Target) m_Target->GetCell(cell);
    uint32_t lx = 0, ly = 0;
    const LOTSTATE* lot =
        g_Map && cell[0] >= 0 && cell[1] >= 0 &&
                g_Map->FindAdjacentLot((uint32_t)cell[0], (uint32_t)cell[1], &lx, &ly, 1)
            ? g_Map->GetLot(lx, ly)
            : nullptr;
    m_Victim = lot ? lot->owner : nullptr;
    if (!m_Victim) {
        // Nobody owns the lot beside the holder: no strike, and the tool stays.
        m_Armed = m_Spent = 0;
        return;
    }
    if (!m_Victim->IsInGame()) {
        m_Armed = 0; // spent on nobody
        return;
    }
    if (m_Victim->IsDisabled() || (m_Victim->GetFlags() & PF_TRANSFORMED)) {
        m_Armed = m_Spent = 0;
        return;
    }
    CompanionTakes(kStrike[3].ids);
}

uint32_t TOOL8::StateCountered(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_MarkerWait.Restart();
        Arm();
        return 1;
    case SM_PHASE_EXIT:
        DropBoardAnimation();
        // A spent tool has no use left: its holder ends it.
        if (m_Spent) m_Uses = 0;
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (!m_Armed) {
        ToolStop(machine);
        return 1;
    }
    if (m_Step == 0) {
        if (!CompanionEnded()) return 0;
        CompanionTakes(m_StandingIds);
        m_Victim->RefreshSprite();
        int32_t at[2] = {0, 0};
        m_Victim->GetCell(at);
        m_BoardAnimation = NewHeldToolObject(STRIKE_ANIMATION, g_Backdrop1);
        PlaceOnBoardView(m_BoardAnimation, at[0], at[1]);
        if (m_BoardAnimation) m_BoardAnimation->SetDepthBias(SHOW_DEPTH_BIAS);
        if (g_Screen && m_BoardAnimation)
            g_Screen->SetLayer(-1, m_BoardAnimation, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
        m_MarkerWait.Restart();
        m_Step = 1;
        return 0;
    }
    if (m_Step == 1) {
        bool marked = m_BoardAnimation && m_BoardAnimation->HasMarker();
        uint32_t marker = marked ? m_BoardAnimation->TakeMarker() : 0;
        if (!marked && !m_MarkerWait.RunsOut()) return 0;
        if (marked && marker == ANIM_MARKER_HIT) {
            Transform(m_Victim);
            return 0;
        }
        // A wait that gives up counts as the animation's end marker.
        DropBoardAnimation();
        m_Countdown = AFTER_FRAMES;
        m_Step = 2;
        return 0;
    }
    if (m_Countdown > 0 && --m_Countdown > 0) return 0;
    ToolStop(machine);
    return 1;
}
