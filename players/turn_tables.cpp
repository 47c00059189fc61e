// The two turn tables: each state's id and parent, and the small handler that hands the machine
// to the bound player's operation for that state (through the player's virtual table for the
// virtual ones, so a character's own root is reached).
#include "players/player.h"
#include "players/turn_states.h"

namespace {
typedef uint32_t (PLAYER::*TURNOP)(STATEMACHINE*);

// One handler per operation: the machine's user data is the player whose turn runs. Every
// update starts with a clean request word, so that an old request never fires again.
template <TURNOP OP>
uint32_t Handler(STATEMACHINE*, STATEMACHINE* machine) {
    PLAYER* player = (PLAYER*)machine->userData;
    if (MachinePhase(machine) == SM_PHASE_UPDATE) machine->request = 0;
    return player ? (player->*OP)(machine) : 0;
}

struct TURNSTATE {
    uint32_t id, parent;
    STATEHANDLER human, computer;
};

#define SAME(op) &Handler<&PLAYER::op>, &Handler<&PLAYER::op>
#define EACH(human, computer) &Handler<&PLAYER::human>, &Handler<&PLAYER::computer>
const TURNSTATE kTurnStates[TURN_STATE_COUNT] = {
    {TURN_ROOT, 0, EACH(HumanRoot, ComputerRoot)},
    {TURN_ROLL, 0, SAME(Roll)},
    {TURN_USE_TOOL, 0, EACH(UseTool, ComputerUseTool)},
    {TURN_SYSTEM_MENU, 0, SAME(SystemMenu)},
    {TURN_STATUS, 0, SAME(Status)},
    {TURN_OVERVIEW, 0, SAME(Overview)},
    {TURN_WALK, TURN_ROLL, SAME(Walk)},
    {TURN_EVENT, TURN_WALK, SAME(Event)},
    {TURN_ARRIVE, TURN_WALK, SAME(Arrive)},
    {TURN_BUY_LOT, TURN_ARRIVE, EACH(BuyLot, ComputerBuyLot)},
    {TURN_OWN_LOT, TURN_ARRIVE, EACH(OwnLot, ComputerOwnLot)},
    {TURN_BUILD, TURN_OWN_LOT, SAME(Build)},
    {TURN_SELL_LOT, TURN_OWN_LOT, SAME(SellLot)},
    {TURN_PAY_RENT, TURN_ARRIVE, SAME(PayRent)},
    {TURN_FACILITY, TURN_ARRIVE, SAME(Facility)},
    {TURN_SPECIAL_SQUARE, TURN_ARRIVE, SAME(SpecialSquare)},
    {TURN_BANK, TURN_WALK, EACH(Bank, ComputerBank)},
    {TURN_TOOL_SHOP, TURN_FACILITY, EACH(ToolShop, ComputerToolShop)},
    {TURN_AIM_TRAP, TURN_FACILITY, EACH(AimTrap, ComputerAimTrap)},
    {TURN_MINI_GAME, TURN_FACILITY, SAME(MiniGame)},
    {TURN_TOOL_DONE, TURN_USE_TOOL, EACH(ToolDone, ComputerToolDone)},
    {TURN_ENTER_SITE1, TURN_ARRIVE, SAME(EnterSite1)},
    {TURN_LEAVE_SITE1, TURN_ARRIVE, SAME(LeaveSite1)},
};
#undef SAME
#undef EACH
} // namespace

void AddTurnStates(STATEMACHINE* machine, uint32_t computer) {
    if (!machine) return;
    // A table of 30 slots holds 29 states: the 23 always fit.
    for (const TURNSTATE& s : kTurnStates)
        machine->AddState(computer ? s.computer : s.human, s.id, s.parent);
}
