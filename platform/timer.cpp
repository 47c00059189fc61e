// Timers and the clock, handed to the timer device of the backend in use.
#include "platform/timer.h"

#include "platform/timer_device.h"

int PlatTimerGetCaps(PLATTIMERCAPS* caps) {
    caps->minPeriod = 1;
    caps->maxPeriod = 1000000;
    return 1;
}

uint32_t PlatTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    if (!proc) return 0;
    return g_PlatTimer->Start(periodMs, proc, user);
}

void PlatTimerStop(uint32_t timerId) {
    g_PlatTimer->Stop(timerId);
}

uint64_t PlatTimeMs() {
    return g_PlatTimer->NowMs();
}
