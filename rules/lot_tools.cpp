// The lot tools' states: the blow at the lot beside the user (tools 0 and 2) and the exchange of
// two built lots (tool 21), with the refusals a human user is told.
#include "rules/lot_tools.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/anim_seq.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/status_tool.h"
#include "rules/tool_kinds.h"
#include "rules/tool_shows.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    MSG_LOT_BARE = 28,
    MSG_NO_LOT = 29,
    MSG_LOT_FREE_TAKE = 31,
    MSG_LOT_OWN = 32,
    MSG_TOO_FEW_BUILT = 37,
    MSG_LOT_FREE = 43,
    APPLY_PAUSE = 40,
    LOT_MARK_ANIMATION = 266,
    SWAP_ANIMATION = 75,
};

// The structure's tool standing in the lot square's first slot taken off the board and deleted;
// a lot without one is reported and skipped.
void DeleteStructure(uint32_t x, uint32_t y) {
    SQUARESLOTS* slots = g_Map->GetSquareSlots(x, y);
    TOOLOBJ* tool = slots ? static_cast<TOOLOBJ*>(slots->occupants[0]) : nullptr;
    if (!tool) {
        fprintf(stderr, "Lot %u %u carries no structure's tool; nothing is deleted\n", x, y);
        return;
    }
    g_Map->RemovePlacedTool(tool);
    tool->DeletingDtor(1);
    slots->occupants[0] = nullptr;
}

uint32_t BuiltLotsInGame() {
    uint32_t n = 0;
    for (PLAYER* p : g_Players)
        if (p && p->IsInGame()) n += p->CountLots(1);
    return n;
}
} // namespace

uint32_t LOTSTRIKETOOL::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_Target) m_Target->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
        m_LotX = m_LotY = 0;
        LotBeside(m_Target, &m_LotX, &m_LotY);
        LookAtSquare((int32_t)m_LotX, (int32_t)m_LotY);
        DropUseObject();
        m_UseObject = PlaceUseAnimation(m_UseAnimation, (int32_t)m_LotX, (int32_t)m_LotY);
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    const int32_t marker = NextMarker(m_UseObject, &m_MarkerWait);
    if (marker == ANIM_MARKER_HIT && g_Map) {
        Strike(m_LotX, m_LotY);
        g_Map->RedrawTerrain(1);
    } else if (marker != SHOW_NO_MARKER) {
        AfterShow();
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    }
    return 0;
}

uint32_t LOTSTRIKETOOL::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Countdown = APPLY_PAUSE;
        DropUseObject();
        return 1;
    case SM_PHASE_EXIT: RestoreBoard(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Countdown > 0) {
        --m_Countdown;
        return 0;
    }
    if (m_Target) m_Target->RefreshSprite();
    ToolStop(machine);
    return 1;
}

TOOL0::TOOL0() : LOTSTRIKETOOL(0) {
    SetKind(GetToolRow(0));
}

int TOOL0::CanUse(PLAYER* user) {
    uint32_t x, y;
    if (!LotBeside(user, &x, &y)) return RefuseUse(user, MSG_NO_LOT);
    const LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!lot || !lot->owner) return RefuseUse(user, MSG_LOT_FREE);
    // Any owner's building may be lowered, the user's own included.
    if (lot->level == 0) return RefuseUse(user, MSG_LOT_BARE);
    return 1;
}

void TOOL0::Strike(uint32_t x, uint32_t y) {
    LOTSTATE* lot = g_Map->GetLot(x, y);
    // A lot already bare when the blow comes is left alone.
    if (!lot || lot->level == 0) return;
    --lot->level;
    const uint32_t kind = lot->development;
    OWNEDLOT* owned = lot->owner ? lot->owner->FindLot(x, y) : nullptr;
    if (owned) owned->level = lot->level;
    if (kind == 2 || kind == 3) DeleteStructure(x, y);
    if (lot->level == 0 || kind == 2 || kind == 3) {
        // A structure lowered leaves the owner's lot mark, whatever level it stood at.
        lot->development = 0;
        lot->level = 0;
        if (owned) owned->kind = 0, owned->level = 0;
    }
    PaintLot(x, y, g_Map->PickDirection(x, y));
}

TOOL2::TOOL2() : LOTSTRIKETOOL(2) {
    SetKind(GetToolRow(2));
}

int TOOL2::CanUse(PLAYER* user) {
    uint32_t x, y;
    if (!LotBeside(user, &x, &y)) return RefuseUse(user, MSG_NO_LOT);
    const LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!lot || !lot->owner) return RefuseUse(user, MSG_LOT_FREE_TAKE);
    if (lot->owner == user) return RefuseUse(user, MSG_LOT_OWN);
    return 1;
}

void TOOL2::Strike(uint32_t x, uint32_t y) {
    LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!lot) return;
    // The owner is paid nothing for the lot it loses; its structure goes with it.
    if (lot->owner) lot->owner->RemoveLot(x, y);
    lot->owner = nullptr;
    lot->level = 0;
    lot->development = 0;
    g_Map->SetBuilding(0xFFFFFFFFu, x, y);
}

void TOOL2::AfterShow() {
    if (m_Target) m_Target->RefreshSprite();
    DropUseObject();
}

bool ExchangeLots(uint32_t ax, uint32_t ay, uint32_t bx, uint32_t by) {
    LOTSTATE* la = g_Map ? g_Map->GetLot(ax, ay) : nullptr;
    LOTSTATE* lb = g_Map ? g_Map->GetLot(bx, by) : nullptr;
    OWNEDLOT* a = la && la->owner ? la->owner->FindLot(ax, ay) : nullptr;
    OWNEDLOT* b = lb && lb->owner ? lb->owner->FindLot(bx, by) : nullptr;
    if (!a || !b || a == b) {
        fprintf(stderr, "Lots %u %u and %u %u are not two owned lots; nothing is exchanged\n", ax,
                ay, bx, by);
        return false;
    }
    std::swap(a->x, b->x);
    std::swap(a->y, b->y);
    std::swap(*la, *lb);
    // Each record still carries the facing of the square it described: the building on each
    // square turns to that square's own road.
    PaintLot(ax, ay, a->facing);
    PaintLot(bx, by, b->facing);
    std::swap(a->facing, b->facing);
    g_Map->RedrawTerrain(1);
    return true;
}

TOOL21::TOOL21() : TOOLOBJ(21) {
    SetKind(GetToolRow(21));
}

TOOL21::~TOOL21() {
    DropBoardAnimation(&m_Swap[0]);
    DropBoardAnimation(&m_Swap[1]);
    DropBoardAnimation(&m_Mark);
}

void TOOL21::SetSquares(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    m_First[0] = x0, m_First[1] = y0;
    m_Second[0] = x1, m_Second[1] = y1;
}

void TOOL21::GetSquares(int32_t out[4]) const {
    out[0] = m_First[0], out[1] = m_First[1];
    out[2] = m_Second[0], out[3] = m_Second[1];
}

int TOOL21::CanUse(PLAYER* user) {
    return BuiltLotsInGame() >= 2 ? 1 : RefuseUse(user, MSG_TOO_FEW_BUILT);
}

int TOOL21::AcceptSquare(int32_t x, int32_t y) {
    if (!g_Map || x < 0 || y < 0) return 0;
    const LOTSTATE* lot = g_Map->GetLot((uint32_t)x, (uint32_t)y);
    if (!lot || !lot->owner || lot->development != 1) return 0;
    // Any owner's, the user's own too; the second lot only differs from the first.
    return m_Work == 0 || x != m_First[0] || y != m_First[1];
}

uint32_t TOOL21::StateHumanChoice(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Work = 0;
        if (m_User) m_User->ChooseSquare(1, nullptr, nullptr, SquareFilter, (uintptr_t)this);
        return 1;
    case SM_PHASE_EXIT:
        if (m_User) CloseSquareChooser(m_User);
        DropBoardAnimation(&m_Mark);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    int32_t x = 0, y = 0;
    if (!m_User || !m_User->ChooseSquare(0, &x, &y, SquareFilter, (uintptr_t)this)) return 0;
    if (m_Work == 1) {
        m_Second[0] = x, m_Second[1] = y;
        ToolChangeTo(machine, TOOL_STATE_ANIMATE);
        return 0;
    }
    m_First[0] = x, m_First[1] = y;
    m_Work = 1;
    DropBoardAnimation(&m_Mark);
    m_Mark = BoardAnimation(LOT_MARK_ANIMATION, x, y, SHOW_OWN_MODE, 0);
    // A mark that would end by itself would leave the board holding it: it stays on its last
    // frame instead.
    if (m_Mark && m_Mark->GetMode() == ANIM_MODE_ONCE) m_Mark->SetMode(ANIM_MODE_HOLD);
    return 0;
}

uint32_t TOOL21::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        FocusPlayer(m_Target);
        DropUseObject();
        m_UseObject = SpotlightAnimation(m_UseAnimation, ANIM_MODE_HOLD);
        m_Work = 0;
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (m_Work == 0) {
        if (NextMarker(m_UseObject, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        UnfocusPlayer(m_Target, 1);
        LookAtSquare(m_First[0], m_First[1]);
        // Held to their end so that the tool can read the first one's markers; the tool takes
        // them off the board when they have played.
        m_Swap[0] =
            BoardAnimation(SWAP_ANIMATION, m_First[0], m_First[1], ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        m_Swap[1] = BoardAnimation(SWAP_ANIMATION, m_Second[0], m_Second[1], ANIM_MODE_HOLD,
                                   SHOW_DEPTH_BIAS);
        m_Work = 1;
        return 0;
    }
    if (m_Work == 1) {
        const int32_t marker = NextMarker(m_Swap[0], &m_MarkerWait);
        if (marker == ANIM_MARKER_HIT) SwapLots();
        if (marker == SHOW_NO_MARKER || marker == ANIM_MARKER_HIT) return 0;
        DropBoardAnimation(&m_Swap[0]);
        DropBoardAnimation(&m_Swap[1]);
        m_Work = 2;
        LookAtSquare(m_Second[0], m_Second[1]);
        m_Countdown = APPLY_PAUSE;
        return 0;
    }
    if (m_Countdown > 0) --m_Countdown;
    if (m_Countdown == 0) ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

void TOOL21::SwapLots() {
    if (!g_Map) return;
    // A computer's preset lots pass no chooser: a lot that is no house by now (a structure,
    // whose tool stays on its square) is not exchanged.
    for (const int32_t* square : {m_First, m_Second}) {
        const LOTSTATE* lot = square[0] >= 0 && square[1] >= 0
                                  ? g_Map->GetLot((uint32_t)square[0], (uint32_t)square[1])
                                  : nullptr;
        if (!lot || !lot->owner || lot->development != 1) {
            fprintf(stderr, "Lot %d %d is no built lot; nothing is exchanged\n", (int)square[0],
                    (int)square[1]);
            return;
        }
    }
    ExchangeLots((uint32_t)m_First[0], (uint32_t)m_First[1], (uint32_t)m_Second[0],
                 (uint32_t)m_Second[1]);
}

uint32_t TOOL21::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT:
        if (m_Mode == TOOL_MODE_USE) DropUseObject();
        return 1;
    default: return 1;
    }
}
