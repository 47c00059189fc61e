// The special square under the figure where a walk ended: roll again, the two warps, the bonus,
// the fine, the fine and rent jackpots, the event square and the animation square; and the
// payout shown over the player's square.
#include <cstdio>

#include "board/board_map.h"
#include "board/float_label.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/whole_number.h"
#include "players/character_frames.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/square_animation.h"
#include "players/turn_states.h"

namespace {
enum : uint32_t {
    FINE_BASE = 75,
    FINE_SPREAD = 75,
    SITE1_FACTOR = 3,
    EMPTY_JACKPOT_LINE = 84,
    REACTION_GLAD = 2,
    REACTION_FINED = 4,
    REACTION_ROLL_AGAIN = 5,
    ACTION_DISMAY = 6,
    TOOL_ID_20 = 20,
    LABEL_RECEIVED = 0,
    LABEL_PAID = 1,
    COINS_IN = 48,
    COINS_OUT = 49,
    RENT_JACKPOT_ANIMATION = 50,
    RENT_JACKPOT_X = 280,
    RENT_JACKPOT_Y = 220,
    SCREEN_SPRITE_FLAGS = LAYER_VISIBLE | LAYER_SPRITE | LAYER_ADVANCE_BEFORE,
    OVER_EVERYTHING = 0x7FFFFFFF,
};

uint32_t s_SpecialHandled = 0;

// The amount as a label over the player's square; the board adopts it and deletes it at its end.
FLOATLABEL* MakeAmountLabel(PLAYER* player, float amount, int style) {
    char text[16];
    snprintf(text, sizeof text, "%d", TruncateToInt(amount));
    FLOATLABEL* label = new FLOATLABEL(g_FontsPack, text, g_Backdrop1, 0, style, 0);
    int32_t at[2], ox, oy;
    player->GetCell(at);
    g_Map->GetViewOrigin(&ox, &oy);
    label->Place((uint32_t)at[0], (uint32_t)at[1], 0, ox, oy);
    label->SetDrawOffset(40, -60);
    label->SetFacing(DIR_RIGHT);
    label->SetMode(ANIM_MODE_ONCE);
    g_Map->AdoptObject(label);
    g_Map->AddObject(label);
    return label;
}

void ResetActionBehindFollower(PLAYER* player) {
    if (player->GetWalker() && player->GetWalker()->GetFollower()) player->ResetAction();
}

// The label and the coins of a payout played once on the player's square.
void ShowPayout(PLAYER* player, float amount, uint32_t action, int style, uint32_t coins,
                bool overEverything) {
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(action);
    if (!g_Map) return;
    MakeAmountLabel(player, amount, style);
    MAPOBJ* animation = new MAPOBJ(g_AnimePack, g_Sprite1Pack, coins, g_Backdrop1, ANIM_FLAG_KEEP);
    int32_t at[2], ox, oy;
    player->GetCell(at);
    g_Map->GetViewOrigin(&ox, &oy);
    animation->Place((uint32_t)at[0], (uint32_t)at[1], 0, ox, oy);
    animation->SetMode(ANIM_MODE_ONCE);
    if (overEverything) animation->SetDepthKey(OVER_EVERYTHING);
    g_Map->AdoptObject(animation);
    g_Map->AddObject(animation);
    g_Map->AddBusy(2);
    player->WaitBoardIdle();
    ResetActionBehindFollower(player);
}

float Site1Factor(const PLAYER* player) {
    return (player->GetFlags() & PF_IN_SITE1) ? (float)SITE1_FACTOR : 1.0f;
}

void TakeBonus(PLAYER* player) {
    float amount = (float)g_Bonus;
    g_Bonus += BONUS_STEP;
    if (g_Bonus > BONUS_TOP) g_Bonus = BONUS_STEP;
    amount *= Site1Factor(player);
    player->AddCash(amount, MONEY_BONUS);
    player->UpdateCash();
    ShowPayout(player, amount, FRAME_ROW_CHEER, LABEL_RECEIVED, COINS_IN, false);
    player->Speak(REACTION_GLAD, 0);
}

void TakeFine(PLAYER* player) {
    if (player->GetPermissions() & STATUS_NO_FINE) {
        player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
        player->SetAction(player->HasToolEffect(TOOL_ID_20) ? (uint32_t)ACTION_DISMAY
                                                            : (uint32_t)FRAME_ROW_CHEER);
        player->TriggerEffect(STATUS_NO_FINE);
        player->Speak(REACTION_GLAD, 0);
        return;
    }
    const float fine = (float)(Random((int)FINE_SPREAD) + (int)FINE_BASE) * g_Inflation;
    player->AddCash(-fine, MONEY_FINE);
    AddFineTotal(fine, MONEY_FINE);
    player->UpdateCash();
    ShowPayout(player, fine, ACTION_DISMAY, LABEL_PAID, COINS_OUT, false);
    player->Speak(REACTION_FINED, 0);
}

void TakeFineJackpot(PLAYER* player) {
    if (g_TotalFine <= 0.0f) {
        player->ShowMessage(EMPTY_JACKPOT_LINE, nullptr, -1);
        return;
    }
    // The pool is emptied before the cash is cut back, so that the payout is one change of both.
    const float amount = g_TotalFine * Site1Factor(player);
    player->AddCash(amount, MONEY_JACKPOT);
    SetFineTotal(0.0f, MONEY_JACKPOT);
    player->UpdateCash();
    ShowPayout(player, amount, FRAME_ROW_CHEER, LABEL_RECEIVED, COINS_IN, true);
    player->Speak(REACTION_GLAD, 0);
}

// The big jackpot animation on the screen until its marker, then the amount on the square.
void ShowRentJackpot(PLAYER* player, float amount) {
    ANIMSEQ* show = new ANIMSEQ(g_AnimePack, g_Sprite1Pack, RENT_JACKPOT_ANIMATION, g_Backdrop1, 0);
    show->SetMode(ANIM_MODE_ONCE);
    show->SetPosition(RENT_JACKPOT_X, RENT_JACKPOT_Y);
    if (g_Screen) g_Screen->SetLayer(-1, show, SCREEN_SPRITE_FLAGS);
    WaitSquareMarker(show, 0);
    MakeAmountLabel(player, amount, LABEL_RECEIVED);
    g_Map->AddBusy(1);
    player->WaitBoardIdle();
    player->Speak(REACTION_GLAD, 0);
    ResetActionBehindFollower(player);
    if (g_Screen) g_Screen->RemoveObject(show);
    delete show;
}

void TakeRentJackpot(PLAYER* player) {
    if (g_PaidRentTotal <= 0.0f) return;
    const float amount = g_PaidRentTotal * Site1Factor(player);
    player->AddCash(amount, MONEY_JACKPOT);
    SetPaidRentTotal(0.0f, MONEY_JACKPOT);
    player->UpdateCash();
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(FRAME_ROW_CHEER);
    if (g_Map) ShowRentJackpot(player, amount);
}

// The animation of the first lot beside the player plays once.
void PlayLotBeside(PLAYER* player) {
    int32_t at[2];
    player->GetCell(at);
    uint32_t x = 0, y = 0;
    if (g_Map && g_Map->FindAdjacentLot((uint32_t)at[0], (uint32_t)at[1], &x, &y, 1))
        PlaySquareObject(player, x, y);
}
} // namespace

uint32_t PLAYER::SpecialSquare(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: s_SpecialHandled = 0; return 1;
    case SM_PHASE_RESUME: s_SpecialHandled = 1; return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (s_SpecialHandled) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    switch (SmGetArgWord(machine, 0)) {
    case SQUARE_ROLL_AGAIN:
        // The arrival that led here is given up: a fresh roll, walk and arrival follow.
        Speak(REACTION_ROLL_AGAIN, 0);
        TurnChangeTo(machine, TURN_ROLL);
        return 1;
    case SQUARE_WARP_RANDOM: WarpToRandomSquare(); break;
    case SQUARE_WARP_SITE3: SendToSite3(); break;
    case SQUARE_BONUS: TakeBonus(this); break;
    case SQUARE_FINE: TakeFine(this); break;
    case SQUARE_FINE_JACKPOT: TakeFineJackpot(this); break;
    case SQUARE_RENT_JACKPOT: TakeRentJackpot(this); break;
    case SQUARE_EVENT:
        if (GetPermissions() & ACTION_EVENTS_REACH) {
            machine->nextId = TURN_EVENT;
            machine->request = TURN_REQ_CHILD;
            return 1;
        }
        TriggerEffect(ACTION_EVENTS_REACH);
        break;
    case SQUARE_ANIMATION: PlayLotBeside(this); break;
    default: break;
    }
    machine->request = TURN_REQ_RETURN;
    return 1;
}
