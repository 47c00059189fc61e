// The winner scene's entry and record, and the step it is at (SceneWinner is in game/scenes.h).
#pragma once
#include "game/result_file.h"
#include "players/player_result.h"

extern PLAYERRESULT g_WinnerEntry;  // the winner's entry, from the scene's arguments
extern RESULTRECORD g_ResultRecord; // the record made once the name is typed

// 0..13 through the show, 30 on the way to the ending.
int WinnerSceneStep();
