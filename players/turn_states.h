// The ids of the turn states that the two shared turn machines hold, and the phase a turn
// handler is serving.
#pragma once
#include <cstdint>

#include "engine/state_machine.h"

enum : uint32_t {
    TURN_ROOT = 0,
    TURN_ROLL = 2,
    TURN_USE_TOOL = 3,
    TURN_SYSTEM_MENU = 4,
    TURN_STATUS = 5,
    TURN_OVERVIEW = 6,
    TURN_WALK = 7,
    TURN_EVENT = 8,
    TURN_ARRIVE = 9,
    TURN_BUY_LOT = 10,
    TURN_OWN_LOT = 11,
    TURN_BUILD = 12,
    TURN_SELL_LOT = 13,
    TURN_PAY_RENT = 14,
    TURN_FACILITY = 15,
    TURN_SPECIAL_SQUARE = 16,
    TURN_BANK = 17,
    TURN_TOOL_SHOP = 18,
    TURN_AIM_TRAP = 19,
    TURN_MINI_GAME = 20,
    TURN_TOOL_DONE = 21,
    TURN_ENTER_SITE1 = 22,
    TURN_LEAVE_SITE1 = 23,
    TURN_STATE_COUNT = 23, // registered in each machine
    TURN_TABLE_SLOTS = 30,
};

// The requests the turn states use.
enum : uint32_t {
    TURN_REQ_NEXT = SM_REQ_CHANGE,                  // on to the next state, this one exits
    TURN_REQ_CHILD = SM_REQ_CHANGE | SM_REQ_KEEP,   // a child over this state, resumed later
    TURN_REQ_RETURN = SM_REQ_CHANGE | SM_REQ_RETURN // back to the state that changed to this one
};

// The mark of the figure whose square the turn is handling: the arrival and the walk event set it.
enum : uint32_t { MARK_HANDLED_SQUARE = 0x80000000u };

// Asks for a change to the state at the end of this frame.
inline void TurnChangeTo(STATEMACHINE* machine, uint32_t state) {
    machine->nextId = state;
    machine->request = TURN_REQ_NEXT;
}

// The 23 states of the human (computer 0) or computer (1) table into the machine.
void AddTurnStates(STATEMACHINE* machine, uint32_t computer);
