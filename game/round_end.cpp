// The round end and the game day of the board game.
#include "game/round_end.h"

#include <cstdlib>
#include <cstring>

#include "board/board_map.h"
#include "engine/badge_sprite.h"
#include "engine/hud_globals.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "game/game_calendar.h"
#include "game/play_scene_observer.h"
#include "game/save_game.h"
#include "game/scenes.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/player_result.h"
#include "players/visit_music.h"

namespace {
enum : uint32_t {
    COMPUTER_TABLE = 4, // a game of four computer-controlled players goes on
    LINE_MONTH_START = 56,
    LINE_MONTH_RESUME = 57,
};

void NextRingSlot() {
    if (++g_AutoSaveIndex >= SAVE_RING_SLOTS) g_AutoSaveIndex = 0;
}

void SaveRing() {
    SaveGame(SAVE_SLOT_RING + g_AutoSaveIndex);
}

// The player's end-of-game entry; a person's seat gets the winner's screen with the entry in
// the scene arguments, any other the game-over screen.
void EndWith(STATEMACHINE* machine, PLAYER* p, bool winner) {
    PLAYERRESULT* result = p->MakeResult(1);
    if (winner && result && machine->args) {
        memcpy(machine->args, result, sizeof *result);
        ChangeScene(machine, SCENE_WINNER);
    } else {
        ChangeScene(machine, SCENE_GAME_OVER);
    }
    free(result);
}

// The richest player in the game, the lower seat on equal assets; null when no one's assets
// exceed the floor.
PLAYER* RichestPlayer() {
    PLAYER* best = nullptr;
    float most = -1000000.0f;
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame()) continue;
        float assets = p->TotalAssets();
        if (assets > most) {
            most = assets;
            best = p;
        }
    }
    return best;
}

// The month's start: prices rise, the statement opens over the board and the last seat in the
// game says the month has come. The save and the next turn wait for the statement to close.
void StartMonth(STATEMACHINE* machine) {
    ChangeScene(machine, SCENE_RANKING, SM_REQ_KEEP);
    // Prices stop rising at the top a save holds inflation to.
    g_Inflation = HeldWithin(g_Inflation + (float)((Random(10) + 20) / 100.0), 1.0f, kInflationTop);
    if (g_Map) g_Map->Update(0);
    for (int seat = SEAT_COUNT - 1; seat >= 0; --seat) {
        PLAYER* p = g_Players[seat];
        if (!p || !p->IsInGame()) continue;
        p->ShowMessage(LINE_MONTH_START, nullptr, -1);
        break;
    }
}
} // namespace

PLAYER* FirstPlayerInGame() {
    PLAYER* p = static_cast<PLAYER*>(g_TurnOrder.First());
    while (p && !p->IsInGame())
        p = static_cast<PLAYER*>(g_TurnOrder.Next());
    return p;
}

uint32_t PassGameDay() {
    if (g_BankClosedDays) --g_BankClosedDays;
    if (g_DiscountDays && --g_DiscountDays == 0) g_ToolShopDiscount = (float)SHOP_FULL_PRICE;
    // Every seat's deposit earns, in the game or not.
    for (PLAYER* p : g_Players)
        if (p) p->AddDailyInterest();
    g_RoundPerDayCounter = 0;
    if (g_Map) g_Map->ExpirePlacedTools();
    if (g_RoundPerDayDays && --g_RoundPerDayDays == 0) g_RoundPerDay = 1;
    // The anniversary belongs to the day that has just ended, before the calendar moves.
    uint32_t years = YearsCompletedToday();
    if (!CalendarAtItsLimit()) {
        ++g_DayCount;
        StepCalendar();
    }
    if (g_HudCalendarBadge) g_HudCalendarBadge->SetNumber((int32_t)g_Day, g_Month, g_Weekday);
    return years;
}

bool ApplyEndOfGameRules(STATEMACHINE* machine, uint32_t years) {
    uint32_t active = 0, humans = 0, computers = 0;
    PLAYER* last = nullptr;
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame()) continue;
        if (p->BankruptcyCountdown() > DEBT_DAYS_ALLOWED) {
            p->LeaveGame();
            continue;
        }
        ++active;
        last = p;
        if (p->GetControlType() == CONTROL_HUMAN)
            ++humans;
        else
            ++computers;
    }
    if (active == 0 || (humans == 0 && computers != COMPUTER_TABLE)) {
        ChangeScene(machine, SCENE_GAME_OVER);
        return true;
    }
    if (active == 1) {
        EndWith(machine, last, last->GetControlType() == CONTROL_HUMAN);
        return true;
    }
    // An unlimited game's length (-1) is never reached.
    if (years < (uint32_t)g_GameLength) return false;
    PLAYER* richest = RichestPlayer();
    if (!richest) return false;
    // The winner is the seat a person chose, whoever controls it now (intended).
    EndWith(machine, richest, (richest->GetFlags() & PF_HUMAN) != 0);
    return true;
}

void RunRoundEnd(STATEMACHINE* machine) {
    // The count meets the day's rounds exactly: it starts at 0 with every day (the day step that
    // takes the second round away starts it again), and a load refuses one at or past them. A
    // count past them would end the day all the same, so that the days never stop.
    if (++g_RoundPerDayCounter >= g_RoundPerDay) {
        uint32_t years = PassGameDay();
        if (ApplyEndOfGameRules(machine, years)) return;
        if (g_Day == 1) {
            StartMonth(machine);
            return;
        }
    }
    g_CurrentPlayer = FirstPlayerInGame();
    // The game is saved with the player who begins the next round.
    SaveRing();
    SaveGame(SAVE_SLOT_AUTO);
    NextRingSlot();
    if (g_PlaySceneObserver) g_PlaySceneObserver->BeforeRoundStarts();
    if (g_CurrentPlayer) g_CurrentPlayer->StartTurn();
}

void RunMonthResume() {
    PlayBoardMusic();
    g_CurrentPlayer = FirstPlayerInGame();
    SaveRing();
    NextRingSlot();
    if (!g_CurrentPlayer) return;
    g_CurrentPlayer->StartTurn();
    g_CurrentPlayer->ShowMessage(LINE_MONTH_RESUME, nullptr, -1);
    WaitVoiceDone();
}
