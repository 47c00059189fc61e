// The computer player's free lot and own lot: it decides at once from its profile where a human
// answers a window, then buys as the human does, or hands the lot to the shared building and
// selling states.
#include "board/board_map.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/computer_decisions.h"
#include "players/lot_states.h"
#include "players/player.h"
#include "players/turn_states.h"

namespace {
// The own lot's working values, from its entry to its return.
struct COMPUTEROWNLOTWORK {
    uint32_t x, y, price;
    uint32_t leave; // return at the next update
};
COMPUTEROWNLOTWORK s_ComputerOwnLot = {};

int32_t CoinFlip() {
    return Random(2);
}

uint32_t LotLevelAt(uint32_t x, uint32_t y) {
    const LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    return lot ? lot->level : 0;
}
} // namespace

uint32_t PLAYER::ComputerBuyLot(STATEMACHINE* machine) {
    if (!machine || MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = TURN_REQ_RETURN;
    const uint32_t x = SmGetArgWord(machine, 0), y = SmGetArgWord(machine, 1);
    const uint32_t price = SmGetArgWord(machine, 2);
    if (!ComputerBuysLot(m_Parameters, price, m_Cash, CoinFlip)) return 1;
    PlayVoice(GetCharacterId(), 0, LOT_BOUGHT_VOICE);
    PurchaseLot(this, x, y, price);
    WaitVoiceDone();
    return 1;
}

uint32_t PLAYER::ComputerOwnLot(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        s_ComputerOwnLot = {};
        s_ComputerOwnLot.leave = !(GetPermissions() & PERM_OWN_LOT);
        s_ComputerOwnLot.x = SmGetArgWord(machine, 0);
        s_ComputerOwnLot.y = SmGetArgWord(machine, 1);
        s_ComputerOwnLot.price = SmGetArgWord(machine, 2);
        return 1;
    // The building and selling states return 1 in word 0: the next update leaves.
    case SM_PHASE_RESUME: s_ComputerOwnLot.leave = SmGetArgWord(machine, 0); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (s_ComputerOwnLot.leave) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    const uint32_t level = LotLevelAt(s_ComputerOwnLot.x, s_ComputerOwnLot.y);
    const COMPUTEROWNLOT choice =
        ComputerOwnLotChoice(m_Parameters, level, LotBuildCost(s_ComputerOwnLot.price, level),
                             m_Cash, m_Deposit, CountLots(0) + CountLots(1));
    if (choice == OWNLOT_KEEP) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    // No question window stands over the lot: the shared states find none in word 0.
    SmSetArgPointer(machine, 0, nullptr);
    SmSetArgWord(machine, 0, 0);
    SmSetArgWord(machine, 1, s_ComputerOwnLot.x);
    SmSetArgWord(machine, 2, s_ComputerOwnLot.y);
    SmSetArgWord(machine, 3, s_ComputerOwnLot.price);
    machine->nextId = choice == OWNLOT_BUILD ? TURN_BUILD : TURN_SELL_LOT;
    machine->request = TURN_REQ_CHILD;
    return 1;
}
