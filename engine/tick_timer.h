// The 6 ms tick counter, the game's only clock, and the busy wait on it.
#pragma once
#include <atomic>
#include <cstdint>

enum : uint32_t { TICK_PERIOD_MS = 6 };

// Ticks since TimerStart; written only by the timer callback.
extern std::atomic<uint32_t> g_Tick;
// 1 while the callback updates g_Tick.
extern std::atomic<uint32_t> g_TickBusy;

// Starts the periodic tick; 0 when no timer could be made (the counter then never moves).
int TimerStart();
void TimerStop();
// The timer callback: counts one tick unless a call is already running.
void TimerTick(uint32_t timerId, void* user);
// A pump for a caller with nothing to do before g_Tick reaches `tick`: the wait runs on through
// the ticks before it. A plain pump when it has been reached or no tick timer runs.
void PumpUntilTick(uint32_t tick);
// Returns when g_Tick has advanced by n from its value at the call.
void WaitTicks(uint32_t n);

// True when tick a is strictly later than tick b, across the wrap of the counter.
inline bool TickAfter(uint32_t a, uint32_t b) {
    return (int32_t)(a - b) > 0;
}
