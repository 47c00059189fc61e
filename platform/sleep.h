// Sleeping on the calling thread for a number of milliseconds of the platform clock.
#pragma once
#include <cstdint>

// The SDL2 backend sleeps for real while the timer threads run on; the headless backend moves
// its virtual clock on by `ms`, running the timers that fall due on the way.
void PlatSleepMs(uint32_t ms);
