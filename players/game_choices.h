// What the front end chose for the next board game or mini-game run: the map and the length, the
// count of computer seats, and each seat's place in the character select for the mini-game
// modes (the lead seat's controller has a header of its own).
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : int32_t {
    GAME_LENGTH_MAX = 9,        // chosen as 1..8 years or 9 for no limit
    GAME_LENGTH_UNLIMITED = -1, // how 9 is held from the game's start on
};

enum : uint32_t { MAP_FILE_LIMIT = 20 }; // map select looks for "map%04d.dat" numbers 0..19

enum : uint8_t { CHALLENGE_PLACE_COMPUTER = 0x80 }; // bit of the place byte: no person joined

// One seat's block for the mini-game modes: the challenge writes rank and total, player select
// the place byte (select place 0..6, plus CHALLENGE_PLACE_COMPUTER for a computer seat).
struct CHALLENGEPLAYER {
    uint8_t rank;
    uint8_t place;
    uint32_t total;
};

extern CHALLENGEPLAYER g_ChallengePlayers[SEAT_COUNT];
extern uint32_t g_ComputerPlayerCount;
extern uint32_t g_CurrentSeat; // the seat the player information dialog shows
extern uint32_t g_MapNumber;   // the map file's number once map select has confirmed
extern int32_t g_GameLength;   // 1..9 in map select; 9 becomes -1 at the game's start
