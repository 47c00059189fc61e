// Inside the platform layer: the two backends' timers.
#pragma once
#include "platform/timer.h"

uint32_t HeadlessTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void HeadlessTimerStop(uint32_t timerId);
uint64_t HeadlessTimeMs();

uint32_t ThreadTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void ThreadTimerStop(uint32_t timerId);
void ThreadTimerStopAll();
// Milliseconds until the earliest thread timer is due, at least 1 (a due timer's wake ends the
// wait) and at most `capMs`.
int ThreadTimerWaitMs(int capMs);
// A routine every thread timer calls (on its thread) after its callback; null for none.
void ThreadTimerSetWake(void (*wake)());
uint64_t SteadyTimeMs();
