// Periodic timers and the clock: real threads in the SDL2 backend, a virtual clock when headless.
#pragma once
#include <cstdint>

typedef void (*PLATTIMERPROC)(uint32_t timerId, void* user);

struct PLATTIMERCAPS {
    uint32_t minPeriod; // ms
    uint32_t maxPeriod; // ms
};

int PlatTimerGetCaps(PLATTIMERCAPS* caps);
// Starts a periodic timer; its callback runs on a timer thread (SDL2) or inside PlatPump on the
// main thread (headless). Returns the timer id, 0 on failure.
uint32_t PlatTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
// Stops a timer; when it returns, the callback no longer runs.
void PlatTimerStop(uint32_t timerId);

// Milliseconds of the monotonic clock (virtual when headless).
uint64_t PlatTimeMs();
