// Inside the platform layer: the two backends' timers.
#pragma once
#include "platform/timer.h"

uint32_t HeadlessTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void HeadlessTimerStop(uint32_t timerId);
uint64_t HeadlessTimeMs();

uint32_t ThreadTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user);
void ThreadTimerStop(uint32_t timerId);
void ThreadTimerStopAll();
uint64_t SteadyTimeMs();
