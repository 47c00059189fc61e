// The tick timer: a 6 ms periodic platform timer that counts g_Tick.
#include "engine/tick_timer.h"

#include "engine/memory.h"
#include "platform/pump.h"
#include "platform/timer.h"

std::atomic<uint32_t> g_Tick{0};
std::atomic<uint32_t> g_TickBusy{0};

namespace {
uint32_t* s_timerCell = nullptr; // the timer id, kept in a small heap cell while it runs
} // namespace

int TimerStart() {
    PLATTIMERCAPS caps;
    if (!PlatTimerGetCaps(&caps)) return 0;
    uint32_t id = PlatTimerStart(TICK_PERIOD_MS, TimerTick, nullptr);
    if (!id) return 0;
    s_timerCell = (uint32_t*)MemAlloc(sizeof(uint32_t));
    if (s_timerCell) *s_timerCell = id;
    g_TickBusy.store(0);
    g_Tick.store(0, std::memory_order_relaxed);
    return 1;
}

void TimerStop() {
    if (!s_timerCell) return;
    PlatTimerStop(*s_timerCell);
    MemFree(s_timerCell);
    s_timerCell = nullptr;
}

void TimerTick(uint32_t, void*) {
    uint32_t idle = 0;
    // A call that finds another one running does nothing: a tick can be lost, never doubled.
    if (!g_TickBusy.compare_exchange_strong(idle, 1)) return;
    g_Tick.fetch_add(1, std::memory_order_relaxed);
    g_TickBusy.store(0);
}

void PumpUntilTick(uint32_t tick) {
    uint32_t now = g_Tick.load(std::memory_order_relaxed);
    if (!s_timerCell || !TickAfter(tick, now)) return PlatPump();
    PlatPumpIdleFor(*s_timerCell, tick - now);
}

void WaitTicks(uint32_t n) {
    uint32_t target = g_Tick.load(std::memory_order_relaxed) + n;
    while (TickAfter(target, g_Tick.load(std::memory_order_relaxed)))
        PlatPump();
}
