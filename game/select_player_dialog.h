// "SELECTPLAYER": the debugging view of the players that F2 opens during the board game; its
// View opens "HUMANINFO" for the chosen seat, as often as the tester likes.
#pragma once
#include <cstdint>

class DIALOG;

intptr_t SelectPlayerDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
// Opens the dialog with the game screens' convention; the game stands still until it closes.
void RunSelectPlayerDialog();
// How often the dialog was opened (for tests).
extern uint32_t g_SelectPlayerOpened;
