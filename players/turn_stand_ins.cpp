// Stand-ins for the turn states until each is built; each state's line goes when its real
// handler comes. Each ends safely: the states after the arrival end the turn, the walk's own
// stops return to the walk, and the computer's root rolls at once.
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
PLAYER_TURN_STAND_IN(ComputerUseTool)
PLAYER_TURN_STAND_IN(ComputerToolDone)
#undef PLAYER_TURN_STAND_IN

// Stand-in until the computer player's own root: the shared root entry, then the roll.
uint32_t PLAYER::ComputerRoot(STATEMACHINE* machine) {
    switch (TurnPhase(machine)) {
    case SM_PHASE_ENTER: EnterRoot(0); return 1;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        if (!m_TurnOver) TurnChangeTo(machine, TURN_ROLL);
        return 1;
    default: return 1;
    }
}
