// Test helpers for one turn state at a time: a host state that changes to a chosen child state
// at its first update and counts the child's returns, and the building picture standing on a
// square of the board.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "board/board_map.h"
#include "board/map_records.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/turn_states.h"

enum : uint32_t { HOST_STATE = 25 };

inline uint32_t g_HostChild = 0, g_HostReturns = 0;

inline uint32_t HostState(STATEMACHINE*, STATEMACHINE* m) {
    if (MachinePhase(m) == SM_PHASE_RESUME) ++g_HostReturns;
    if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
    m->request = 0;
    if (g_HostChild) {
        m->nextId = g_HostChild;
        m->request = TURN_REQ_CHILD;
        g_HostChild = 0;
    }
    return 1;
}

// A turn machine with every turn state and the host (the caller deletes it).
inline STATEMACHINE* MakeHostMachine() {
    STATEMACHINE* machine = new STATEMACHINE(TURN_TABLE_SLOTS);
    AddTurnStates(machine, 0);
    machine->AddState(HostState, HOST_STATE, 0);
    return machine;
}

// The machine enters the host for the player, its words given, to start `state` at the host's
// first update.
inline void StartUnderHost(STATEMACHINE* machine, PLAYER* p, uint32_t state,
                           std::initializer_list<uint32_t> words) {
    machine->SetUserData(p);
    machine->Enter(HOST_STATE);
    SmSetArgPointer(machine, 0, nullptr);
    uint32_t i = 0;
    for (uint32_t w : words)
        SmSetArgWord(machine, i++, w);
    g_HostChild = state;
    g_HostReturns = 0;
}

// The building picture code standing on the square, or -1.
inline int64_t BuildingCodeAt(BOARDMAP* board, uint32_t x, uint32_t y) {
    for (NODELINK* n = (NODELINK*)board->GetBuildingList().head; n; n = (NODELINK*)n->next) {
        const BUILDINGREC* r = (const BUILDINGREC*)n;
        if (r->x == x && r->y == y) return r->code;
    }
    return -1;
}
