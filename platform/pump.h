// The pump that every busy wait and idle pass calls, so that a waiting program stays alive.
#pragma once

// Takes in what the window system has for us (input, window events) and lets time pass:
// in the headless backend it advances the virtual clock to the next due timer and runs it.
// It never calls the window procedure.
void PlatPump();

typedef void (*PLATPUMPHOOK)();
// Adds a routine that each pump runs (for example re-showing the screen after a palette change).
void PlatAddPumpHook(PLATPUMPHOOK hook);
void PlatRemovePumpHook(PLATPUMPHOOK hook);
