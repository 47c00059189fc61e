// Stand-in for the player object: the four seats, empty until players exist.
#include "players/player.h"

PLAYER* g_Players[4] = {};
