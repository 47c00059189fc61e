// The rent a player pays on landing beside another player's lot: who is paid, how much, the
// effects that double or reverse it, and the show of it.
#include "board/board_map.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "players/character_frames.h"
#include "players/game_settings.h"
#include "players/lot_states.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "rules/tool_obj.h"

namespace {
enum : int32_t {
    TOOL_RENT_DIVERTED = 15, // the rent its holder pays goes to the tool's user
    TOOL_RENT_REFUSED = 25,  // why an owner collects no rent
    TOOL_RENT_STRIKE = 8,    // strikes back at the owner when its holder pays
};
// The payer's grudge per lot of the chain.
enum : int32_t { RENT_GRUDGE_PARAMETER = 113 };
enum : uint32_t {
    RENT_SOUND = 74,
    ACTION_NO_RENT = 5,
    LINE_NO_RENT = 79,
    LINE_REVERSED = 65,
    LINE_OWNER_DISABLED = 76,
    LINE_OWNER_REFUSED = 71,
    LINE_OWNER_NO_RENT = 11,
};

float Magnitude(float v) {
    return v < 0 ? -v : v;
}
} // namespace

// A thief who has left the game takes nothing: the rent stays the owner's.
PLAYER* PLAYER::GetRentThief() const {
    TOOLOBJ* diverted = GetToolEffect(TOOL_RENT_DIVERTED);
    PLAYER* thief = diverted ? diverted->GetUser() : nullptr;
    return thief && thief->IsInGame() ? thief : nullptr;
}

uint32_t PLAYER::PayRent(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = TURN_REQ_RETURN;
    const uint32_t x = SmGetArgWord(machine, 0), y = SmGetArgWord(machine, 1);
    const LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    PLAYER* owner = lot ? lot->owner : nullptr;
    const uint32_t word = GetPermissions();
    if (!(word & PERM_PAY_RENT)) {
        TriggerEffect(PERM_PAY_RENT);
        return 1;
    }
    if (!owner) return 1;
    if (!(owner->GetPermissions() & PERM_COLLECT_RENT)) {
        const uint32_t saved = m_Flags;
        ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
        SetAction(ACTION_NO_RENT);
        ShowMessage(LINE_NO_RENT, nullptr, -1);
        ResetAction();
        SetFlags(saved);
        ShowEffectIcons(0);
        owner->RefreshStatus();
        owner->ShowEffectIcons(1);
        owner->RefreshSprite();
        const uint32_t line = owner->IsDisabled()                       ? LINE_OWNER_DISABLED
                              : owner->HasToolEffect(TOOL_RENT_REFUSED) ? LINE_OWNER_REFUSED
                                                                        : LINE_OWNER_NO_RENT;
        owner->ShowMessage(line, nullptr, -1);
        owner->ShowEffectIcons(0);
        RefreshStatus();
        ShowEffectIcons(1);
        RefreshSprite();
        return 1;
    }
    PLAYER* thief = GetRentThief();
    PLAYER* payee = thief ? thief : owner;
    // On its own lot, with the thief gone, the player would pay itself: nothing happens.
    if (payee == this) return 1;
    uint32_t chain = 0;
    float rent = ComputeRent(x, y, &chain);
    AddRentGrudge(owner, chain);
    if (word & STATUS_PAYS_DOUBLE_RENT) {
        rent *= 2;
        TriggerEffect(STATUS_PAYS_DOUBLE_RENT);
    }
    if (payee->GetPermissions() & STATUS_GETS_DOUBLE_RENT) rent *= 2;
    if (word & STATUS_RENT_REVERSED) {
        rent = -rent;
        TriggerEffect(STATUS_RENT_REVERSED);
        ShowMessage(LINE_REVERSED, nullptr, -1);
    }
    AddPaidRentTotal(Magnitude(rent), MONEY_RENT);
    AddCash(-rent, MONEY_RENT);
    payee->AddCash(rent, MONEY_RENT);
    // It is the payer's turn: only the payer's display changes; the payee's cash and debt are
    // shown when its own turn comes.
    UpdateCash();
    ShowRentChain(x, y);
    const uint32_t side = LotSide(this, x, y), variant = lot->level / 2;
    if (rent > 0) {
        PlaySoundEffect(RENT_SOUND);
        ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
        SetAction(FRAME_ROW_PAYS);
        ShowMoneyChange(1, -rent, side, variant);
        Speak(3, -1);
    } else {
        ShowMoneyChange(0, -rent, side, variant);
    }
    TOOLOBJ* strike = GetToolEffect(TOOL_RENT_STRIKE);
    if (!(word & STATUS_RENT_REVERSED) && strike) {
        strike->OnHit();
        strike->Start(TOOL_MODE_COUNTERED);
        strike->RunModal();
        if (strike->GetUses() == 0) {
            m_ToolEffects.Remove(strike);
            strike->Start(TOOL_MODE_END);
            strike->RunModal();
            strike->DeletingDtor(1);
        }
    }
    return 1;
}

void PLAYER::AddRentGrudge(PLAYER* owner, uint32_t lots) {
    if (!owner || owner == this) return;
    AddAttitude(owner->GetCharacterId(), (int64_t)m_Parameters[RENT_GRUDGE_PARAMETER] * lots);
}
