// The facility beside the figure where a walk ended: the mini-game square, the tool shop and
// the bank hand over to their own states, an animation square plays its animation.
#include <cstdio>

#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/square_animation.h"
#include "players/turn_states.h"

namespace {
enum : uint32_t { BANK_CLOSED_LINE = 63 };

// Set once the facility has acted (or its child has returned): the next update returns.
uint32_t s_FacilityHandled = 0;

// The state the facility hands over to, or 0 when it acts here (or not at all).
uint32_t FacilityChild(PLAYER* player, STATEMACHINE* machine, uint32_t x, uint32_t y) {
    const MAPCELL* cell = g_Map ? g_Map->GetCell(x, y, 0) : nullptr;
    if (!cell) return 0;
    const uint32_t permissions = player->GetPermissions();
    switch (cell->squareKind) {
    case SQUARE_MINIGAME:
        if (permissions & PERM_MINI_GAME) return TURN_MINI_GAME;
        player->TriggerEffect(PERM_MINI_GAME);
        return 0;
    case SQUARE_TOOLSHOP:
        if (permissions & PERM_TOOL_SHOP) return TURN_TOOL_SHOP;
        player->TriggerEffect(PERM_TOOL_SHOP);
        return 0;
    case SQUARE_BANK: {
        if (g_BankClosedDays != 0 || g_Weekday == 0) {
            player->ShowMessage(BANK_CLOSED_LINE, nullptr, -1);
            return 0;
        }
        const LOTSTATE* lot = g_Map->GetLot(x, y);
        SmSetArgWord(machine, 0, BANK_LANDING_CODE);
        SmSetArgPointer(machine, 1, lot ? lot->squareObject : nullptr);
        return TURN_BANK;
    }
    case SQUARE_ANIMATION: PlaySquareObject(player, x, y); return 0;
    default: return 0;
    }
}
} // namespace

uint32_t PLAYER::Facility(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: s_FacilityHandled = 0; return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1; // the exit before a child and the resume after it keep the flag
    }
    if (s_FacilityHandled) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    s_FacilityHandled = 1;
    // The child is started as the next state, not over this one: this state exits, and
    // is resumed when the child returns.
    const uint32_t child =
        FacilityChild(this, machine, SmGetArgWord(machine, 0), SmGetArgWord(machine, 1));
    if (child) {
        TurnChangeTo(machine, child);
        return 1;
    }
    machine->request = TURN_REQ_RETURN;
    return 1;
}
