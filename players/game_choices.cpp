// The front end's choices for the next board game or mini-game run.
#include "players/game_choices.h"

CHALLENGEPLAYER g_ChallengePlayers[SEAT_COUNT] = {};
uint32_t g_ComputerPlayerCount = 0;
uint32_t g_CurrentSeat = 0;
uint32_t g_MapNumber = 0;
int32_t g_GameLength = 1;
