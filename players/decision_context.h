// What a computer player sees when it decides its turn: the money and wealth order of the
// seats, whom it dislikes most, who stands near, what lies ahead, the row of lots beside it and
// its own action word, gathered once per decision into one plain record.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

class PLAYER;

enum : int32_t {
    LOOK_AHEAD_SQUARES = 8, // squares looked at in the facing direction
    LOT_ROW_SQUARES = 9,    // squares of the lot row, from the lot beside on
    NEAR_DISTANCE = 8,      // a player nearer than this in x or in y is near
    NO_SEAT = -1,
};

// The character whose row or column the decisions watch, and whom a line preference favours.
enum : uint32_t { LINE_CHARACTER = 5 };

// One seat as the decision sees it.
struct DECISIONSEAT {
    uint32_t present;     // a player sits in the seat
    uint32_t inGame;      // and has not left the game
    uint32_t character;   // its character id
    uint32_t action;      // its action word
    uint32_t disabled;    // its disabled word
    uint32_t flags;       // its status flags
    uint32_t followed;    // a figure follows its walker
    uint32_t holdsTool15; // a tool effect 15 is in force on it
    // The first lot of level 1 in its owned-lot list.
    uint32_t hasLevel1Lot;
    int32_t level1X, level1Y;
};

struct DECISIONCONTEXT {
    int32_t seat; // the deciding player's own seat
    float cash, deposit;
    float boardX, boardY;
    int32_t squareX, squareY; // the square the player stands on (board position truncated)
    uint32_t facing;
    uint32_t action; // the player's own action word
    DECISIONSEAT seats[SEAT_COUNT];
    // Cash + deposit of each seat, 0 for a seat out of the game; the seats from the richest
    // down (a place out of the game repeats the one above it); from the most disliked down.
    float money[SEAT_COUNT];
    int32_t rank[SEAT_COUNT];
    int32_t hate[SEAT_COUNT];
    int32_t place; // the player's own place in the wealth order
    uint32_t near[SEAT_COUNT];
    int32_t line5; // 0, or seat + 1 of a character-5 player in the player's row or column
    uint32_t warpAhead, fineAhead, eventAhead;
    // The square one step ahead in the facing direction.
    int32_t aheadX, aheadY;
    // The lot beside and the row of lots from it on.
    uint32_t hasLotBeside;
    int32_t lotX, lotY;
    int32_t lotOwner; // the owner's seat, or NO_SEAT
    uint32_t lotLevel;
    uint32_t total, freeLots, ownLots, othersLots; // total is at least 1
    uint32_t freePercent, ownPercent, othersPercent;
    uint32_t otherOwner; // the lot beside belongs to another player
    uint32_t twoRounds;  // the day has more than one round
    // The play area (region 0 of the map), for searches of squares.
    uint32_t hasArea;
    int32_t areaX0, areaY0, areaX1, areaY1;
};

// The context of the player's decision now, from the seats, the board and the day. Its only
// writes are the player's attitudes: a rise against each player with little in the bank and a
// reset toward the characters of players out of the game.
DECISIONCONTEXT MakeDecisionContext(PLAYER* player);
