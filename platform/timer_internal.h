// Inside the platform layer: the two backends' timers.
#pragma once
#include "platform/timer.h"

uint32_t HeadlessTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void HeadlessTimerStop(uint32_t timerId);
uint64_t HeadlessTimeMs();

uint32_t ThreadTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void ThreadTimerStop(uint32_t timerId);
void ThreadTimerStopAll();
// Milliseconds until the earliest thread timer is due, rounded up, at least 1 (a due timer is
// about to call) and at most `capMs`; timer `timerId` counts as due at its `calls`th next call.
int ThreadTimerWaitMs(int capMs, uint32_t timerId = 0, uint32_t calls = 1);
uint64_t SteadyTimeMs();
