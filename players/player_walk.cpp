// The walk (the turn's walk state): the figure walks its steps square by square, and at each
// step point of its walking animation the walk pays points and the road fee, meets road objects
// and other players, stops for a bank or tool shop beside the road, may raise the day's walk
// event, and picks the next way; at each turn point it looks at the square ahead.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/key_sequence.h"
#include "engine/keyboard.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "players/character_frames.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/turn_states.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

int32_t g_StepsLeft = 0;

namespace {
enum : int {
    EVENT_CHANCE = 900, // of 1000: a draw above it arms the event, or takes it
    DIRECTION_DRAWS = 10000,
};

enum : uint32_t {
    CHARACTER_PELMUTTO = 0, // pays a fee for every step
    EVENT_KEY = 0x12,       // E: the debug key that raises the walk event
};

struct WALKSTATE {
    uint32_t startPermissions;
    uint32_t eventArmed;
    float stepWeight; // the figure and its companions
    uint32_t active;  // 0 once a state that answers returned 0: the turn is over
    // Whether the state the walk asked for answers in word 0 when it returns. The bank and the
    // tool shop leave the words as the walk wrote them, and a shop's x may well be 0.
    uint32_t answers;
};
WALKSTATE s_Walk = {};

// The walk asks for a state: a child over it or the next state of the turn.
void AskFor(STATEMACHINE* machine, uint32_t request, uint32_t state, bool answers) {
    machine->request = request;
    machine->nextId = state;
    s_Walk.answers = answers;
}
} // namespace

void ResetWalkState() {
    s_Walk = {};
    g_StepsLeft = 0;
}

uint32_t PLAYER::ChooseWalkDirection(uint32_t* mask) {
    if ((g_KeySeqDone & KEYSEQ_FORCE_DIE) && m_Controller) {
        // Steered: the last direction held, when any held one is a way on.
        uint32_t held = m_Controller->GetDirections() & 0xF;
        if (held & *mask)
            for (uint32_t d = DIR_RIGHT + 1; d-- > DIR_UP;)
                if (held & 1u << d) return d;
    }
    // Boxed in: back the way it came.
    if (!*mask) *mask = 1u << (m_Facing ^ 1);
    for (int draw = 0; draw < DIRECTION_DRAWS; ++draw) {
        uint32_t d = (uint32_t)Random(4);
        if (*mask & 1u << d) return d;
    }
    for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d)
        if (*mask & 1u << d) return d;
    return m_Facing ^ 1;
}

void PLAYER::StopFigure() {
    m_AnimMode = 3;
    m_Walker->SetAnimations(RowIds(m_Action), 0, 1);
    m_Walker->SetFacing(m_Facing);
    m_Walker->AlignHalfSquare();
    m_Walker->SetViewFollow(0);
}

void PLAYER::WalkOn(bool align) {
    m_AnimMode = 0;
    m_Walker->SetAnimations(RowIds(m_WalkingRow), 1, 1);
    m_Walker->SetFacing(m_Facing);
    if (align) m_Walker->AlignHalfSquare();
    m_Walker->SetViewFollow(1);
}

void PLAYER::SetWalkFacing(uint32_t d, bool straight) {
    // The run stops at the longest a board allows, as a save holds it.
    m_StraightRun = straight ? HeldWithin(m_StraightRun + m_Speed, 0.0f, kLongestRun) : 0.0f;
    m_Facing = m_FacingCopy = d;
}

void PLAYER::WalkEnter(STATEMACHINE* machine) {
    s_Walk.startPermissions = GetPermissions();
    s_Walk.eventArmed = (s_Walk.startPermissions & ACTION_EVENTS_REACH) &&
                        !(m_Flags & PF_WAY_EVENT_DONE) && Random(1000) > EVENT_CHANCE;
    g_StepsLeft = (int32_t)SmGetArgWord(machine, 0);
    s_Walk.active = 1;
    if (!m_Walker) {
        fprintf(stderr, "A player without a figure cannot walk\n");
        g_StepsLeft = 0;
        return;
    }
    ReadPositionFromWalker();
    SetOnBoard(0);
    s_Walk.stepWeight = 1.0f;
    for (MAPWALKER* f = m_Walker->GetFollower(); f; f = f->GetFollower())
        if (f->GetMarkWord()) s_Walk.stepWeight += 1.0f;
    uint32_t mask = GetWalkExits(m_X, m_Y, m_Facing, m_Speed, m_StraightRun);
    uint32_t d = CheckWayAhead(ChooseWalkDirection(&mask), mask, true, nullptr);
    m_AnimMode = 0;
    m_Walker->SetAnimations(RowIds(m_WalkingRow), 1, 1);
    m_Walker->SetFacing(d);
    m_Walker->SetViewFollow(1);
    SetWalkFacing(d, d == m_Facing);
}

void PLAYER::ChooseNextWay(int32_t marker, bool preset, uint32_t d) {
    uint32_t mask = GetWalkExits(m_X, m_Y, m_Facing, m_Speed, m_StraightRun);
    if (!preset) d = ChooseWalkDirection(&mask);
    bool back = false;
    d = CheckWayAhead(d, mask, false, &back);
    if (marker == ANIM_MARKER_END || d != m_Facing) m_Walker->SetFacing(d);
    SetWalkFacing(d, d == m_Facing || back);
}

void PLAYER::VisitBeside(STATEMACHINE* machine) {
    uint32_t lx, ly;
    if (!g_Map || m_X < 0 || m_Y < 0 ||
        !g_Map->FindAdjacentLot((uint32_t)m_X, (uint32_t)m_Y, &lx, &ly, 1))
        return;
    const MAPCELL* cell = g_Map->GetCell(lx, ly, 0);
    if (!cell) return;
    if (cell->squareKind == SQUARE_BANK && g_BankClosedDays == 0 && g_Weekday != 0) {
        StopFigure();
        SetCurrentSquare((int32_t)m_X, (int32_t)m_Y);
        const LOTSTATE* lot = g_Map->GetLot(lx, ly);
        SmSetArgWord(machine, 0, BANK_PASSING_CODE);
        SmSetArgPointer(machine, 1, lot ? lot->squareObject : nullptr);
        AskFor(machine, SM_REQ_CHANGE | SM_REQ_KEEP, TURN_BANK, false);
    } else if (cell->squareKind == SQUARE_TOOLSHOP) {
        StopFigure();
        if (!(GetPermissions() & PERM_TOOL_SHOP)) {
            TriggerEffect(PERM_TOOL_SHOP); // shows why the shop stays shut
            WalkOn(false);
            return;
        }
        SetCurrentSquare((int32_t)m_X, (int32_t)m_Y);
        SmSetArgWord(machine, 0, lx);
        SmSetArgWord(machine, 1, ly);
        AskFor(machine, SM_REQ_CHANGE | SM_REQ_KEEP, TURN_TOOL_SHOP, false);
    }
}

bool PLAYER::TakeWalkEvent(STATEMACHINE* machine) {
    if (!(GetPermissions() & ACTION_EVENTS_REACH) ||
        (m_Flags & (PF_WAY_EVENT_DONE | PF_IN_SITE3)) || g_StepsLeft == 0)
        return false;
    bool forced = g_DebugMode && KeyDown(EVENT_KEY);
    if (!forced && !(s_Walk.eventArmed && Random(1000) > EVENT_CHANCE)) return false;
    SetFlags(PF_WAY_EVENT_DONE);
    ResetAction();
    m_Walker->SetViewFollow(0);
    m_Walker->SetMarkBits(MARK_HANDLED_SQUARE);
    for (MAPWALKER* f = m_Walker->GetFollower(); f; f = f->GetFollower())
        f->ClearMarkBits(MARK_HANDLED_SQUARE);
    AskFor(machine, SM_REQ_CHANGE | SM_REQ_KEEP, TURN_EVENT, true);
    return true;
}

void PLAYER::EndWalk(STATEMACHINE* machine) {
    m_AnimMode = 3;
    m_Action = FindToolEffect(TOOL_POSE)         ? (uint32_t)FRAME_ROW_POSE_STAND
               : (m_Flags & PF_TRANSFORMED) != 0 ? (uint32_t)FRAME_ROW_STAND_IN
                                                 : (uint32_t)FRAME_ROW_IDLE;
    m_Walker->SetAnimations(RowIds(m_Action), 0, 0);
    m_Walker->SetFacing(m_Facing);
    m_Walker->SetViewFollow(0);
    m_Walker->AlignHalfSquare();
    AskFor(machine, SM_REQ_CHANGE, TURN_ARRIVE, true);
}

bool PLAYER::StepPoint(STATEMACHINE* machine, MAPWALKER* who, int32_t marker) {
    const bool own = who == m_Walker;
    if (own) {
        if (!(s_Walk.startPermissions & STATUS_PASS_THROUGH)) {
            AddPoints(s_Walk.stepWeight * m_Speed, MONEY_WALK);
            UpdatePointsDisplay();
        }
        if (GetCharacterId() == CHARACTER_PELMUTTO) {
            AddCash(-1.0f, MONEY_FEE);
            UpdateCash();
        }
        m_Walker->Move(marker == ANIM_MARKER_END);
        if (marker == ANIM_MARKER_END) {
            m_Walker->CenterViewOnSquare();
            if (g_Map) g_Map->RedrawTerrain(1);
        }
    }
    // A companion's square is handled where the companion stands; the player's own position
    // stays its figure's.
    float at[2];
    who->GetPosition(at);
    if (own) {
        m_X = at[0];
        m_Y = at[1];
    }
    SQUARESLOTS* slots = g_Map && at[0] >= 0 && at[1] >= 0
                             ? g_Map->GetSquareSlots((uint32_t)at[0], (uint32_t)at[1])
                             : nullptr;
    bool counts = true, preset = false;
    uint32_t next = m_Facing;
    if (TOOLOBJ* object = slots ? (TOOLOBJ*)slots->occupants[0] : nullptr) {
        // The transporter disarms the walk event for the rest of the walk.
        if (MeetRoadObject(object, own, marker, s_Walk.stepWeight, &counts)) s_Walk.eventArmed = 0;
        // The object may have moved the figure: the way on is the way it faces now.
        ReadPositionFromWalker();
        preset = true;
        next = m_Walker->GetFacing();
    }
    if (own || who->GetMarkWord()) CollectTolls(at, slots);
    if (own && --g_StepsLeft != 0) ChooseNextWay(marker, preset, next);
    if (own && g_StepsLeft != 0) VisitBeside(machine);
    if (counts && TakeWalkEvent(machine)) return true;
    if (g_StepsLeft != 0) return false;
    EndWalk(machine);
    return true;
}

void PLAYER::WalkUpdate(STATEMACHINE* machine) {
    if (!s_Walk.active) {
        m_TurnOver = 1;
        return;
    }
    if (g_StepsLeft <= 0) {
        AskFor(machine, SM_REQ_CHANGE, TURN_ARRIVE, true);
        return;
    }
    if (!m_Walker->ApplyTurn()) return;
    MAPWALKER* who = nullptr;
    for (int32_t m; (m = m_Walker->TakeMarker(&who)) >= 0;) {
        // The small figure's half step is its turn point as well.
        const bool step = m == ANIM_MARKER_END || m == ANIM_MARKER_HALFSTEP;
        const bool turn = m_AnimSet ? m == ANIM_MARKER_HALFSTEP : m == ANIM_MARKER_TURN;
        if (step && StepPoint(machine, who, m)) return;
        if (turn) TurnPoint(who);
    }
}

uint32_t PLAYER::Walk(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: WalkEnter(machine); return 1;
    case SM_PHASE_EXIT:
        if (m_Walker) {
            ReadPositionFromWalker();
            m_Walker->SetViewFollow(0);
        }
        SetOnBoard(1);
        m_AnimMode = 3;
        return 1;
    case SM_PHASE_RESUME:
        if (s_Walk.answers && SmGetArgWord(machine, 0) == 0)
            s_Walk.active = 0;
        else if (g_StepsLeft != 0 && m_Walker)
            WalkOn(false);
        return 1;
    default: break;
    }
    machine->request = 0;
    WalkUpdate(machine);
    return 1;
}
