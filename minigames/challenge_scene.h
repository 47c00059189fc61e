// The challenge: games 0..7 in turn with player select's seats, each seat's results summed
// game by game, a results board after each game that asks whether to go on, and after the
// eighth the best seat's portrait, then the human seats' totals ranked into the registry
// record's top ten and the challenge records (SceneChallenge is in minigames/scenes.h).
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/reg_record.h"

class MINIGAME;
class PLAYER;

enum : uint8_t {
    CHALLENGE_STEP_PLAY = 0,
    CHALLENGE_STEP_SLIDE_IN = 1,
    CHALLENGE_STEP_REORDER = 2,
    CHALLENGE_STEP_ASK = 3,
    CHALLENGE_STEP_CHOOSE = 4,
    CHALLENGE_STEP_FINAL = 10,
};

enum : uint32_t {
    CHALLENGE_GAMES = 8,
    CHALLENGE_GO_ON = 0, // g_ChallengeChoice
    CHALLENGE_LEAVE = 1,
    CHALLENGE_BLINKS = 8,
};

typedef MINIGAME* (*CHALLENGEMAKER)(uint32_t index, int32_t fromScenes);

extern uint32_t g_ChallengeIndex; // the game 0..7 being played or just played
extern MINIGAME* g_ChallengeGame; // the scene's from its making to the end of its game
extern uint8_t g_ChallengeStep;
extern uint32_t g_ChallengeBaseTotals[SEAT_COUNT]; // each seat's total before the current game
extern uint32_t g_ChallengeSorted[SEAT_COUNT];     // the base totals from the highest down
extern uint32_t g_ChallengeChoice;
extern uint32_t g_ChallengeBlink; // the lit option's picture 0..7
extern uint32_t g_ChallengeBestSeat;
extern uint32_t g_ChallengeBestTotal;
extern REGRECORD g_ChallengeRecord;
extern uint32_t g_ChallengeRankOwner[REGRECORD_TOP_COUNT];
// What makes each game: MakeMiniGame; a test puts games of its own in.
extern CHALLENGEMAKER g_ChallengeMaker;

// The finish callback of a challenge game: with 1 (the closing covers the screen) the results
// board's backdrop is drawn behind it, player select's backdrop under the heading, at the
// current palette; any other code does nothing. Returns 1.
uint32_t MiniGameChallengeCallback(uint32_t code, PLAYER* argument);
