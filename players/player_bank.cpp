// The human player's bank visit: the transfer screen over the bank's music, then the vault's
// animation and the coins that carry the money between the player and the bank.
#include "engine/state_machine.h"
#include "players/bank_visit.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/transfer_screen.h"
#include "players/turn_states.h"
#include "players/visit_music.h"

namespace {
TRANSFERSCREEN* s_Screen = nullptr;
bool s_Transferring = false; // the screen has left and the money is on its way

void DropScreen() {
    if (!s_Screen) return;
    s_Screen->Close();
    delete s_Screen;
    s_Screen = nullptr;
}
} // namespace

uint32_t PLAYER::Bank(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        PlayVisitMusic(MUSIC_BANK);
        DropScreen();
        s_Transferring = false;
        BankVisitBegin(static_cast<MAPOBJ*>(SmGetArgPointer(machine, 1)));
        s_Screen = new TRANSFERSCREEN(SmGetArgWord(machine, 0) == BANK_LANDING_CODE ? 1 : 0);
        s_Screen->Open(this);
        return 1;
    case SM_PHASE_EXIT:
        BankVisitEnd();
        DropScreen();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    bool done;
    if (s_Transferring) {
        done = BankVisitStep(this);
    } else if (!s_Screen) {
        done = true;
    } else if (s_Screen->Run()) {
        // The screen has left: the transfer it accepted is carried out.
        PlayBoardMusic();
        s_Transferring = true;
        done = BankVisitStart(this, s_Screen->GetMoneyRecord());
    } else {
        done = false;
    }
    // Word 0 stays as the walk or the facility set it: the walk goes on after the bank.
    if (done) machine->request = TURN_REQ_RETURN;
    return 1;
}
