// Taking a board game down, as the play scene does on leaving and a load does before it builds.
#include "game/game_teardown.h"

#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/computer_decision.h"
#include "players/player.h"

void DeleteBoardGame() {
    // A turn on a shared machine belongs to the player it was started for.
    for (PLAYER* p : g_Players)
        if (p && p->GetTurnMachine() && p->GetTurnMachine()->userData == p) p->StopTurn();
    ResetComputerDecision();
    // Every effect ends while every player it may point at is still there.
    for (PLAYER* p : g_Players)
        if (p) p->DeleteEffects();
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
    // Neither may point at the players just deleted.
    g_CurrentPlayer = nullptr;
    g_TurnOrder.Init();
    g_TurnOrder.cursor = nullptr;
    BOARDMAP::ResetChooser(); // nothing of the board may stay on the screen
    delete g_Map;
    g_Map = nullptr;
}
