// The debugging view of the players that F2 opens during the board game.
#pragma once
#include <cstdint>

// STAND-IN for the "SELECTPLAYER" dialog until the in-game dialogs are built: writes one line
// per seat (character, control, cash, deposit, points) to the diagnostic stream and returns at
// once, as the closed dialog would.
void RunSelectPlayerDialog();
// How often the dialog was opened (for tests).
extern uint32_t g_SelectPlayerOpened;
