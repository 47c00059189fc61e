// Stand-ins for the turn states until each is built; each state's line goes when its real
// handler comes. Each ends safely: the states after the arrival end the turn, and the walk's own
// stops return to the walk.
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/turn_states.h"

// Stand-in: ends the turn at once (not in its exit, which comes after the end has been seen).
#define PLAYER_TURN_STAND_IN(name)                                                                 \
    uint32_t PLAYER::name(STATEMACHINE* machine) {                                                 \
        if (!machine) return 1;                                                                    \
        machine->request = 0;                                                                      \
        if (TurnPhase(machine) != SM_PHASE_EXIT) m_TurnOver = 1;                                   \
        return 1;                                                                                  \
    }
PLAYER_TURN_STAND_IN(ComputerBuyLot)
PLAYER_TURN_STAND_IN(ComputerOwnLot)
PLAYER_TURN_STAND_IN(ComputerAimTrap)
#undef PLAYER_TURN_STAND_IN

// Stand-in: a stop on the walk returns at its first frame, leaving argument word 0 as the walk
// set it (non-zero: the walk goes on), or, for the event, writing 1 (the walk goes on).
#define PLAYER_WALK_STOP_STAND_IN(name, word)                                                      \
    uint32_t PLAYER::name(STATEMACHINE* machine) {                                                 \
        if (!machine || TurnPhase(machine) != SM_PHASE_UPDATE) return 1;                           \
        if (word) SmSetArgWord(machine, 0, word);                                                  \
        machine->request = TURN_REQ_RETURN;                                                        \
        return 1;                                                                                  \
    }
PLAYER_WALK_STOP_STAND_IN(ComputerBank, 0)
PLAYER_WALK_STOP_STAND_IN(ComputerToolShop, 0)
#undef PLAYER_WALK_STOP_STAND_IN
