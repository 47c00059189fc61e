// The tool's use machine: its seven states registered as plain functions that call the tool's
// own handlers, so a kind changes a state by replacing one virtual operation.
#pragma once
#include <cstdint>

class STATEMACHINE;
class TOOLOBJ;

// The two tables of tool conflicts that a new effect is checked against (PLAYER::AddToolEffect).
enum : uint32_t { FIRST_CONFLICT_MATRIX = 0, SECOND_CONFLICT_MATRIX = 1 };

// A new machine of capacity 10 with the use states, the tool as its user data.
STATEMACHINE* MakeToolMachine(TOOLOBJ* tool);
// Asks the machine to go to the state at the end of this update.
void ToolChangeTo(STATEMACHINE* machine, uint32_t state);
// Asks the machine to stop at the end of this update (its state's exit runs).
void ToolStop(STATEMACHINE* machine);
