// The road toll: money changes hands when a walking figure, or a companion walking with it,
// meets another player on a square and one of the two carries the toll mark.
#include "board/board_map.h"
#include "board/map_walker.h"
#include "players/character_frames.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
enum : uint32_t {
    ACTION_RECEIVES = 5,
    REACTION_PAID = 3,
    REACTION_RECEIVED = 15,
};
const float kToll = 20.0f;
} // namespace

void PLAYER::PayToll(PLAYER* payer, PLAYER* receiver) {
    const float amount = kToll * g_Inflation;
    payer->ClearFlags(PF_AUTO_IDLE);
    const uint32_t previous = payer->SetAction(FRAME_ROW_PAYS);
    ShowMoneyChange(1, -amount, DIR_NONE, 0);
    receiver->ClearFlags(PF_AUTO_IDLE);
    receiver->SetAction(ACTION_RECEIVES);
    payer->SetFrontmost(0);
    receiver->SetFrontmost(1);
    if (g_Map) g_Map->SortObjects();
    ShowMoneyChange(0, amount, DIR_NONE, 0);
    payer->AddCash(-amount, MONEY_TOLL);
    receiver->AddCash(amount, MONEY_TOLL);
    UpdateCash();
    payer->Speak(REACTION_PAID, 0);
    receiver->Speak(REACTION_RECEIVED, 0);
    payer->SetFlags(PF_AUTO_IDLE);
    receiver->SetFlags(PF_AUTO_IDLE);
    payer->SetAction(previous);
    // The walking figure is in front again.
    (payer == this ? receiver : payer)->SetFrontmost(0);
    SetFrontmost(1);
    if (g_Map) g_Map->SortObjects();
}

void PLAYER::CollectTolls(const float at[2], const SQUARESLOTS* slots) {
    if (!slots) return;
    const uint32_t word = GetPermissions();
    const bool locked = (m_Flags & PF_ACTION_LOCKED) != 0;
    if (locked || (word & STATUS_PASS_THROUGH)) return;
    const bool collects = (word & PERM_MARK_ROAD_TOLL) != 0;
    // The payments run frames of their own: the square's players are read first.
    PLAYER* others[SEAT_COUNT];
    for (int i = 0; i < SEAT_COUNT; ++i)
        others[i] = slots->players[i];
    bool stopped = false;
    for (PLAYER* other : others) {
        if (!other || other == this) continue;
        const uint32_t theirs = other->GetPermissions();
        if ((theirs & STATUS_PASS_THROUGH) || (!collects && !(theirs & PERM_MARK_ROAD_TOLL)))
            continue;
        if (!stopped) {
            StopFigure();
            SetCurrentSquare((int32_t)at[0], (int32_t)at[1]);
            stopped = true;
        }
        if (collects)
            PayToll(other, this);
        else
            PayToll(this, other);
    }
    if (stopped) WalkOn(true);
}
