// The silent audio device, taken where SDL opens none: a thread asks the mixer for a block of
// frames as often as a device playing at its rate would, and drops what it mixed, so that
// sounds, voices and the CD stream start, move and end as on a device that plays.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio_internal.h"

namespace {
using Clock = std::chrono::steady_clock;

// The block a device asks for at a time, as the SDL device is opened with.
constexpr int kBlockFrames = 512;
// Further behind its schedule than this (a machine that was suspended), the thread starts its
// schedule again from now instead of mixing all that time at once.
constexpr int kMostBlocksBehind = 8;

// The device lock: recursive, as SDL's device lock is.
std::recursive_mutex s_deviceLock;
std::mutex s_stateLock;
std::condition_variable s_wake;
bool s_stopping = false;
std::atomic<bool> s_running{false};
std::atomic<bool> s_paused{false};
std::thread s_thread;

void RunDevice(int rate) {
    std::vector<float> block((size_t)kBlockFrames * 2);
    const auto period = std::chrono::nanoseconds((int64_t)kBlockFrames * 1000000000 / rate);
    auto next = Clock::now();
    for (;;) {
        next += period;
        {
            std::unique_lock<std::mutex> hold(s_stateLock);
            if (s_wake.wait_until(hold, next, [] { return s_stopping; })) return;
        }
        if (Clock::now() - next > period * kMostBlocksBehind) next = Clock::now();
        if (s_paused) continue;
        std::fill(block.begin(), block.end(), 0.0f);
        std::lock_guard<std::recursive_mutex> mixing(s_deviceLock);
        SdlAudioMix(block.data(), kBlockFrames);
    }
}
} // namespace

void SilentAudioStart(int rate) {
    if (s_running) return;
    {
        std::lock_guard<std::mutex> hold(s_stateLock);
        s_stopping = false;
    }
    s_paused = false;
    s_running = true;
    s_thread = std::thread(RunDevice, rate);
}

void SilentAudioStop() {
    if (!s_running) return;
    {
        std::lock_guard<std::mutex> hold(s_stateLock);
        s_stopping = true;
    }
    s_wake.notify_all();
    s_thread.join();
    s_running = false;
}

bool SilentAudioRunning() {
    return s_running;
}

void SilentAudioLock() {
    s_deviceLock.lock();
}

void SilentAudioUnlock() {
    s_deviceLock.unlock();
}

void SilentAudioPause(int pause) {
    s_paused = pause != 0;
}
