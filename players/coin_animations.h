// The anime.dat ids of the coins a money change sends between a player and the squares beside it.
#pragma once

enum : int {
    COIN_NO_SIDE_TO = 48,   // falls onto the player when the payer has no side
    COIN_NO_SIDE_FROM = 49, // rises from the player
    COIN_FROM_PLAYER = 55,  // + 3 x direction + variant
    COIN_TO_PLAYER = 67,    // + 3 x direction + variant
    COIN_LAST = 78,
};
