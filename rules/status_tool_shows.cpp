// The status tools with shows of their own: the ranking view (5), which fades the screen to
// black and opens the ranking overlay, the tour of the other players (10), and the fine guard's
// show on the fine square (31).
#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/node_list.h"
#include "engine/palette.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "rules/status_tools.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    LINE_ALREADY_RANKED = 34,
    LINE_NO_FINE = 73,
    ACTION_CHEER = 5,
    TOUR_ANIMATION = 58,
    GUARD_BOARD_ANIMATION = 283,
    GUARD_SCREEN_ANIMATION = 284,
    PAUSE_FRAMES = 40,
    TOUR_DEPTH_BIAS = 9,
};
enum : int32_t { STEP_SHOW, STEP_WATCH, STEP_PAUSE, STEP_NOBODY };

// A held animation of Tools.dat drawn into the board's picture, in the board's display list.
MAPOBJ* BoardShow(uint32_t animation, uint32_t flags, const int32_t cell[2]) {
    MAPOBJ* object = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, animation, g_Backdrop1, flags);
    int32_t viewX = 0, viewY = 0;
    if (g_Map) g_Map->GetViewOrigin(&viewX, &viewY);
    object->SetMode(ANIM_MODE_HOLD);
    object->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, viewX, viewY);
    if (g_Map) g_Map->AddObject(object);
    return object;
}

void DropBoardShow(MAPOBJ** object) {
    if (!*object) return;
    if (g_Map) g_Map->RemoveObject(*object);
    delete *object;
    *object = nullptr;
}

// An object without frames has no end to wait for.
MAPOBJ* Playing(MAPOBJ* object) {
    return object && object->GetFrameCount() ? object : nullptr;
}

// The next player of the turn order that the tour visits: in the game, not the holder.
PLAYER* NextVisited(const PLAYER* holder, bool first) {
    for (NODEOBJ* n = first ? g_TurnOrder.First() : g_TurnOrder.Next(); n; n = g_TurnOrder.Next()) {
        PLAYER* p = static_cast<PLAYER*>(n);
        if (p != holder && p->IsInGame()) return p;
    }
    return nullptr;
}
} // namespace

TOOL5::TOOL5() : STATUSTOOL(5) {
    SetKind(GetToolRow(5));
}

int TOOL5::CanUse(PLAYER* user) {
    if (!user || !(user->GetFlags() & PF_TOOL_USED)) return 1;
    Refuse(user, LINE_ALREADY_RANKED);
    return 0;
}

uint32_t TOOL5::StateAnimate(STATEMACHINE* machine) {
    // The show starts as every status tool's does.
    if (MachinePhase(machine) == SM_PHASE_ENTER) return STATUSTOOL::StateAnimate(machine);
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (!m_UseObject || m_MarkerWait.RunsOut()) {
        ToolChangeTo(machine, TOOL_STATE_APPLY);
        return 0;
    }
    if (!m_UseObject->HasMarker()) return 0;
    // The hit starts the fade; the end goes on to the ranking.
    if (m_UseObject->TakeMarker() == ANIM_MARKER_HIT)
        PalFadeOut();
    else
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL5::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        PalFadeOut();
        PalWaitFade();
        m_MarkerWait.Restart();
        return 1;
    case SM_PHASE_UPDATE:
        // Without the palette manager nothing steps the fade; a fade never waits for ever.
        if (PalIsFading() && g_PalSource && !m_MarkerWait.RunsOut()) return 0;
        ToolStop(machine);
        g_GeneralFlag |= GENFLAG_RANKING;
        return 1;
    case SM_PHASE_EXIT: ClearShow(); return 1;
    default: return 1;
    }
}

TOOL10::TOOL10() : SELFSTATUSTOOL(10) {}

TOOL10::~TOOL10() {
    DropTourShow();
}

void TOOL10::DropTourShow() {
    DropBoardShow(&m_TourShow);
}

void TOOL10::VisitNext() {
    m_Visiting->RefreshSprite();
    int32_t cell[2] = {0, 0}, viewX = 0, viewY = 0;
    m_Visiting->GetCell(cell);
    if (g_Map) g_Map->GetViewOrigin(&viewX, &viewY);
    m_TourShow->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, viewX, viewY);
    // From its first frame again, over the visited figure.
    m_TourShow->SetFrame(-1);
    m_TourShow->SetDepthBias(TOUR_DEPTH_BIAS);
    m_TourShow->SetVisible(1);
    if (g_Map) g_Map->SortObjects();
    m_MarkerWait.Restart();
    m_Work = STEP_WATCH;
}

uint32_t TOOL10::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        if (m_User) m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DrawBadge();
        UnfocusPlayer(m_User, 1);
        DropUseObject();
        m_SavedCursor = g_TurnOrder.cursor;
        m_Visiting = NextVisited(m_User, true);
        DropTourShow();
        const int32_t nowhere[2] = {0, 0};
        m_TourShow = BoardShow(TOUR_ANIMATION, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, nowhere);
        m_TourShow->SetVisible(0);
        m_Work = m_Visiting ? STEP_SHOW : STEP_NOBODY;
        return 1;
    }
    case SM_PHASE_EXIT:
        DropTourShow();
        ClearShow();
        // The turn order goes on from where it stood before the tour.
        g_TurnOrder.SetCursor(m_SavedCursor);
        m_Visiting = nullptr;
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    switch (m_Work) {
    case STEP_SHOW:
        if (!m_Visiting) m_Visiting = NextVisited(m_User, false);
        if (!m_Visiting) break;
        VisitNext();
        return 0;
    case STEP_WATCH:
        if (TakeToolMarker(Playing(m_TourShow), ANIM_MARKER_END, &m_MarkerWait)) {
            m_TourShow->SetVisible(0);
            m_Visiting = nullptr;
            m_Countdown = PAUSE_FRAMES;
            m_Work = STEP_PAUSE;
        }
        return 0;
    case STEP_PAUSE:
        if (m_Countdown > 0 && --m_Countdown > 0) return 0;
        m_Work = STEP_SHOW;
        return 0;
    default: break;
    }
    ToolStop(machine);
    return 1;
}

TOOL31::TOOL31() : SELFSTATUSTOOL(31) {}

TOOL31::~TOOL31() {
    DropGuardShow();
}

void TOOL31::DropGuardShow() {
    DropBoardShow(&m_OnBoard);
    if (!m_OnScreen) return;
    if (g_Screen) g_Screen->RemoveObject(m_OnScreen);
    delete m_OnScreen;
    m_OnScreen = nullptr;
}

uint32_t TOOL31::StateCountered(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        DropGuardShow();
        int32_t cell[2] = {0, 0};
        if (m_Target) m_Target->GetCell(cell);
        m_OnBoard = BoardShow(GUARD_BOARD_ANIMATION, ANIM_FLAG_KEEP, cell);
        m_OnScreen = PlaceUseAnimation(GUARD_SCREEN_ANIMATION, cell[0], cell[1]);
        if (m_OnScreen && g_Screen) g_Screen->ShowObject(m_OnScreen, 0);
        m_Work = STEP_SHOW;
        m_MarkerWait.Restart();
        return 1;
    }
    case SM_PHASE_EXIT: DropGuardShow(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Work == STEP_SHOW) {
        if (!TakeToolMarker(Playing(m_OnBoard), ANIM_MARKER_END, &m_MarkerWait)) return 0;
        if (m_OnScreen && g_Screen) g_Screen->ShowObject(m_OnScreen, 1);
        if (m_Target) m_Target->SetAction(ACTION_CHEER);
        m_MarkerWait.Restart();
        m_Work = STEP_WATCH;
        return 0;
    }
    if (!TakeToolMarker(m_OnScreen, ANIM_MARKER_END, &m_MarkerWait)) return 0;
    if (m_OnScreen && g_Screen) g_Screen->ShowObject(m_OnScreen, 0);
    if (m_User) m_User->ShowMessage(LINE_NO_FINE, nullptr, -1);
    ToolStop(machine);
    return 1;
}
