// The SDL2 backend's timers: one thread each, woken on a steady schedule, so that a slow callback
// delays the next call but the period does not drift.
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
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};
std::mutex s_tableLock;
std::vector<std::unique_ptr<ThreadTimer>> s_timers;
uint32_t s_nextId = 1;

void RunTimer(ThreadTimer* timer, uint32_t periodMs, PLATTIMERPROC proc, void* user) {
    auto next = Clock::now();
    for (;;) {
        next += std::chrono::milliseconds(periodMs);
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
    raw->thread = std::thread(RunTimer, raw, periodMs ? periodMs : 1, proc, user);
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

uint64_t SteadyTimeMs() {
    using namespace std::chrono;
    static const Clock::time_point start = Clock::now();
    return (uint64_t)duration_cast<milliseconds>(Clock::now() - start).count();
}
