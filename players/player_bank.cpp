// The human player's bank visit: the transfer screen over the bank's music, then the vault's
// animation and the coins that carry the money between the player and the bank.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "players/lot_states.h"
#include "players/player.h"
#include "players/roll_walk_state.h"
#include "players/transfer_screen.h"
#include "players/turn_states.h"
#include "players/visit_music.h"

namespace {
enum : uint32_t {
    BANK_SOUND = 11,
    BANK_MARKER_FRAMES = 450, // a marker that never comes is taken as come after this many frames
    STAGE_SCREEN = 0,
    STAGE_TAKING_OUT = 1, // the vault plays backward before the coins come out
    STAGE_PAID_IN = 2,    // the vault plays forward after the coins went in
    STAGE_DONE = 3,
    NO_SIDE = 4,
};

struct BANKVISIT {
    TRANSFERSCREEN* screen;
    MAPOBJ* vault; // the bank square's object, the board's; null for a bank without one
    uint32_t stage;
    uint32_t waited; // frames of the current wait for a marker
    MONEYREC money;  // the money after the transfer
    float change;    // cash after minus cash before
};
BANKVISIT s_Bank = {};

void DropScreen() {
    if (!s_Bank.screen) return;
    s_Bank.screen->Close();
    delete s_Bank.screen;
    s_Bank.screen = nullptr;
}

// The side of the first lot beside the player's square, where the coins fly to or from.
uint32_t BankSide(const PLAYER* player) {
    int32_t x, y;
    player->GetCurrentSquare(&x, &y);
    uint32_t lx, ly;
    if (!g_Map || x < 0 || y < 0 || !g_Map->FindAdjacentLot((uint32_t)x, (uint32_t)y, &lx, &ly, 1))
        return NO_SIDE;
    return LotSide(player, lx, ly);
}

// The vault starts a run: a marker left over from an earlier run must not end this one.
void StartVault(uint32_t forward) {
    s_Bank.waited = 0;
    if (!s_Bank.vault) return;
    s_Bank.vault->TakeMarker();
    if (forward)
        s_Bank.vault->ResetFrame(0);
    else
        s_Bank.vault->SetDirection(0);
}

// Whether the vault has raised the marker (any marker for 0), or the wait has run out.
bool VaultReached(uint32_t marker) {
    if (!s_Bank.vault) return true;
    if (s_Bank.vault->HasMarker()) {
        uint32_t taken = s_Bank.vault->TakeMarker();
        if (!marker || taken == marker) return true;
    }
    if (++s_Bank.waited < BANK_MARKER_FRAMES) return false;
    fprintf(stderr, "The bank's animation raised no marker in %u frames\n",
            (unsigned)BANK_MARKER_FRAMES);
    return true;
}

// The coins fly out of the bank and the cash and deposit change together.
void TakeOut(PLAYER* player) {
    PlaySoundEffect(BANK_SOUND);
    player->ShowMoneyChange(0, s_Bank.change, BankSide(player), 1);
    player->SetMoney(&s_Bank.money, MONEY_TRANSFER);
    player->UpdateCash();
}

// The coins fly into the bank, the money changes, and the vault plays forward over it.
void PayIn(PLAYER* player) {
    PlaySoundEffect(BANK_SOUND);
    player->ShowMoneyChange(1, s_Bank.change, BankSide(player), 1);
    player->SetMoney(&s_Bank.money, MONEY_TRANSFER);
    StartVault(1);
    player->UpdateCash();
}

// The screen has left: the transfer it accepted is carried out; true when the state is done.
bool Transfer(PLAYER* player) {
    PlayBoardMusic();
    MONEYREC before;
    player->GetMoney(&before);
    s_Bank.money = s_Bank.screen->GetMoneyRecord();
    s_Bank.change = s_Bank.money.cash - before.cash;
    // Amounts are shown as whole numbers: a change below one shows nothing and plays nothing.
    if ((int32_t)s_Bank.money.cash == (int32_t)before.cash) return true;
    if (!s_Bank.vault) {
        int32_t x, y;
        player->GetCurrentSquare(&x, &y);
        fprintf(stderr, "The bank beside %d %d has no animation; the money moves without it\n", x,
                y);
    }
    if (s_Bank.money.cash > before.cash) {
        StartVault(0);
        s_Bank.stage = STAGE_TAKING_OUT;
        if (s_Bank.vault) return false;
        TakeOut(player);
        return true;
    }
    PayIn(player);
    s_Bank.stage = STAGE_PAID_IN;
    return !s_Bank.vault;
}

// A visit left half way puts the vault back to rest, forward on its last frame.
void RestVault() {
    if (s_Bank.vault && s_Bank.stage == STAGE_TAKING_OUT) {
        s_Bank.vault->SetDirection(1);
        s_Bank.vault->ResetFrame(1);
    }
}
} // namespace

uint32_t PLAYER::Bank(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (TurnPhase(machine)) {
    case SM_PHASE_ENTER:
        PlayVisitMusic(MUSIC_BANK);
        DropScreen();
        s_Bank = {};
        s_Bank.screen = new TRANSFERSCREEN(SmGetArgWord(machine, 0) == BANK_LANDING_CODE ? 1 : 0);
        s_Bank.vault = static_cast<MAPOBJ*>(SmGetArgPointer(machine, 1));
        s_Bank.screen->Open(this);
        return 1;
    case SM_PHASE_EXIT:
        RestVault();
        DropScreen();
        s_Bank.vault = nullptr;
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    bool done = false;
    switch (s_Bank.stage) {
    case STAGE_SCREEN: done = !s_Bank.screen || (s_Bank.screen->Run() && Transfer(this)); break;
    case STAGE_TAKING_OUT:
        if (!VaultReached(0)) break;
        if (s_Bank.vault) {
            s_Bank.vault->SetDirection(1);
            s_Bank.vault->ResetFrame(1);
        }
        TakeOut(this);
        s_Bank.stage = STAGE_DONE;
        done = true;
        break;
    case STAGE_PAID_IN: done = VaultReached(ANIM_MARKER_END); break;
    default: done = true; break;
    }
    // Word 0 stays as the walk or the facility set it: the walk goes on after the bank.
    if (done) machine->request = TURN_REQ_RETURN;
    return 1;
}
