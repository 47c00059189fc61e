// Inside the platform layer: the clock, the timers and sleeping of the backend in use, the
// virtual clock or the timer threads and the steady clock.
#pragma once
#include <cstdint>

#include "platform/timer.h"

class PLATTIMERDEVICE {
public:
    virtual uint32_t Start(uint32_t periodMs, PLATTIMERPROC proc, void* user) = 0;
    virtual void Stop(uint32_t timerId) = 0;
    virtual uint64_t NowMs() = 0;
    virtual void Sleep(uint32_t ms) = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATTIMERDEVICE() = default;
};

PLATTIMERDEVICE* HeadlessTimerDevice();
PLATTIMERDEVICE* ThreadTimerDevice();

// The timer device of the backend in use, chosen when the platform opens.
extern PLATTIMERDEVICE* g_PlatTimer;
