// The turn's way to the system menu, a screen of the game flow a layer above the players: the
// maker that the play scene installs for as long as a board game runs.
#pragma once

class POPUPPANEL;

// Makes the panel TURN_SYSTEM_MENU opens; the caller opens, runs, closes and deletes it.
typedef POPUPPANEL* (*SYSTEMPANELFACTORY)();
// Null outside a board game: the turn's system-menu state then returns at once.
extern SYSTEMPANELFACTORY g_MakeSystemPanel;
