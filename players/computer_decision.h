// The computer player's choice of its turn: preferences raised by what it sees, the tools
// ordered by preference, a category drawn by the character's weights, and the candidates scored
// by their rules and tried until one is accepted; the accepted tool is given its aim.
#pragma once
#include <cstdint>

#include "players/computer_decisions.h"
#include "players/computer_tool_rules.h"
#include "players/decision_context.h"

class PLAYER;
class TOOLOBJ;

enum : int32_t {
    COMPUTER_TOOL_NONE = 2989, // no tool tried yet in this decision
    TOOL_CATEGORY_NONE = 0,    // the decision takes no tool: the player rolls
    TOOL_CATEGORY_ATTACK = 1,
    TOOL_CATEGORY_ANY = 2,      // tried whatever category was drawn
    TOOL_CATEGORY_FALLBACK = 3, // the category of the second pass
    ACCEPTED_PREFERENCE_DROP = 16,
    FEW_PLAIN_LOTS = 10, // with fewer plain lots a drawn category may be given up
};

// The tool being tried or handed over, the seat it is aimed at, the tool object made for it
// (null outside a decision and after the tool's run has taken it), and the tool that run uses.
extern int32_t g_ComputerToolChoice;
extern int32_t g_ComputerTarget;
extern TOOLOBJ* g_ComputerToolObject;
extern TOOLOBJ* g_ComputerToolInUse;

// What the accepted tool was aimed at, kept for the tool kinds that take more than a target
// player: the working squares (tool 21's lot beside and the target's level-1 lot) and tool 26's
// other player (a seat, or NO_SEAT).
struct COMPUTERHANDOVER {
    int32_t tool;
    int32_t target;
    int32_t squares[2][2];
    int32_t secondSeat;
};
extern COMPUTERHANDOVER g_ComputerHandOver;

// Steps of the decision, in order.
// The preferences (and a few attitudes) raised by the opponents and by the player's own state.
void RaisePreferences(PLAYER* player, const DECISIONCONTEXT& c);
// The tools are tried in ComputerToolOrder's order of the preferences.
// The category by the character's weights (profile bytes 1 to 3): a draw past their sum falls
// to the fallback category; a drawn one may be given up (a second draw of 0) with few plain
// lots; without PERM_USE_TOOL in the action word there is none.
int32_t DrawCategory(const int8_t* profileBytes, uint32_t plainLots, uint32_t action,
                     DECISIONWORLD& world);
// The candidates of the category, then of the fallback category, until one is accepted: that
// tool, given its aim, with its preference lowered; null when none was.
TOOLOBJ* TryCandidates(PLAYER* player, const DECISIONCONTEXT& c, int32_t category,
                       const uint32_t order[CARRIED_TOOL_KINDS], DECISIONWORLD& world);
// Every preference rises by one, whatever was chosen.
void AgePreferences(PLAYER* player);

// The whole decision: the accepted tool (the caller hands it to the tool's run), or null when
// the player rolls.
TOOLOBJ* DecideTurn(PLAYER* player, DECISIONWORLD& world);

// A new game's decision values: a tool an earlier game left made and unused is deleted.
void ResetComputerDecision();
