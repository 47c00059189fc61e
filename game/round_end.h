// The end of a round of the board game: the game day after the set number of rounds, the rules
// that end the game, the month's start with its statement, the autosave and the next round's
// first turn; and the step that goes on once the month's statement has closed.
#pragma once
#include <cstdint>

class PLAYER;
class STATEMACHINE;

// Run when every player of the turn order has had a turn (g_CurrentPlayer null). May ask the
// scene machine for the winner, the game-over screen or the statement over the board.
void RunRoundEnd(STATEMACHINE* machine);
// Run when the board scene resumes after the month's statement with g_CurrentPlayer null: the
// month's music, the ring save and the first turn of the round.
void RunMonthResume();

// The parts of the round end, each in its own order.
// The game day: day counters, interest, tools on the board, the calendar; the game years
// completed on the day that has just ended.
uint32_t PassGameDay();
// The bankruptcies and the end of the game; true when a closing scene was asked for.
bool ApplyEndOfGameRules(STATEMACHINE* machine, uint32_t years);
// The first player of g_TurnOrder still in the game (the order's cursor on its successor).
PLAYER* FirstPlayerInGame();
