// The working values of a mini-game played from a board square: which games this game has
// played already, the one picked, and the game while it runs.
#pragma once
#include <cstdint>

class MINIGAMELINK;

enum : uint32_t {
    MINIGAMES_ALL_PLAYED = 0xFF,
    MINIGAME_DRAW_LIMIT = 10000, // draws of the pick before the first game not played is taken
};

// A bit per board mini-game 0..7 played since the cycle began; cleared for a new game.
extern uint32_t g_MiniGamesPlayed;
extern uint32_t g_SelectedMiniGame;
// The game being played from the square, or null.
extern MINIGAMELINK* g_BoardMiniGame;

// The next board mini-game: a random one not yet played in this cycle, a new cycle once all
// eight have been played. Its bit is set.
uint32_t PickBoardMiniGame();
