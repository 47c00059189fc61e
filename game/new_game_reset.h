// The clean start of a board game: every module that keeps game state between frames gives it
// its new-game value, so that a second game in one run never sees the first one.
#pragma once

// The date from the clock, the economy settings, the turn states' working values, the target
// chooser, the mini-games played, the autosave ring (its files deleted). Run when a new game
// starts and when a saved game is loaded, before the save's values are put in.
void ResetForNewGame();
