// What the clone tools share: the clone made from its holder's figure, the holder's place on
// the clones' squares, the clones taking their leader's look; and tool 32, the single clone.
#include "rules/clone_tools.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/held_tools.h"
#include "rules/placed_tool.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

MAPWALKER* MakeClone(const MAPWALKER* of, TOOLOBJ* tool) {
    uint32_t ids[4];
    of->GetAnimationIds(ids);
    MAPWALKER* clone = new MAPWALKER(g_AnimePack, g_Sprite1Pack, ids, g_Map, g_Backdrop1);
    clone->SetCallback(TOOLOBJ::FigureCallback, (uintptr_t)tool);
    clone->SetCloneMark(1);
    return clone;
}

void RegisterOnSquare(PLAYER* holder, const MAPWALKER* clone, uint32_t on) {
    int32_t at[2];
    if (!holder || !clone || !g_Map) return;
    clone->GetSquare(at);
    // A clone on its holder's own square leaves that square to the holder's own place.
    int32_t own[2];
    holder->GetCell(own);
    if (own[0] == at[0] && own[1] == at[1]) return;
    SQUARESLOTS* slots = at[0] >= 0 && at[1] >= 0
                             ? g_Map->GetSquareSlots((uint32_t)at[0], (uint32_t)at[1])
                             : nullptr;
    if (!slots) return;
    for (PLAYER*& p : slots->players)
        if (p == holder) {
            if (!on) p = nullptr;
            return; // once a square, however many clones stand on it
        }
    if (!on) return;
    for (PLAYER*& p : slots->players)
        if (!p) {
            p = holder;
            return;
        }
}

void FollowLeaderLook(MAPWALKER* clone, uint32_t a, uint32_t b, bool blend) {
    MAPWALKER* leader = clone ? clone->GetLeader() : nullptr;
    if (!leader) return;
    uint32_t ids[4];
    leader->GetAnimationIds(ids);
    clone->SetAnimations(ids, a, b);
    clone->SetFacing(clone->GetFacing());
    if (blend) clone->SetBlendMode(leader->GetBlendMode());
}

TOOL32::TOOL32() : STATUSTOOL(32) {
    SetKind(GetToolRow(32));
}

TOOL32::~TOOL32() {
    // Deleted without its end sequence, the tool still gives up its clone's square.
    OnHolderOnBoard(0);
    DropToolObject(&m_Vanish);
    DeleteChainFigure(m_OwnFigure);
    m_OwnFigure = nullptr;
}

int TOOL32::CanUse(PLAYER* user) {
    MAPWALKER* walker = user ? user->GetWalker() : nullptr;
    float square[2];
    uint32_t facing = 0;
    return walker && walker->FindFollowerSquare(square, &facing);
}

int TOOL32::OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b) {
    if (code != MAPWALKER_CB_REPLACED) return 0;
    FollowLeaderLook(walker, a, b, false);
    // Turning to its heading puts the clone in view: before its appearance has reached its hit
    // (the holder's pose ending meanwhile) it is taken out of view again.
    if (m_Appearing && walker == m_OwnFigure) walker->ShowSelf(0);
    return 0;
}

void TOOL32::OnHolderOnBoard(uint32_t on) {
    RegisterOnSquare(m_User, m_OwnFigure, on);
}

uint32_t TOOL32::StateApply(STATEMACHINE* machine) {
    MAPWALKER* w = m_User ? m_User->GetWalker() : nullptr;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: break;
    case SM_PHASE_EXIT:
        m_Appearing = false;
        ClearShow();
        return 1;
    case SM_PHASE_UPDATE:
        if (!m_OwnFigure) {
            ToolStop(machine);
            return 1;
        }
        if (m_Appearing) {
            if (TakeToolMarker(m_UseObject, ANIM_MARKER_HIT, &m_MarkerWait)) {
                m_Appearing = false;
                m_MarkerWait.Restart();
                m_OwnFigure->ShowSelf(1);
            }
        } else if (TakeToolMarker(m_UseObject, ANIM_MARKER_END, &m_MarkerWait)) {
            m_OwnFigure->SetFacing(m_OwnFigure->GetFacing());
            m_OwnFigure->AlignHalfSquare();
            ToolStop(machine);
            return 1;
        }
        if (m_UseObject) m_UseObject->Advance(); // the screen does not step it
        return 0;
    default: return 1;
    }
    if (!w) return 1;
    DropUseObject();
    m_UseObject = NewHeldToolObject(CLONE_APPEAR_ANIMATION, nullptr);
    if (m_UseObject) m_UseObject->SetMode(ANIM_MODE_ONCE);
    int32_t square[2];
    SquareBehindPlayer(m_User, square);
    DeleteChainFigure(m_OwnFigure);
    m_OwnFigure = MakeClone(w, this);
    m_OwnFigure->SetBlendMode(w->GetBlendMode());
    m_OwnFigure->SetSquare(square);
    m_OwnFigure->FaceWalker(w);
    m_OwnFigure->ShowSelf(0);
    m_OwnFigure->SetScreen(g_Screen);
    w->Show(0);
    MAPWALKER* behind = w->GetFollower();
    w->SetFollower(m_OwnFigure);
    if (behind) m_OwnFigure->SetFollower(behind);
    w->Show(1);
    if (m_UseObject) {
        PlaceOnBoardView(m_UseObject, square[0], square[1]);
        if (g_Screen) g_Screen->SetLayer(-1, m_UseObject, LAYER_SPRITE);
    }
    m_OwnFigure->ShowSelf(0);
    m_Appearing = true;
    m_MarkerWait.Restart();
    m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
    DrawBadge();
    return 1;
}

uint32_t TOOL32::StateEnd(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        OnHolderOnBoard(0);
        m_MarkerWait.Restart();
        if (!m_OwnFigure) return 1;
        {
            int32_t at[2];
            m_OwnFigure->GetSquare(at);
            DropToolObject(&m_Vanish);
            m_Vanish = NewHeldToolObject(CLONE_APPEAR_ANIMATION, g_Backdrop1);
            PlaceOnBoardView(m_Vanish, at[0], at[1]);
            if (m_Vanish && g_Map) g_Map->AddObject(m_Vanish);
        }
        return 1;
    case SM_PHASE_EXIT:
        DropToolObject(&m_Vanish);
        ClearShow();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    bool marked = m_Vanish && m_Vanish->HasMarker();
    uint32_t marker = marked ? m_Vanish->TakeMarker() : 0;
    if (marked && marker == ANIM_MARKER_HIT && m_OwnFigure) {
        DeleteChainFigure(m_OwnFigure);
        m_OwnFigure = nullptr;
        return 0;
    }
    if (!marked && m_Vanish && !m_MarkerWait.RunsOut()) return 0;
    // Gone by the end whether or not its hit came.
    DeleteChainFigure(m_OwnFigure);
    m_OwnFigure = nullptr;
    ToolStop(machine);
    return 1;
}

void TOOL32::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    // The check has held the holder to the user, as the use puts the clone behind it.
    PLAYER* holder = ToolHolder(*this);
    MAPWALKER* w = holder ? holder->GetWalker() : nullptr;
    if (!w) return;
    int32_t square[2];
    SquareBehindPlayer(holder, square);
    m_OwnFigure = MakeClone(w, this);
    m_OwnFigure->SetBlendMode(w->GetBlendMode());
    m_OwnFigure->SetSquare(square);
    MAPWALKER* behind = w->GetFollower();
    w->SetFollower(m_OwnFigure);
    if (behind) m_OwnFigure->SetFollower(behind);
    m_OwnFigure->FaceWalker(w);
}
