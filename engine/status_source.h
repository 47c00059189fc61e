// What the status panel reads of the four seats. The game model holds the players and fills it
// in; the engine never sees a player.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

// One seat as the status page shows it.
struct SEATSTATUS {
    uint32_t characterId;
    uint32_t inGame;                // 0 once the player has left the game
    uint32_t lots[LOT_LEVEL_COUNT]; // owned lots of kinds 0 and 1 by building level 0..4
    float points;
    float deposit;
    float cash;
};

class STATUSSOURCE {
public:
    virtual ~STATUSSOURCE() = default;
    // Seat 0..3: 1 with the seat's player in *out, or 0 for an empty seat (*out untouched).
    virtual int GetSeat(int seat, SEATSTATUS* out) = 0;
};
