// The computer player's bank visit: its profile settles the cash it keeps in hand at once, and
// the money moves with the vault and the coins as in the human's visit, without the screen.
#include "engine/state_machine.h"
#include "players/bank_visit.h"
#include "players/computer_decisions.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/turn_states.h"

namespace {
struct COMPUTERBANKWORK {
    bool landing;   // landing beside the bank, not passing it
    bool started;   // the money is on its way
    MONEYREC money; // the money on entry, then the money wanted
};
COMPUTERBANKWORK s_Bank = {};
} // namespace

uint32_t PLAYER::ComputerBank(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        s_Bank = {};
        s_Bank.landing = SmGetArgWord(machine, 0) == BANK_LANDING_CODE;
        BankVisitBegin(static_cast<MAPOBJ*>(SmGetArgPointer(machine, 1)));
        GetMoney(&s_Bank.money);
        return 1;
    case SM_PHASE_EXIT: BankVisitEnd(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    bool done;
    if (s_Bank.started) {
        done = BankVisitStep(this);
    } else {
        const COMPUTERBANKPLAN plan = ComputerBankPlan(m_Parameters, g_Day, s_Bank.money.cash,
                                                       s_Bank.money.deposit, s_Bank.landing);
        s_Bank.money.cash = plan.cash;
        s_Bank.money.deposit = plan.deposit;
        s_Bank.started = true;
        done = BankVisitStart(this, s_Bank.money);
    }
    // Word 0 stays as the walk or the facility set it: the walk goes on after the bank.
    if (done) machine->request = TURN_REQ_RETURN;
    return 1;
}
