// The human's buying and own-lot questions, and building and selling on a lot, both tables.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/building_codes.h"
#include "players/lot_animation.h"
#include "players/lot_states.h"
#include "players/player.h"
#include "players/turn_states.h"

namespace {
enum : uint32_t {
    LOT_SOUND = 11,
    NO_SOUND = 82,
    LOT_TEXTS_BANK = 3, // the character's own texts are bank 3 + its id
    SELL_ONLY_TEXT = 53,
    MARKER_PUT = LOT_MARKER_PUT,
    MARKER_END = LOT_MARKER_END,
    TOWER_ANIMATION = 16,
    TEAR_DOWN_ANIMATION = 17,
    CLICK_CHOSEN = 4,
};
const int32_t kOffScreen[2] = {640, 480};

// The order of the items is their meaning: BuyLot takes item 0 as the purchase and anything else
// as a refusal.
const BUTTONITEM kBuyItems[2] = {SquareButtonItem(83, 83, 59, 265, 266),
                                 SquareButtonItem(227, 83, 59, 274, 275)};
const FOCUSANIM kBuyAnims[2] = {{266, 273, 266, 3, 3}, {275, 282, 275, 3, 3}};
// OwnLot reads these by position: 0 builds, 1 sells, 2 leaves the lot as it is.
const BUTTONITEM kOwnItems[3] = {SquareButtonItem(60, 72, 78, 235, 236),
                                 SquareButtonItem(151, 69, 78, 245, 246),
                                 SquareButtonItem(242, 83, 59, 274, 275)};
const FOCUSANIM kOwnAnims[3] = {
    {236, 244, 236, 3, 3}, {246, 264, 246, 3, 3}, {275, 282, 275, 3, 3}};
// With no build item the positions shift: 0 sells and 1 leaves, which is why OwnLot picks the
// index of its sell item by window.
const BUTTONITEM kSellItems[2] = {SquareButtonItem(83, 69, 59, 245, 246),
                                  SquareButtonItem(227, 83, 59, 274, 275)};
const FOCUSANIM kSellAnims[2] = {{246, 264, 246, 3, 3}, {275, 282, 275, 3, 3}};

// The working values of the lot states; one turn runs at a time.
struct BUYWORK {
    MSGWINDOW* window;
};
struct OWNLOTWORK {
    uint32_t x, y, price;
    // `done` makes the next update return without polling; it is set when the player lacks the
    // permission, or from the word a child hands back.
    uint32_t sellOnly, done, choice;
    // Lent to Build or SellLot through argument word 0 while the child runs; it still belongs to
    // the own-lot state.
    MSGWINDOW* window;
};
struct LOTCHANGEWORK {
    MSGWINDOW* window;
    // `amount` arrives as the land price and is replaced on entry by the building cost or the sale
    // price.
    uint32_t x, y, amount;
};
BUYWORK s_Buy;
OWNLOTWORK s_OwnLot;
LOTCHANGEWORK s_Change;

// Takes the pointer by reference and clears it, so a second call for the same variable does
// nothing.
void DeleteWindow(MSGWINDOW*& window) {
    if (window) window->DeletingDtor(1);
    window = nullptr;
}

// The window is only moved out of sight, so the board shows during the animation; the exit phase
// still has an object to delete.
void TakeOffScreen(MSGWINDOW* window) {
    if (!window) return;
    window->Show(kOffScreen[0], kOffScreen[1], -1);
    window->HideTip();
}

// Polls the window once; the item activated, or -1.
int32_t RunWindow(MSGWINDOW* window) {
    if (!window) return -1;
    if (g_FullRedraw) window->Redraw();
    BUTTONPOLL poll{};
    // Any other click code counts as no answer yet, and the caller polls again on its next update.
    if (window->Run(&poll) != -1 && poll.clickCode == CLICK_CHOSEN) return poll.button;
    return -1;
}

// The word order must match what OwnLot writes before it starts a child: window, x, y, land price.
void ReadLotWords(STATEMACHINE* machine, LOTCHANGEWORK* work) {
    work->window = (MSGWINDOW*)SmGetArgPointer(machine, 0);
    work->x = SmGetArgWord(machine, 1);
    work->y = SmGetArgWord(machine, 2);
    work->amount = SmGetArgWord(machine, 3);
}

uint32_t LotLevel(uint32_t x, uint32_t y) {
    const LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    return lot ? lot->level : 0;
}
// The phases of building and selling around their update: the entry takes the words and the
// amount (from the land price and the lot's level), the exit deletes the window only when the
// whole machine stops (else the own-lot state deletes it). True for the update.
bool LotChangeUpdate(STATEMACHINE* machine, uint32_t (*amount)(uint32_t, uint32_t)) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        ReadLotWords(machine, &s_Change);
        // Worked out before the update runs, so the amount rests on the level the lot had before
        // Build raises it.
        s_Change.amount = amount(s_Change.amount, LotLevel(s_Change.x, s_Change.y));
        return false;
    case SM_PHASE_EXIT:
        if (machine->request & SM_REQ_STOP) {
            // Both work records can hold the same window; clearing the own-lot copy first keeps
            // that state's exit from deleting it again.
            if (s_Change.window == s_OwnLot.window) s_OwnLot.window = nullptr;
            DeleteWindow(s_Change.window);
        }
        return false;
    case SM_PHASE_UPDATE: return true;
    default: return false;
    }
}
} // namespace

// The price is taken without comparing it to the player's cash, so the caller must have settled
// that. Ownership is recorded twice, in the player's list of lots and in the map's lot state, and
// the two must agree.
void PurchaseLot(PLAYER* player, uint32_t x, uint32_t y, uint32_t price) {
    const uint32_t seat = player->GetIndex();
    player->AddCash(-(float)price, MONEY_BUY);
    player->UpdateCash();
    // Each seat has a run of four animations starting with its sign: seat 2 uses 8 for the sign
    // and 9 for a level 1 house.
    MAPOBJ* sign = StartLotAnimation(4 * seat, x, y, false, false);
    PlaySoundEffect(LOT_SOUND);
    player->ShowMoneyChange(1, -(float)price, LotSide(player, x, y), 0);
    MARKERWAIT wait;
    NextLotMarker(sign, false, &wait);
    EndLotAnimation(sign, false);
    SetBuildingCode((int32_t)BuildingPictureCode(seat, player->GetCharacterId(), 0, 0, 0), x, y);
    player->AddOwnedLot(x, y, 0, 0, 0);
    if (LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr) *lot = {player, 0, 0, nullptr};
}

// Argument words 0 and 1 are the square and word 2 the price. The whole purchase, animation
// included, runs inside the update that receives the answer.
uint32_t PLAYER::BuyLot(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        char* text = PriceText(4, SmGetArgWord(machine, 2), 5);
        s_Buy.window = OpenLotWindow(this, 2, kBuyItems, kBuyAnims, 0, text);
        MemFree(text);
        PlayVoice(GetCharacterId(), 0, 44 + (uint32_t)Random(3));
        return 1;
    }
    case SM_PHASE_EXIT: DeleteWindow(s_Buy.window); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    // With no request the state stays current, so the question remains open until an item is
    // chosen.
    machine->request = 0;
    int32_t chosen = RunWindow(s_Buy.window);
    if (chosen < 0) return 1;
    machine->request = TURN_REQ_RETURN;
    if (chosen != 0) {
        PlaySoundEffect(NO_SOUND);
        PlayVoice(GetCharacterId(), 0, 48);
        return 1;
    }
    PlayVoice(GetCharacterId(), 0, LOT_BOUGHT_VOICE);
    TakeOffScreen(s_Buy.window);
    PurchaseLot(this, SmGetArgWord(machine, 0), SmGetArgWord(machine, 1), SmGetArgWord(machine, 2));
    return 1;
}

uint32_t PLAYER::OwnLot(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        // Clears `done` and `sellOnly` from the previous visit, which would otherwise end or
        // misread this one.
        s_OwnLot = {};
        if (!(GetPermissions() & PERM_OWN_LOT)) {
            s_OwnLot.done = 1;
            return 1;
        }
        s_OwnLot.x = SmGetArgWord(machine, 0);
        s_OwnLot.y = SmGetArgWord(machine, 1);
        s_OwnLot.price = SmGetArgWord(machine, 2);
        const uint32_t level = LotLevel(s_OwnLot.x, s_OwnLot.y);
        const uint32_t cost = LotBuildCost(s_OwnLot.price, level);
        // The comparison is strict: with cash 500 and a cost of 500 the player gets the sell-only
        // window, so building never takes the last of the cash.
        if (level >= LOT_TOP_LEVEL || !((float)cost < m_Cash)) {
            s_OwnLot.sellOnly = 1;
            char* text =
                CopyBankText(g_StringBanks[LOT_TEXTS_BANK + GetCharacterId()], (int)SELL_ONLY_TEXT);
            s_OwnLot.window = OpenLotWindow(this, 2, kSellItems, kSellAnims, 1, text);
            MemFree(text);
            PlayVoice(GetCharacterId(), 0, 53);
        } else {
            char* text = PriceText(6, cost, 7);
            s_OwnLot.window = OpenLotWindow(this, 3, kOwnItems, kOwnAnims, 0, text);
            MemFree(text);
            PlayVoice(GetCharacterId(), 0, 49 + (uint32_t)Random(2));
        }
        return 1;
    }
    // Build and SellLot both leave 1 in word 0, so the visit ends after one change instead of
    // asking again.
    case SM_PHASE_RESUME: s_OwnLot.done = SmGetArgWord(machine, 0); return 1;
    case SM_PHASE_EXIT: DeleteWindow(s_OwnLot.window); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (s_OwnLot.window && g_FullRedraw) s_OwnLot.window->Redraw();
    // Tested before the poll, because by now the window may be off the screen or may never have
    // been opened.
    if (s_OwnLot.done) {
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    BUTTONPOLL poll{};
    if (!s_OwnLot.window || s_OwnLot.window->Run(&poll) == -1 || poll.clickCode != CLICK_CHOSEN)
        return 1;
    s_OwnLot.choice = (uint32_t)poll.button;
    // This overwrites the words that held x, y and price, which is why the entry phase copied
    // them.
    SmSetArgPointer(machine, 0, s_OwnLot.window);
    SmSetArgWord(machine, 1, s_OwnLot.x);
    SmSetArgWord(machine, 2, s_OwnLot.y);
    SmSetArgWord(machine, 3, s_OwnLot.price);
    // The sell-only window's first item is its sell.
    const uint32_t sell = s_OwnLot.sellOnly ? 0 : 1;
    // In the full window 0 builds, 1 sells and 2 returns; in the sell-only window 0 sells and 1
    // returns.
    if (!s_OwnLot.sellOnly && s_OwnLot.choice == 0) {
        PlayVoice(GetCharacterId(), 0, 51);
        machine->nextId = TURN_BUILD;
        machine->request = TURN_REQ_CHILD;
    } else if (s_OwnLot.choice == sell) {
        PlayVoice(GetCharacterId(), 0, 52);
        machine->nextId = TURN_SELL_LOT;
        machine->request = TURN_REQ_CHILD;
    } else {
        machine->request = TURN_REQ_RETURN;
    }
    return 1;
}

uint32_t PLAYER::Build(STATEMACHINE* machine) {
    if (!LotChangeUpdate(machine, LotBuildCost)) return 1;
    // The result replaces the window pointer in word 0, which the entry phase has already read. It
    // is set even if nothing gets built.
    SmSetArgWord(machine, 0, 1);
    machine->request = TURN_REQ_RETURN;
    const uint32_t x = s_Change.x, y = s_Change.y;
    LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    // Leaves before any money moves when the lot is missing or already at the top level.
    if (!lot || lot->level >= LOT_TOP_LEVEL) return 1;
    AddCash(-(float)s_Change.amount, MONEY_BUILD);
    UpdateCash();
    TakeOffScreen(s_Change.window);
    const uint32_t facing = g_Map->PickDirection(x, y);
    lot->development = 1;
    const uint32_t level = ++lot->level;
    // The player's own record repeats the map's new level, and it also keeps the facing that the
    // picture code is made from.
    if (OWNEDLOT* owned = FindLot(x, y)) {
        owned->kind = 1;
        owned->level = level;
        owned->facing = facing;
    }
    const bool tower = level == LOT_TOP_LEVEL;
    // Seat 1 building level 2 plays 4 * 1 + 2 = 6; the top level plays the same animation for
    // every seat.
    const uint32_t animation = tower ? (uint32_t)TOWER_ANIMATION : 4 * m_Seat + level;
    const int32_t code = (int32_t)BuildingPictureCode(m_Seat, GetCharacterId(), 1, level, facing);
    PlaySoundEffect(LOT_SOUND);
    // The last argument is 0 for levels 1 and 2, and 1 for levels 3 and 4.
    ShowMoneyChange(1, -(float)s_Change.amount, LotSide(this, x, y), (level - 1) / 2);
    MAPOBJ* house = StartLotAnimation(animation, x, y, tower, false);
    // An ordinary house clears the old picture at once; under the tower animation it stays until
    // the new one is put.
    if (!tower) SetBuildingCode(-1, x, y);
    MARKERWAIT wait;
    while (NextLotMarker(house, tower, &wait) == MARKER_PUT)
        SetBuildingCode(code, x, y);
    EndLotAnimation(house, tower);
    // Repeated after the loop so that the building appears even if the animation raised no marker.
    SetBuildingCode(code, x, y);
    return 1;
}

uint32_t PLAYER::SellLot(STATEMACHINE* machine) {
    if (!LotChangeUpdate(machine, LotSalePrice)) return 1;
    TakeOffScreen(s_Change.window);
    SmSetArgWord(machine, 0, 1);
    machine->request = TURN_REQ_RETURN;
    const uint32_t x = s_Change.x, y = s_Change.y;
    LOTSTATE* lot = g_Map ? g_Map->GetLot(x, y) : nullptr;
    if (!lot) return 1;
    // The sale pays only if the player's own list holds the lot; the lot is cleared either way.
    if (FindLot(x, y)) {
        AddCash((float)s_Change.amount, MONEY_SALE);
        UpdateCash();
    }
    // Bare land takes its sold sign down; a building comes down over the board.
    const bool built = lot->level != 0;
    // Done before the animation starts, while a building's picture stays until the first marker of
    // its tear-down.
    if (!built) SetBuildingCode(-1, x, y);
    MAPOBJ* object = built ? StartLotAnimation(TEAR_DOWN_ANIMATION, x, y, true, false)
                           : StartLotAnimation(4 * m_Seat, x, y, false, true);
    PlaySoundEffect(LOT_SOUND);
    ShowMoneyChange(0, (float)s_Change.amount, LotSide(this, x, y), 0);
    MARKERWAIT wait;
    uint32_t marker;
    // Unlike Build's loop, this one goes on through every marker except the end and the ~0u
    // result.
    while ((marker = NextLotMarker(object, built, &wait)) != MARKER_END && marker != ~0u)
        SetBuildingCode(-1, x, y);
    RemoveLot(x, y);
    EndLotAnimation(object, built);
    // The building goes in any case, also when its animation raised no marker.
    SetBuildingCode(-1, x, y);
    *lot = {nullptr, 0, 0, nullptr};
    return 1;
}
