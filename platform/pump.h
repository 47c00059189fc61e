// The pump that every busy wait and idle pass calls, so that a waiting program stays alive.
#pragma once
#include <cstdint>

// Takes in what the window system has for us (input, window events) and lets time pass:
// in the headless backend it advances the virtual clock to the next due timer and runs it.
// It never calls the window procedure.
void PlatPump();

// The same pump for a caller with nothing to do before timer `timerId` has called `calls` more
// times (at least 1): the window's wait runs on through that timer's earlier calls, ended by an
// event or another timer's call. The headless clock moves as in PlatPump.
void PlatPumpIdleFor(uint32_t timerId, uint32_t calls);

typedef void (*PLATPUMPHOOK)();
// Adds a routine that each pump runs (for example re-showing the screen after a palette change).
void PlatAddPumpHook(PLATPUMPHOOK hook);
void PlatRemovePumpHook(PLATPUMPHOOK hook);
