// The die roll's and the walk's working values that other states and tests read, the codes the
// walk hands the bank state, and the reset a new game makes of them.
#pragma once
#include <cstdint>

#include "engine/node_list.h"

// Word 0 of the bank state: the player walks past the bank, or has landed on it.
enum : uint32_t {
    BANK_PASSING_CODE = 0x1234,
    BANK_LANDING_CODE = 0x4321,
};

// The die value showing, and at the roll's end the value rolled.
extern uint32_t g_DieValue;
// The route ends (SQUARENODEs) of the last route search of the roll; empty between frames.
extern OBJLIST g_RouteEnds;
// The steps the walk has still to go.
extern int32_t g_StepsLeft;

// Deletes every SQUARENODE of the list.
void ClearRouteEnds(OBJLIST* list);
// The roll's and the walk's working values back to their start, as a new game needs them.
void ResetRollState();
void ResetWalkState();
