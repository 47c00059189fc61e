// "SELECTGAME": in debug play, the tester picks the mini-game that a mini-game square starts.
#pragma once
#include <cstdint>

class DIALOG;

intptr_t SelectGameDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
// Opens the dialog when the debug switch and the game selection are both on; its OK replaces
// g_SelectedMiniGame, its Cancel keeps the square's random pick.
void AskForMiniGame();
