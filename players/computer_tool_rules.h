// The computer player's tool rules: for each tool id a short test of the decision's context
// that scores the tool (above 0 try it, exactly 0 a coin flip, below 0 skip it) and picks what
// it is aimed at, each reading the character's own parameters.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "players/decision_context.h"

enum : int32_t {
    RULE_START_SCORE = -10,
    RULE_SCORE = 10,           // the score of a rule whose test holds
    JUMP_SEARCH_DRAWS = 10000, // draws of tool 13's destination search before it gives up
};

// What the rules ask of the game beyond the context: the game's draws, and the board's and
// tools' answers about squares. Tests give their own.
class DECISIONWORLD {
public:
    virtual ~DECISIONWORLD() = default;
    // An integer in 0..n-1 from the game's sequence.
    virtual int Random(int n) = 0;
    // Whether a tool of the id, used by the deciding player, may stand on the square.
    virtual int AcceptSquare(int32_t tool, int32_t x, int32_t y) = 0;
    // Whether the square may be tool 13's destination: an open walkway square beside a priced
    // lot that is the deciding player's or nobody's.
    virtual int IsJumpSquare(int32_t x, int32_t y) = 0;
};

struct TOOLRULERESULT {
    int32_t score;
    int32_t target;        // a seat; the target so far unless the rule picked another
    int32_t squares[2][2]; // the working squares (x, y) the tool is given
    int32_t secondSeat;    // tool 26's other player, or NO_SEAT
};

typedef TOOLRULERESULT (*TOOLRULE)(const DECISIONCONTEXT& c, const int32_t* params, int32_t target,
                                   DECISIONWORLD& world);

// The rules by tool id.
extern const TOOLRULE g_ToolRules[CARRIED_TOOL_KINDS];

// The rule of the tool; a tool without a rule scores RULE_START_SCORE.
TOOLRULERESULT RunToolRule(int32_t tool, const DECISIONCONTEXT& c, const int32_t* params,
                           int32_t target, DECISIONWORLD& world);

// A target by mode: 1 the richer of the top two places, 2 the richer of the bottom two, any
// other the most disliked; never the player's own seat. True when a seat was picked (into
// target); target is left as it is otherwise.
bool PickTarget(const DECISIONCONTEXT& c, int32_t mode, int32_t* target);
