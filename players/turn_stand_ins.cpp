// Stand-ins for the turn states until each is built: every one ends the turn at once. Each
// state's line goes when its real handler comes.
#include "engine/state_machine.h"
#include "players/player.h"

#define PLAYER_TURN_STAND_IN(name)                                                                 \
    uint32_t PLAYER::name(STATEMACHINE* machine) {                                                 \
        if (machine) machine->request = 0;                                                         \
        m_TurnOver = 1;                                                                            \
        return 1;                                                                                  \
    }
PLAYER_TURN_STAND_IN(HumanRoot)
PLAYER_TURN_STAND_IN(UseTool)
PLAYER_TURN_STAND_IN(SystemMenu)
PLAYER_TURN_STAND_IN(Status)
PLAYER_TURN_STAND_IN(Overview)
PLAYER_TURN_STAND_IN(Event)
PLAYER_TURN_STAND_IN(Arrive)
PLAYER_TURN_STAND_IN(BuyLot)
PLAYER_TURN_STAND_IN(OwnLot)
PLAYER_TURN_STAND_IN(Build)
PLAYER_TURN_STAND_IN(SellLot)
PLAYER_TURN_STAND_IN(PayRent)
PLAYER_TURN_STAND_IN(Facility)
PLAYER_TURN_STAND_IN(SpecialSquare)
PLAYER_TURN_STAND_IN(Bank)
PLAYER_TURN_STAND_IN(ToolShop)
PLAYER_TURN_STAND_IN(AimTrap)
PLAYER_TURN_STAND_IN(MiniGame)
PLAYER_TURN_STAND_IN(ComputerRoot)
PLAYER_TURN_STAND_IN(ComputerUseTool)
PLAYER_TURN_STAND_IN(ComputerBuyLot)
PLAYER_TURN_STAND_IN(ComputerOwnLot)
PLAYER_TURN_STAND_IN(ComputerBank)
PLAYER_TURN_STAND_IN(ComputerToolShop)
#undef PLAYER_TURN_STAND_IN
