// Tool 7, the redirect: its user holds it linked to an opponent; the next tool aimed at the
// holder is turned aside to that opponent with a show on the holder's square, and tool 7 is
// spent. Its animations are the linked opponent's character's.
#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/game_counts.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/status_tools.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    REDIRECT_PAUSE_FRAMES = 40,
};
enum : int32_t {
    FIRST_USE_ANIMATION = 229,      // + the linked opponent's character
    FIRST_REDIRECT_ANIMATION = 236, // + the linked opponent's character
};
enum : int32_t { REDIRECT_STEP_SHOW, REDIRECT_STEP_PAUSE };
} // namespace

TOOL7::TOOL7() : STATUSTOOL(7) {
    SetKind(GetToolRow(7));
}

TOOL7::~TOOL7() {
    DropRedirectShow();
}

int TOOL7::CanUse(PLAYER* user) {
    return TargetScan(user, TOOL_LINE_NOBODY_TO_AIM_AT);
}

void TOOL7::LinkTo(PLAYER* opponent) {
    m_Target = opponent;
    uint32_t c = opponent ? opponent->GetCharacterId() : CHARACTER_COUNT;
    // Characters past the seven have no animations of their own.
    m_UseAnimation = c < CHARACTER_COUNT ? FIRST_USE_ANIMATION + (int32_t)c : 0;
    m_ExtraAnimations[1] = c < CHARACTER_COUNT ? FIRST_REDIRECT_ANIMATION + (int32_t)c : 0;
}

uint32_t TOOL7::StateHumanChoice(STATEMACHINE* machine) {
    PLAYER* chosen = nullptr;
    if (!ChooseOpponent(machine, true, &chosen)) return MachinePhase(machine) != SM_PHASE_UPDATE;
    LinkTo(chosen);
    // The show plays on the user, who holds the tool.
    m_ActedOn = m_User;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t TOOL7::StateComputerChoice(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    LinkTo(TurnAside(m_Target));
    m_ActedOn = m_User;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t TOOL7::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_User) m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DropUseObject();
        DrawBadge();
        m_Countdown = REDIRECT_PAUSE_FRAMES;
        return 1;
    case SM_PHASE_UPDATE: return PauseThenStop(machine);
    case SM_PHASE_EXIT: ClearShow(); return 1;
    default: return 1;
    }
}

void TOOL7::DropRedirectShow() {
    if (!m_RedirectShow) return;
    if (g_Map) g_Map->RemoveObject(m_RedirectShow);
    delete m_RedirectShow;
    m_RedirectShow = nullptr;
}

uint32_t TOOL7::StateCountered(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        if (m_User) m_User->RefreshSprite();
        DropRedirectShow();
        int32_t cell[2] = {0, 0}, viewX = 0, viewY = 0;
        if (m_User) m_User->GetCell(cell);
        if (g_Map) g_Map->GetViewOrigin(&viewX, &viewY);
        m_RedirectShow = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)m_ExtraAnimations[1],
                                    g_Backdrop1, ANIM_FLAG_LAZY);
        m_RedirectShow->SetMode(ANIM_MODE_HOLD);
        m_RedirectShow->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, viewX, viewY);
        if (g_Map) g_Map->AddObject(m_RedirectShow);
        m_Work = REDIRECT_STEP_SHOW;
        m_Countdown = REDIRECT_PAUSE_FRAMES;
        m_MarkerWait.Restart();
        return 1;
    }
    case SM_PHASE_EXIT: DropRedirectShow(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Work == REDIRECT_STEP_SHOW) {
        MAPOBJ* shown =
            m_RedirectShow && m_RedirectShow->GetFrameCount() ? m_RedirectShow : nullptr;
        if (TakeToolMarker(shown, ANIM_MARKER_END, &m_MarkerWait)) m_Work = REDIRECT_STEP_PAUSE;
        return 0;
    }
    return PauseThenStop(machine);
}

void TOOL7::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    LinkTo(m_Target);
}
