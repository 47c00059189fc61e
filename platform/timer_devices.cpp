// The two timer devices: the headless virtual clock, whose timers run on the main thread as it
// passes, and the timer threads over the steady clock.
#include "platform/timer_device.h"

#include <chrono>
#include <thread>

#include "platform/headless.h"
#include "platform/timer_internal.h"

namespace timer_devices {
class HEADLESSTIMER final : public PLATTIMERDEVICE {
public:
    uint32_t Start(uint32_t periodMs, PLATTIMERPROC proc, void* user) override {
        return HeadlessTimerStart(periodMs, proc, user);
    }
    void Stop(uint32_t timerId) override { HeadlessTimerStop(timerId); }
    uint64_t NowMs() override { return HeadlessTimeMs(); }
    void Sleep(uint32_t ms) override { PlatHeadlessAdvance(ms); }
};

class THREADTIMER final : public PLATTIMERDEVICE {
public:
    uint32_t Start(uint32_t periodMs, PLATTIMERPROC proc, void* user) override {
        return ThreadTimerStart(periodMs, proc, user);
    }
    void Stop(uint32_t timerId) override { ThreadTimerStop(timerId); }
    uint64_t NowMs() override { return SteadyTimeMs(); }
    void Sleep(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

constinit HEADLESSTIMER s_headlessDevice;
constinit THREADTIMER s_threadDevice;
} // namespace timer_devices

PLATTIMERDEVICE* HeadlessTimerDevice() {
    return &timer_devices::s_headlessDevice;
}

PLATTIMERDEVICE* ThreadTimerDevice() {
    return &timer_devices::s_threadDevice;
}
