// The SDL2 backend's timers: one thread each, woken on a steady schedule, so that a slow callback
// delays the next call but the period does not drift. The main thread's pump sleeps until the
// earliest timer is due; no call wakes it, since waking it through the window system's
// connection cost more than all else the idle game does.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/timer_internal.h"

namespace {
using Clock = std::chrono::steady_clock;

struct ThreadTimer {
    uint32_t id;
    int64_t periodNs = 0;
    std::atomic<int64_t> dueNs{0}; // the next call, on the steady clock
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};
std::mutex s_tableLock;
std::vector<std::unique_ptr<ThreadTimer>> s_timers;
uint32_t s_nextId = 1;

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

void RunTimer(ThreadTimer* timer, uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    auto next = Clock::now();
    for (;;) {
        next += std::chrono::milliseconds(periodMs);
        timer->dueNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(next.time_since_epoch()).count();
        std::unique_lock<std::mutex> hold(timer->lock);
        if (timer->wake.wait_until(hold, next, [timer] { return timer->stopping; })) return;
        hold.unlock();
        proc(timer->id, user);
    }
}

void Join(std::unique_ptr<ThreadTimer> timer) {
    {
        std::lock_guard<std::mutex> hold(timer->lock);
        timer->stopping = true;
    }
    timer->wake.notify_all();
    if (timer->thread.joinable()) timer->thread.join();
}
} // namespace

uint32_t ThreadTimerStart(uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    auto timer = std::make_unique<ThreadTimer>();
    ThreadTimer* raw = timer.get();
    std::lock_guard<std::mutex> hold(s_tableLock);
    raw->id = s_nextId++;
    const uint32_t period = periodMs ? periodMs : 1; // a period of 0 runs every millisecond
    raw->periodNs = (int64_t)period * 1000000;
    raw->dueNs = NowNs() + raw->periodNs;
    raw->thread = std::thread(RunTimer, raw, period, proc, user);
    s_timers.push_back(std::move(timer));
    return raw->id;
}

void ThreadTimerStop(uint32_t timerId) {
    std::unique_ptr<ThreadTimer> found;
    {
        std::lock_guard<std::mutex> hold(s_tableLock);
        for (size_t i = 0; i < s_timers.size(); ++i) {
            if (s_timers[i]->id == timerId) {
                found = std::move(s_timers[i]);
                s_timers.erase(s_timers.begin() + (long)i);
                break;
            }
        }
    }
    if (found) Join(std::move(found));
}

void ThreadTimerStopAll() {
    std::vector<std::unique_ptr<ThreadTimer>> all;
    {
        std::lock_guard<std::mutex> hold(s_tableLock);
        all.swap(s_timers);
    }
    for (auto& t : all)
        Join(std::move(t));
}

int ThreadTimerWaitMs(int capMs, uint32_t timerId, uint32_t calls) {
    int64_t now = NowNs(), wait = (int64_t)capMs * 1000000;
    std::lock_guard<std::mutex> hold(s_tableLock);
    for (const auto& t : s_timers) {
        int64_t left = t->dueNs.load() - now;
        if (t->id == timerId && calls > 1) left += (int64_t)(calls - 1) * t->periodNs;
        if (left < wait) wait = left;
    }
    // A timer past its time is about to call (its thread may be held up on a busy machine): a
    // short wait, not a spin, until it has. Rounded up, because waking early would only wait
    // again.
    if (wait < 1000000) return 1;
    return (int)((wait + 999999) / 1000000);
}

uint64_t SteadyTimeMs() {
    using namespace std::chrono;
    static const Clock::time_point start = Clock::now();
    return (uint64_t)duration_cast<milliseconds>(Clock::now() - start).count();
}
