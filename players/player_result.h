// A player's end-of-game entry: who it was, what it was worth and its land lots by building
// level, as the winner and records screens take it.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

// 32 bytes, zeroed before it is filled; made with malloc by PLAYER::MakeResult, released with
// free by its receiver.
struct PLAYERRESULT {
    uint32_t characterId;
    uint32_t seat;
    float totalAssets;
    uint32_t lots[LOT_LEVEL_COUNT]; // owned lots of kinds 0 and 1 at building levels 0..4
};
static_assert(sizeof(PLAYERRESULT) == 32, "the end-of-game entry is 32 bytes");
