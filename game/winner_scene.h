// The winner scene's entry and record, and the step it is at (SceneWinner is in game/scenes.h).
#pragma once
#include "game/result_file.h"
#include "players/player_result.h"

enum : int {
    WINNER_BACKGROUND = 123, // of "bitmaps.dat", whose palette the scene shows in
    WINNER_NAME_BOX = 694,   // + seat, of "sprite2.dat"
    // Inside a name box: the rectangle the typed name is drawn in.
    WINNER_NAME_LEFT = 47,
    WINNER_NAME_TOP = 95,
    WINNER_NAME_RIGHT = 471,
    WINNER_NAME_BOTTOM = 131,
    WINNER_PANEL_Y = 362, // the seat's ribbon and the panels on it
    // On a seat's panel: the first lot count's place; every figure stands at that height.
    WINNER_LOTS_X = 89,
    WINNER_FIGURE_Y = 18,
};

extern PLAYERRESULT g_WinnerEntry;  // the winner's entry, from the scene's arguments
extern RESULTRECORD g_ResultRecord; // the record made once the name is typed

// 0..13 through the show, 30 on the way to the ending.
int WinnerSceneStep();
