// Free play: the game the picker chose, built from the mini-game scenes, run to its end, and the
// picker's screen put back behind its closing.
#pragma once
#include <cstdint>

class MINIGAME;
class PLAYER;

extern MINIGAME* g_FreePlayGame; // owned from the scene's enter to its exit

// The finish callback of a free-play game: with 1 (the closing covers the screen) the game's
// colour cycles stop and the picker's screen is drawn again behind it, player select's backdrop
// with its palette and the overlay; any other code does nothing. Returns 1.
uint32_t MiniGameFreePlayCallback(uint32_t code, PLAYER* argument);
