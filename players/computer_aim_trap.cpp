// The computer player's aim of the trap structure on its own lot: its profile's target mode
// picks the victim from the wealth or the hate order at once, then the trap is set off as in the
// human's aim.
#include "engine/state_machine.h"
#include "players/computer_decision.h"
#include "players/computer_decisions.h"
#include "players/player.h"
#include "players/trap_aim.h"
#include "players/turn_states.h"
#include "rules/tool_obj.h"

namespace {
// A candidate is taken when the trap can reach it, or, while it holds a redirect linked to a
// player still in the game, the player the redirect would pass the trap on to. The candidates'
// effects are only read; each candidate looked at becomes the computer's target, as the turn's
// own candidates do.
bool TrapReaches(uint32_t seat, void* aiming) {
    PLAYER* self = static_cast<PLAYER*>(aiming);
    g_ComputerTarget = (int32_t)seat;
    PLAYER* candidate = seat < SEAT_COUNT ? g_Players[seat] : nullptr;
    if (!candidate) return false;
    TOOLOBJ* redirect = candidate->GetToolEffect(TOOL_REDIRECT);
    PLAYER* linked = redirect ? redirect->GetTarget() : nullptr;
    // A redirect linked to a player who has left passes nothing on, as the set-off finds.
    if (linked && linked->IsInGame()) return self->CanTarget(linked) != 0;
    return self->CanTarget(candidate) != 0;
}
} // namespace

uint32_t PLAYER::ComputerAimTrap(STATEMACHINE* machine) {
    if (!machine || MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = TURN_REQ_RETURN;
    float money[SEAT_COUNT];
    bool inGame[SEAT_COUNT];
    uint32_t character[SEAT_COUNT];
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        const PLAYER* p = g_Players[s];
        inGame[s] = p && p->IsInGame();
        MONEYREC m = {};
        if (inGame[s]) p->GetMoney(&m);
        money[s] = inGame[s] ? m.cash + m.deposit : 0.0f;
        character[s] = p ? p->GetCharacterId() : PLAYER_ATTITUDES;
    }
    uint32_t rank[SEAT_COUNT], hate[SEAT_COUNT];
    ComputerWealthOrder(money, inGame, rank);
    ComputerHateOrder(m_Attitudes, PLAYER_ATTITUDES, character, inGame, hate);
    const int32_t seat =
        ComputerTrapTarget(m_Parameters[CP_TRAP_MODE], rank, hate, m_Seat, TrapReaches, this);
    if (seat < 0) return 1;
    SetOffTrap(SmGetArgWord(machine, 0), SmGetArgWord(machine, 1),
               TrapRedirected(this, g_Players[seat]));
    return 1;
}
