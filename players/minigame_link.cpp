// The mini-games' maker as the board's square finds it.
#include "players/minigame_link.h"

MINIGAMEMAKER g_MakeMiniGame = nullptr;
