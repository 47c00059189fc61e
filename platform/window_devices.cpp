// The two window devices: the headless window, which is only a flag, with its recorded message
// boxes and the virtual clock that each wait moves on; and the SDL2 window with its events.
#include "platform/window_device.h"

#include <cstdlib>

#include "platform/backend.h"
#include "platform/sdl_input.h"
#include "platform/timer_internal.h"
#include "platform/window_internal.h"

namespace window_devices {
constexpr int kMaxWaitMs = 10;
// Past the longest frame period: the cap only bounds a wait whose timer was stopped meanwhile.
constexpr int kMaxIdleForMs = 100;

class HEADLESSWINDOW final : public PLATWINDOWDEVICE {
public:
    int Create(const char*, int) override { return 1; }
    void Destroy() override {}
    int ShowIcon(uint8_t*, int, int) override { return 1; }
    void CollectEvents() override {}
    void Idle() override { HeadlessStepClock(); }
    // The virtual clock moves to the next due timer, whichever it is, as in every pump.
    void IdleFor(uint32_t, uint32_t) override { HeadlessStepClock(); }
    void AwaitMessage() override { HeadlessStepClock(); }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        return HeadlessMessageBox(text, caption, flags);
    }
    int WarpCursor(int32_t, int32_t) override { return 1; }
    void ShowCursor(bool) override {}
    bool MaySpool() override { return getenv("CUPS_SERVER") != nullptr; }
};

class SDLWINDOW final : public PLATWINDOWDEVICE {
public:
    int Create(const char* title, int fullScreen) override {
        return SdlCreateWindow(title, fullScreen);
    }
    void Destroy() override { SdlShutdownVideo(); }
    int ShowIcon(uint8_t* rgba, int width, int height) override {
        return SdlSetWindowIcon(rgba, width, height);
    }
    void CollectEvents() override { SdlPollEvents(); }
    // Nothing the program waits for can change before the next timer call or the next event:
    // sleep until the first of them, the timer's due time rounded up to the millisecond, so that
    // the tick and the palette are seen at most a millisecond late. The cap bounds the wait for
    // a timer started on another thread during it.
    void Idle() override { SdlWaitEvents(ThreadTimerWaitMs(kMaxWaitMs)); }
    // Each wake of the idle game costs more than the little it does then: the frame loop sleeps
    // through the ticks before its next frame. Any other timer's call still ends the wait.
    void IdleFor(uint32_t timerId, uint32_t calls) override {
        SdlWaitEvents(ThreadTimerWaitMs(kMaxIdleForMs, timerId, calls));
    }
    void AwaitMessage() override { SdlWaitEvents(kMaxWaitMs); }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        return SdlMessageBox(text, caption, flags);
    }
    int WarpCursor(int32_t x, int32_t y) override { return SdlWarpCursor(x, y); }
    void ShowCursor(bool show) override { SdlShowCursor(show); }
    bool MaySpool() override { return true; }
};

constinit HEADLESSWINDOW s_headlessDevice;
constinit SDLWINDOW s_sdlDevice;
} // namespace window_devices

PLATWINDOWDEVICE* HeadlessWindowDevice() {
    return &window_devices::s_headlessDevice;
}

PLATWINDOWDEVICE* SdlWindowDevice() {
    return &window_devices::s_sdlDevice;
}
