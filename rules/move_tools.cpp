// The movement and exchange tools' states: tool 13's carry to a chosen square with the facing it
// takes there, and the exchange of places (tools 30 and 33) and of fortunes (tool 33).
#include "rules/move_tools.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/player.h"
#include "rules/tool_kinds.h"
#include "rules/tool_shows.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    CARRY_FLASH = 69,
    CARRY_SWIRL = 68,
    EXCHANGE_ANIMATION = 33,
    EXCHANGE_PAUSE = 40,
    FACING_DRAWS = 10000,
};

bool InRegion(uint32_t index, int32_t x, int32_t y) {
    MAPREGION r{};
    g_Map->GetRegion(index, &r);
    return (int32_t)r.x0 <= x && x <= (int32_t)r.x1 && (int32_t)r.y0 <= y && y <= (int32_t)r.y1;
}

// Every lot of `from` made `to`'s on the board, repainted in `to`'s seat and character, and
// moved in order onto the end of `list`. A structure standing on one now serves its new owner.
void HandLots(PLAYER* from, PLAYER* to, OBJLIST* list) {
    OBJLIST* lots = from->GetLots();
    while (OWNEDLOT* lot = (OWNEDLOT*)lots->head) {
        lots->Remove(lot);
        if (LOTSTATE* state = g_Map ? g_Map->GetLot(lot->x, lot->y) : nullptr) {
            state->owner = to;
            PaintLot(lot->x, lot->y, lot->facing);
        }
        SQUARESLOTS* slots = g_Map ? g_Map->GetSquareSlots(lot->x, lot->y) : nullptr;
        if ((lot->kind == 2 || lot->kind == 3) && slots && slots->occupants[0])
            static_cast<TOOLOBJ*>(slots->occupants[0])->SetUser(to);
        list->Append(lot);
    }
}
// The apply state of the three: the use is over at its first update; the board comes back and
// the show at the spotlight goes.
uint32_t FinishMove(STATEMACHINE* machine, TOOLOBJ* tool, MAPOBJ** show) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT:
        tool->RestoreBoard();
        DropScreenAnimation(show);
        return 1;
    default: return 1;
    }
}
} // namespace

uint32_t ArrivalFacing(uint32_t facing, uint32_t x, uint32_t y) {
    const uint32_t ways =
        ((g_Map->GetExits(DIR_UP, x, y) | g_Map->GetExits(DIR_DOWN, x, y)) & 0xC) |
        ((g_Map->GetExits(DIR_LEFT, x, y) | g_Map->GetExits(DIR_RIGHT, x, y)) & 0x3);
    if (ways & (1u << facing)) return facing;
    // Where no way leads on the draw could never end: the figure keeps its facing.
    if (!ways) return facing;
    for (int n = 0; n < FACING_DRAWS; ++n) {
        const uint32_t d = (uint32_t)Random(4);
        if (ways & (1u << d)) return d;
    }
    fprintf(stderr, "No facing drawn in %d draws: the figure keeps its own\n", (int)FACING_DRAWS);
    return facing;
}

TOOL13::TOOL13() : TOOLOBJ(13) {
    SetKind(GetToolRow(13));
}

TOOL13::~TOOL13() {
    DropScreenAnimation(&m_Second);
    DropBoardAnimation(&m_Flash);
}

void TOOL13::SetDestination(int32_t x, int32_t y) {
    m_Dest[0] = x, m_Dest[1] = y;
}

void TOOL13::GetDestination(int32_t out[2]) const {
    out[0] = m_Dest[0], out[1] = m_Dest[1];
}

int TOOL13::AcceptSquare(int32_t x, int32_t y) {
    if (!g_Map || x < 0 || y < 0) return 0;
    if (InRegion(3, x, y) || InRegion(1, x, y)) return 0;
    const MAPCELL* cell = g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
    if (!cell || cell->squareKind != SQUARE_PLAIN) return 0;
    const SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
    if (!slots || slots->occupants[0] || slots->item) return 0;
    for (const PLAYER* p : slots->players)
        if (p) return 0;
    return 1;
}

uint32_t TOOL13::StateHumanChoice(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_User) m_User->ChooseSquare(1, nullptr, nullptr, SquareFilter, (uintptr_t)this);
        return 1;
    case SM_PHASE_EXIT:
        if (m_User) CloseSquareChooser(m_User);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    int32_t x = 0, y = 0;
    if (m_User && m_User->ChooseSquare(0, &x, &y, SquareFilter, (uintptr_t)this)) {
        SetDestination(x, y);
        ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    }
    return 0;
}

uint32_t TOOL13::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_Target) m_Target->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
        DropUseObject();
        m_UseObject = SpotlightAnimation(CARRY_FLASH, ANIM_MODE_HOLD);
        FocusPlayer(m_Target);
        DropScreenAnimation(&m_Second);
        m_Second = SpotlightAnimation(CARRY_SWIRL, ANIM_MODE_HOLD);
        if (m_Second && g_Screen) g_Screen->ShowObject(m_Second, 0);
        m_Work = 0;
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE || !m_Target) return 1;
    switch (m_Work) {
    case 0:
        if (NextMarker(m_UseObject, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        if (g_Screen && m_UseObject) g_Screen->ShowObject(m_UseObject, 0);
        if (g_Screen && m_Second) g_Screen->ShowObject(m_Second, 1);
        m_Work = 1;
        return 0;
    case 1: {
        const int32_t marker = NextMarker(m_Second, &m_MarkerWait);
        if (marker != ANIM_MARKER_HIT && marker != ANIM_MARKER_END) return 0;
        m_Target->SetOnBoard(0);
        PlayVoice(m_Target->GetCharacterId(), 0, SHOW_CAUGHT_VOICE);
        m_Target->SetAction(ACTION_CARRIED_OFF);
        m_Work = 2;
        return 0;
    }
    case 2:
        if (NextWalkerMarker(m_Target, true, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        Arrive();
        m_Work = 3;
        return 0;
    case 3:
        if (NextWalkerMarker(m_Target, true, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        DropScreenAnimation(&m_Second);
        // Held to its end so that the tool can read it; the tool takes it off the board.
        m_Flash = BoardAnimation(CARRY_FLASH, m_Dest[0], m_Dest[1], ANIM_MODE_HOLD, 0);
        SetFigureFrontmost(m_Target, 1);
        m_Target->ResetAction();
        m_Work = 4;
        return 0;
    default:
        if (NextMarker(m_Flash, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        DropBoardAnimation(&m_Flash);
        // Over the flash only: a figure left frontmost would stand over the buildings before it.
        SetFigureFrontmost(m_Target, 0);
        ToolChangeTo(machine, TOOL_STATE_APPLY);
        return 0;
    }
}

void TOOL13::Arrive() {
    if (g_Screen && m_Second) g_Screen->ShowObject(m_Second, 0);
    UnfocusPlayer(m_Target, 1);
    LookAtSquare(m_Dest[0], m_Dest[1]);
    const float at[2] = {(float)m_Dest[0], (float)m_Dest[1]};
    m_Target->SetPosition(at);
    m_Target->SetOnBoard(1);
    m_Target->SetAction(ACTION_CARRIED_IN);
    if (g_Map && m_Dest[0] >= 0 && m_Dest[1] >= 0)
        m_Target->SetFacing(
            ArrivalFacing(m_Target->GetFacing(), (uint32_t)m_Dest[0], (uint32_t)m_Dest[1]));
    if (g_Map) g_Map->SortObjects();
}

uint32_t TOOL13::StateApply(STATEMACHINE* machine) {
    return FinishMove(machine, this, &m_UseObject);
}

namespace {
// A small figure may stand half way along a square; a full-size one taking its place stands on
// that square itself, as a full-size figure always does.
void TakePlaceOf(PLAYER* player, const float at[2]) {
    const MAPWALKER* walker = player->GetWalker();
    const bool whole = !walker || walker->GetSpeed() != 0.5f;
    const float place[2] = {whole ? std::trunc(at[0]) : at[0], whole ? std::trunc(at[1]) : at[1]};
    player->SetPosition(place);
}
} // namespace

void ExchangePlaces(PLAYER* user, PLAYER* target) {
    float userAt[2], targetAt[2];
    user->GetPosition(userAt);
    target->GetPosition(targetAt);
    const uint32_t userFacing = user->GetFacing(), targetFacing = target->GetFacing();
    user->SetOnBoard(0);
    target->SetOnBoard(0);
    TakePlaceOf(user, targetAt);
    user->SetFacing(targetFacing);
    TakePlaceOf(target, userAt);
    target->SetFacing(userFacing);
    user->SetOnBoard(1);
    target->SetOnBoard(1);
    // Both figures changed squares at once: the board's figures are sorted by depth again.
    if (g_Map) g_Map->SortObjects();
}

void ExchangeFortunes(PLAYER* user, PLAYER* target) {
    MONEYREC mine, theirs;
    user->GetMoney(&mine);
    target->GetMoney(&theirs);
    user->SetMoney(&theirs, MONEY_SWAP);
    target->SetMoney(&mine, MONEY_SWAP);
    // The user's new money is held to the limit and shown as any cash change is (the month's
    // statement may have paid the target past it); it is the user's turn, so the target's
    // display, its debt warning too, changes when its own turn comes.
    user->UpdateCash();
    uint32_t* a = user->GetToolCounts();
    uint32_t* b = target->GetToolCounts();
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        std::swap(a[id], b[id]);
    OBJLIST taken;
    taken.Init();
    HandLots(user, target, &taken);
    HandLots(target, user, user->GetLots());
    while (NODELINK* lot = (NODELINK*)taken.head) {
        taken.Remove(lot);
        target->GetLots()->Append(lot);
    }
}

int PLACESWAPTOOL::CanUse(PLAYER* user) {
    for (PLAYER* p : g_Players)
        if (p && p != user && CanTarget(p)) return 1;
    return RefuseUse(user, TOOL_LINE_NOBODY_TO_AIM_AT);
}

uint32_t PLACESWAPTOOL::StateHumanChoice(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_User) m_User->ChooseTarget(1, nullptr, TargetFilter, this);
        return 1;
    case SM_PHASE_EXIT:
        if (m_User) m_User->ChooseTarget(2, nullptr, nullptr, nullptr);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    PLAYER* chosen = nullptr;
    if (!m_User || !m_User->ChooseTarget(0, &chosen, TargetFilter, this) || !chosen) return 0;
    // No redirect turns these tools aside: the chosen player is the one moved.
    m_Target = m_ActedOn = chosen;
    TargetChosen();
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t PLACESWAPTOOL::StateComputerChoice(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    m_ActedOn = m_Target;
    TargetChosen();
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

void PLACESWAPTOOL::ClearWay() {
    if (m_User) m_User->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
    if (m_Target) m_Target->ResolveToolConflicts(this, SECOND_CONFLICT_MATRIX);
}

TOOL30::TOOL30() : PLACESWAPTOOL(30) {
    SetKind(GetToolRow(30));
}

uint32_t TOOL30::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        ClearWay();
        m_Mode = TOOL_MODE_USE;
        m_MarkerWait.Restart();
        DropUseObject();
        // No spotlight: the show plays over the current figure, the user.
        m_UseObject = SpotlightAnimation(m_UseAnimation, ANIM_MODE_HOLD);
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    const int32_t marker = NextMarker(m_UseObject, &m_MarkerWait);
    if (marker == ANIM_MARKER_HIT && m_User && m_Target) ExchangePlaces(m_User, m_Target);
    if (marker != ANIM_MARKER_HIT && marker != SHOW_NO_MARKER)
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL30::StateApply(STATEMACHINE* machine) {
    return FinishMove(machine, this, &m_UseObject);
}

TOOL33::TOOL33() : PLACESWAPTOOL(33) {
    SetKind(GetToolRow(33));
}

TOOL33::~TOOL33() {
    DropBoardAnimation(&m_Exchange[0]);
    DropBoardAnimation(&m_Exchange[1]);
}

void TOOL33::TargetChosen() {
    if (m_User) m_User->GetCell(m_UserSquare);
    if (m_Target) m_Target->GetCell(m_TargetSquare);
}

uint32_t TOOL33::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        ClearWay();
        m_Mode = TOOL_MODE_USE;
        FocusPlayer(m_Target);
        DropUseObject();
        m_UseObject = SpotlightAnimation(m_UseAnimation, ANIM_MODE_HOLD);
        m_Work = 0;
        m_MarkerWait.Restart();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (m_Work == 0) {
        if (NextMarker(m_UseObject, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        DropUseObject();
        UnfocusPlayer(m_Target, 1);
        LookAtSquare(m_UserSquare[0], m_UserSquare[1]);
        // Held to their end so that the tool can read the first one's markers.
        m_Exchange[0] = BoardAnimation(EXCHANGE_ANIMATION, m_UserSquare[0], m_UserSquare[1],
                                       ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        m_Exchange[1] = BoardAnimation(EXCHANGE_ANIMATION, m_TargetSquare[0], m_TargetSquare[1],
                                       ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        m_Work = 1;
        return 0;
    }
    if (m_Work == 1) {
        const int32_t marker = NextMarker(m_Exchange[0], &m_MarkerWait);
        if (marker == ANIM_MARKER_HIT && m_User && m_Target) ExchangePlaces(m_User, m_Target);
        if (marker == SHOW_NO_MARKER || marker == ANIM_MARKER_HIT) return 0;
        DropBoardAnimation(&m_Exchange[0]);
        DropBoardAnimation(&m_Exchange[1]);
        m_Work = 2;
        LookAtSquare(m_UserSquare[0], m_UserSquare[1]);
        m_Countdown = EXCHANGE_PAUSE;
        return 0;
    }
    if (m_Countdown > 0) --m_Countdown;
    if (m_Countdown == 0) ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t TOOL33::StateApply(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE && m_User && m_Target)
        ExchangeFortunes(m_User, m_Target);
    return FinishMove(machine, this, &m_UseObject);
}
