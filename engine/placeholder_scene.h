// A stand-in scene for screens that are not built yet: a black frame that Escape leaves.
#pragma once
#include "engine/state_machine.h"

// Presents a black frame each update; on Escape it returns to the scene that led here, or,
// when `quitOnEscape`, ends the program. Returns the handler's result.
uint32_t RunPlaceholderScene(STATEMACHINE* machine, int quitOnEscape);
