// The makers of the eight mini-games: by index for the mini-game scenes and for a board square.
#pragma once
#include <cstdint>

#include "minigames/minigame.h"

// The game of the index made with the argument (0: started from a board square), or null past 7
// and for a game whose packs did not open (deleted, the file named).
MINIGAME* MakeMiniGame(uint32_t index, int32_t fromScenes);
// The board's maker: MakeMiniGame of the index from a board square.
MINIGAMELINK* MakeBoardMiniGame(uint32_t index);
