// The human player's aim of the trap structure on its own lot: another player is chosen (a
// redirect that player holds may pass it on) and the structure's tool is set off at them.
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/trap_aim.h"
#include "players/turn_states.h"

namespace {
// The lot of the structure, from the arrival's words.
uint32_t s_TrapX = 0, s_TrapY = 0;
} // namespace

uint32_t PLAYER::AimTrap(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        s_TrapX = SmGetArgWord(machine, 0);
        s_TrapY = SmGetArgWord(machine, 1);
        ChooseTarget(1, nullptr, PLAYER::TargetFilter, this);
        return 1;
    case SM_PHASE_EXIT: ChooseTarget(2, nullptr, nullptr, nullptr); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    PLAYER* target = nullptr;
    if (!ChooseTarget(0, &target, PLAYER::TargetFilter, this)) return 1;
    ChooseTarget(2, nullptr, nullptr, nullptr);
    if (target) SetOffTrap(s_TrapX, s_TrapY, TrapRedirected(this, target));
    machine->request = TURN_REQ_RETURN;
    return 1;
}
