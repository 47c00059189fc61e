// What stands in the walking figure's way: a player holding a blockade (tool 3) linked to it,
// and the two road objects that tools lie on the road, the size gate (tool 6), which shrinks a
// figure walking in at its open end and grows a small one walking out, and the transporter
// (tool 37), which carries the figure elsewhere.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "rules/event_obj.h"
#include "rules/road_objects.h"
#include "rules/tool_obj.h"

namespace {
enum : int32_t {
    TOOL_ID_3 = 3, // the blockade: its holder turns back the player it is linked to
    TOOL_ROAD_OBJECT_6 = 6,
    TOOL_ID_35 = 35, // a figure that may not pass the gate
    TOOL_ROAD_OBJECT_37 = 37,
    TOOL_SHRUNK_43 = 43,
    FIRST_MATRIX = 0,
};

enum : uint32_t { STATUS_BLOCK_PARTNER = 0x400000 };

// The object's axis (bit 1 of its value) against a direction's; bit 0 is the gate's open end.
bool OffAxis(const TOOLOBJ* object, uint32_t d) {
    return ((uint32_t)object->GetValue() & 2) != (d & 2);
}

bool AtOpenEnd(const TOOLOBJ* gate, uint32_t d) {
    return ((uint32_t)gate->GetValue() & 1) != (d & 1);
}

uint32_t Bit(uint32_t d) {
    return 1u << d;
}

// The transporter's own operations; the object in a square's first slot is one when its id
// says so.
TOOL37* Transporter(TOOLOBJ* object) {
    return object && object->IsId(TOOL_ROAD_OBJECT_37) ? static_cast<TOOL37*>(object) : nullptr;
}
} // namespace

SQUARESLOTS* PLAYER::SlotsAhead(uint32_t d) const {
    float x = m_X, y = m_Y;
    x += d == DIR_RIGHT ? m_Speed : d == DIR_LEFT ? -m_Speed : 0.0f;
    y += d == DIR_DOWN ? m_Speed : d == DIR_UP ? -m_Speed : 0.0f;
    if (!g_Map || x < 0 || y < 0) return nullptr;
    return g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
}

bool PLAYER::IsBlockadeFor(const PLAYER* other) const {
    const TOOLOBJ* blockade = other && other != this ? other->FindToolEffect(TOOL_ID_3) : nullptr;
    return blockade && (blockade->GetUser() == this || blockade->GetTarget() == this);
}

bool PLAYER::TurnsBackAt(const TOOLOBJ* object, uint32_t d, bool atStart) const {
    const bool locked = (m_Flags & PF_ACTION_LOCKED) != 0;
    if (object->IsId(TOOL_ROAD_OBJECT_6))
        return OffAxis(object, d) || locked || HasToolEffect(TOOL_ID_35) ||
               m_Walker->GetFollower() || (!atStart && m_AnimSet == 0 && !AtOpenEnd(object, d));
    if (object->IsId(TOOL_ROAD_OBJECT_37)) return OffAxis(object, d) || locked;
    return false;
}

uint32_t PLAYER::CheckWayAhead(uint32_t d, uint32_t mask, bool atStart, bool* back) {
    // At the start a walk with no way open at all ends where it stands.
    auto turnBack = [&](uint32_t way) {
        if (!(mask & Bit(way))) {
            way = m_Facing ^ 1;
            if (atStart && !(mask & Bit(way))) g_StepsLeft = 0;
        }
        if (back) *back = true;
        return way;
    };
    if (SQUARESLOTS* ahead = SlotsAhead(d); ahead && !(m_Flags & PF_ACTION_LOCKED))
        for (PLAYER* other : ahead->players)
            if (IsBlockadeFor(other)) {
                d = turnBack(d ^ 1);
                TriggerEffect(STATUS_BLOCK_PARTNER);
                break;
            }
    SQUARESLOTS* ahead = SlotsAhead(d);
    const TOOLOBJ* object = ahead ? (const TOOLOBJ*)ahead->occupants[0] : nullptr;
    if (!object || !TurnsBackAt(object, atStart ? m_Facing : d, atStart)) return d;
    if (!atStart) {
        *back = true;
        return m_Facing ^ 1;
    }
    return turnBack(d ^ 1);
}

bool PLAYER::MeetRoadObject(TOOLOBJ* object, bool own, int32_t marker, float stepWeight,
                            bool* counts) {
    // Only the player's own figure rides; its followers are set down behind it.
    if (object->IsId(TOOL_ROAD_OBJECT_37) && own) {
        *counts = false;
        RideTransporter(object, stepWeight);
        return true;
    }
    if (!object->IsId(TOOL_ROAD_OBJECT_6) || !own || (m_Flags & PF_TRANSFORMED) ||
        GetEventEffect(EVENT_SHRINK))
        return false;
    // The gate's square takes no step off the walk.
    ++g_StepsLeft;
    *counts = false;
    const bool shrinks = m_AnimSet == 0 && AtOpenEnd(object, m_Facing);
    const bool grows = m_AnimSet == 1 && !AtOpenEnd(object, m_Facing);
    if (!shrinks && !grows) return false;
    if (marker == ANIM_MARKER_HALFSTEP) m_Walker->SetVisible(0);
    if (marker != ANIM_MARKER_END) return false;
    if (shrinks)
        ShrinkAtGate();
    else
        GrowAtGate();
    return false;
}

void PLAYER::ShrinkAtGate() {
    // Tools that keep a figure of their own on the board cannot come through.
    for (TOOLOBJ* t = (TOOLOBJ*)m_ToolEffects.head; t;) {
        TOOLOBJ* next = (TOOLOBJ*)t->link.next;
        if (t->HasFlag(TOOLFLAG_FIGURE)) {
            EndToolEffect(t);
            ShowEffectIcons(1);
        }
        t = next;
    }
    if (!HasToolEffect(TOOL_SHRUNK_43)) {
        TOOLOBJ* shrunk = CreateTool(TOOL_SHRUNK_43);
        if (shrunk) {
            shrunk->SetUser(this);
            AddToolEffect(shrunk, FIRST_MATRIX);
            if (!HasToolEffect(TOOL_SHRUNK_43)) shrunk->DeletingDtor(1); // it took no hold
        } else {
            fprintf(stderr, "Tool 43 could not be made\n");
        }
    }
    m_AnimSet = 1;
    m_Walker->SetAnimations(RowIds(m_WalkingRow), 1, 1);
    m_Walker->SetFacing(m_Facing);
    m_Walker->SetViewFollow(1);
    m_Walker->SetSpeed(0.5f, 1);
    m_Speed = 0.5f;
    ++g_StepsLeft;
}

void PLAYER::GrowAtGate() {
    if (TOOLOBJ* shrunk = FindToolEffect(TOOL_SHRUNK_43)) RemoveToolEffect(shrunk);
    if (TOOLOBJ* shrink = FindToolEffect(TOOL_SHRINK_39)) {
        // Cleared first, so the tool does not undo a shrinking that is undone here already.
        shrink->SetTarget(nullptr);
        RemoveToolEffect(shrink);
    }
    ShowEffectIcons(1);
    m_AnimSet = 0;
    m_Walker->SetAnimations(RowIds(m_WalkingRow), 1, 1);
    m_Walker->SetFacing(m_Facing);
    m_Walker->SetSpeed(1.0f, 1);
    m_Speed = 1.0f;
}

void PLAYER::RideTransporter(TOOLOBJ* transporter, float stepWeight) {
    StopFigure();
    if (m_Facing == DIR_DOWN || m_Facing == DIR_RIGHT) m_Walker->SetFrontmost(0);
    TOOL37* ride = Transporter(transporter);
    transporter->SetTarget(this);
    ride->PickNewSquare();
    ride->PlayReaction();
    m_Walker->SetVisibleChain(0);
    ride->StartMove();
    m_Walker->SetFrontmost(1);
    m_Walker->SetVisible(1);
    int32_t after = 1;
    for (MAPWALKER* f = m_Walker->GetFollower(); f; f = f->GetFollower())
        f->ShowAfter(after++);
    WalkOn(false);
    g_StepsLeft += (int32_t)stepWeight;
    ride->LaunchMove((int32_t)(16.0f * (stepWeight - 1.0f)));
}

void PLAYER::TurnFigureAround(MAPWALKER* who) {
    who->TurnAround(1);
    if (who != m_Walker) return;
    m_Walker->CenterViewOnSquare();
    if (g_Map) g_Map->RedrawTerrain(1);
    m_Facing = m_FacingCopy = m_Walker->GetFacing();
}

void PLAYER::TurnPoint(MAPWALKER* who) {
    int32_t next[2];
    who->GetNextSquare(next);
    SQUARESLOTS* ahead = g_Map && next[0] >= 0 && next[1] >= 0
                             ? g_Map->GetSquareSlots((uint32_t)next[0], (uint32_t)next[1])
                             : nullptr;
    if (!m_Walker->GetVisible()) m_Walker->SetVisible(1);
    const bool locked = (m_Flags & PF_ACTION_LOCKED) != 0;
    TOOLOBJ* object = ahead ? (TOOLOBJ*)ahead->occupants[0] : nullptr;
    if (object && object->IsId(TOOL_ROAD_OBJECT_6)) {
        if (who != m_Walker || HasToolEffect(TOOL_ID_35) || m_Walker->GetFollower() ||
            OffAxis(object, m_Facing))
            TurnFigureAround(who);
        else if ((m_AnimSet != 0 || AtOpenEnd(object, m_Facing)) && !locked)
            m_Walker->SetVisible(0); // hidden while it passes the gate
        else
            TurnFigureAround(who);
    } else if (object && object->IsId(TOOL_ROAD_OBJECT_37)) {
        if (!OffAxis(object, m_Facing) || locked)
            Transporter(object)->FaceDirection(m_Facing);
        else if (who == m_Walker)
            TurnFigureAround(who);
    }
    // The transporter and the blockade's target turn back the player's own figure only. The square
    // ahead of a follower is one its leader stood on (the transporter drops the player on its own
    // square, another player may share the player's): a follower turned there at every step would
    // stay behind while the player walks on, and then cut across the lots to catch up.
    const TOOLOBJ* blockade = FindToolEffect(TOOL_ID_3);
    if (!blockade || !blockade->GetTarget() || !ahead || who != m_Walker) return;
    for (PLAYER* p : ahead->players)
        if (p && p == blockade->GetTarget()) {
            TurnFigureAround(who);
            return;
        }
}
