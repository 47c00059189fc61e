// Timers and the clock, handed to the backend in use.
#include "platform/timer.h"

#include "platform/platform.h"
#include "platform/timer_internal.h"

int PlatTimerGetCaps(PLATTIMERCAPS* caps) {
    caps->minPeriod = 1;
    caps->maxPeriod = 1000000;
    return 1;
}

uint32_t PlatTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    if (!proc) return 0;
    if (PlatIsHeadless()) return HeadlessTimerStart(periodMs, proc, user);
    return ThreadTimerStart(periodMs, proc, user);
}

void PlatTimerStop(uint32_t timerId) {
    if (PlatIsHeadless())
        HeadlessTimerStop(timerId);
    else
        ThreadTimerStop(timerId);
}

uint64_t PlatTimeMs() {
    return PlatIsHeadless() ? HeadlessTimeMs() : SteadyTimeMs();
}
