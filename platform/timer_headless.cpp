// The headless backend's virtual clock: time moves only when the program waits, to the next due
// timer, whose callback then runs on the main thread. Same input, same run.
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/timer_internal.h"

namespace {
struct VirtualTimer {
    uint32_t id;
    uint32_t period;
    uint64_t due;
    PLATTIMERPROC proc;
    void* user;
};
std::vector<VirtualTimer> s_virtualTimers;
uint64_t s_now = 0;
uint32_t s_nextVirtualId = 1;

// A run whose clock passes 20 frame periods of 30 ms per allowed frame has stopped presenting.
void CheckClockLimit() {
    uint32_t maxFrames = PlatGetMaxFrames();
    if (maxFrames && s_now > (uint64_t)maxFrames * 20 * 30)
        PlatExitNow(3, "headless run: the virtual clock passed its limit (PELMUTTO_MAX_FRAMES)");
}

// The earliest timer due at or before `limit`, or null.
VirtualTimer* EarliestDue(uint64_t limit) {
    VirtualTimer* best = nullptr;
    for (VirtualTimer& t : s_virtualTimers)
        if (t.due <= limit && (!best || t.due < best->due)) best = &t;
    return best;
}

void AdvanceTo(uint64_t target) {
    while (VirtualTimer* t = EarliestDue(target)) {
        s_now = t->due;
        t->due += t->period;
        PLATTIMERPROC proc = t->proc; // the callback may start or stop timers
        uint32_t id = t->id;
        void* user = t->user;
        proc(id, user);
    }
    s_now = target;
    CheckClockLimit();
}
} // namespace

uint32_t HeadlessTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    uint32_t id = s_nextVirtualId++;
    s_virtualTimers.push_back(
        {id, periodMs ? periodMs : 1, s_now + (periodMs ? periodMs : 1), proc, user});
    return id;
}

void HeadlessTimerStop(uint32_t timerId) {
    for (size_t i = 0; i < s_virtualTimers.size(); ++i) {
        if (s_virtualTimers[i].id == timerId) {
            s_virtualTimers.erase(s_virtualTimers.begin() + (long)i);
            return;
        }
    }
}

uint32_t PlatHeadlessLiveTimers() {
    return (uint32_t)s_virtualTimers.size();
}

uint64_t HeadlessTimeMs() {
    return s_now;
}

void HeadlessStepClock() {
    VirtualTimer* next = nullptr;
    for (VirtualTimer& t : s_virtualTimers)
        if (!next || t.due < next->due) next = &t;
    AdvanceTo(next && next->due > s_now ? next->due : s_now + 1);
}

void HeadlessResetClock() {
    s_virtualTimers.clear();
    s_now = 0;
    s_nextVirtualId = 1;
}

void PlatHeadlessAdvance(uint64_t ms) {
    AdvanceTo(s_now + ms);
}
