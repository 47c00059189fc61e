// The vault's animation and the coins of a bank transfer, for both bank states.
#include "players/bank_visit.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/marker_wait.h"
#include "engine/sound_effect.h"
#include "players/lot_states.h"

namespace {
enum : uint32_t {
    BANK_SOUND = 11,
    STAGE_NONE = 0,
    STAGE_TAKING_OUT = 1, // the vault plays backward before the coins come out
    STAGE_PAID_IN = 2,    // the vault plays forward after the coins went in
    STAGE_DONE = 3,
};

struct BANKVISIT {
    MAPOBJ* vault; // the bank square's object, the board's; null for a bank without one
    uint32_t stage;
    MARKERWAIT wait; // for the vault's marker; one that never comes is taken as come
    MONEYREC money;  // the money after the transfer
    float change;    // cash after minus cash before
};
BANKVISIT s_Visit = {};

// The side of the first lot beside the player's square, where the coins fly to or from.
uint32_t BankSide(const PLAYER* player) {
    int32_t x, y;
    player->GetCurrentSquare(&x, &y);
    uint32_t lx, ly;
    if (!g_Map || x < 0 || y < 0 || !g_Map->FindAdjacentLot((uint32_t)x, (uint32_t)y, &lx, &ly, 1))
        return DIR_NONE;
    return LotSide(player, lx, ly);
}

// The vault starts a run: a marker left over from an earlier run must not end this one.
void StartVault(uint32_t forward) {
    s_Visit.wait.Restart();
    if (!s_Visit.vault) return;
    s_Visit.vault->TakeMarker();
    if (forward)
        s_Visit.vault->ResetFrame(0);
    else
        s_Visit.vault->SetDirection(0);
}

// Whether the vault has raised the marker (any marker for 0), or the wait has run out.
bool VaultReached(uint32_t marker) {
    if (!s_Visit.vault) return true;
    if (!s_Visit.wait.Over(s_Visit.vault, marker)) return false;
    if (s_Visit.wait.GaveUp())
        fprintf(stderr, "The bank's animation raised no marker in %u frames\n",
                (unsigned)MARKER_WAIT_FRAMES);
    return true;
}

// The coins fly out of the bank and the cash and deposit change together.
void TakeOut(PLAYER* player) {
    PlaySoundEffect(BANK_SOUND);
    player->ShowMoneyChange(0, s_Visit.change, BankSide(player), 1);
    player->SetMoney(&s_Visit.money, MONEY_TRANSFER);
    player->UpdateCash();
}

// The coins fly into the bank, the money changes, and the vault plays forward over it.
void PayIn(PLAYER* player) {
    PlaySoundEffect(BANK_SOUND);
    player->ShowMoneyChange(1, s_Visit.change, BankSide(player), 1);
    player->SetMoney(&s_Visit.money, MONEY_TRANSFER);
    StartVault(1);
    player->UpdateCash();
}
} // namespace

void BankVisitBegin(MAPOBJ* vault) {
    s_Visit = {};
    s_Visit.vault = vault;
}

bool BankVisitStart(PLAYER* player, const MONEYREC& money) {
    MONEYREC before;
    player->GetMoney(&before);
    s_Visit.money = money;
    s_Visit.change = money.cash - before.cash;
    // Amounts are shown as whole numbers: a change below one shows nothing and plays nothing.
    if ((int32_t)money.cash == (int32_t)before.cash) return true;
    if (!s_Visit.vault) {
        int32_t x, y;
        player->GetCurrentSquare(&x, &y);
        fprintf(stderr, "The bank beside %d %d has no animation; the money moves without it\n", x,
                y);
    }
    if (money.cash > before.cash) {
        StartVault(0);
        s_Visit.stage = STAGE_TAKING_OUT;
        if (s_Visit.vault) return false;
        TakeOut(player);
        s_Visit.stage = STAGE_DONE;
        return true;
    }
    PayIn(player);
    s_Visit.stage = STAGE_PAID_IN;
    return !s_Visit.vault;
}

bool BankVisitStep(PLAYER* player) {
    switch (s_Visit.stage) {
    case STAGE_TAKING_OUT:
        if (!VaultReached(0)) return false;
        if (s_Visit.vault) {
            s_Visit.vault->SetDirection(1);
            s_Visit.vault->ResetFrame(1);
        }
        TakeOut(player);
        s_Visit.stage = STAGE_DONE;
        return true;
    case STAGE_PAID_IN: return VaultReached(ANIM_MARKER_END);
    default: return true;
    }
}

void BankVisitEnd() {
    if (s_Visit.vault && s_Visit.stage == STAGE_TAKING_OUT) {
        s_Visit.vault->SetDirection(1);
        s_Visit.vault->ResetFrame(1);
    }
    s_Visit = {};
}
