// Inside the platform layer: what the window, its events, cursor, icon and message boxes ask of
// the backend in use, the SDL2 window or the headless one that only keeps a flag.
#pragma once
#include <cstdint>

class PLATWINDOWDEVICE {
public:
    // 0 when the window cannot be had.
    virtual int Create(const char* title, int fullScreen) = 0;
    virtual void Destroy() = 0;
    // The icon, kept by the caller until the next one; 0 when it cannot be set.
    virtual int ShowIcon(uint8_t* rgba, int width, int height) = 0;
    // Takes in what the window system has without letting time pass.
    virtual void CollectEvents() = 0;
    // The wait of a pump pass, and of a message wait that found nothing: time passes.
    virtual void Idle() = 0;
    // The same, for a caller with nothing to do before timer `timerId` has called `calls` more
    // times: the wait runs on through that timer's earlier calls.
    virtual void IdleFor(uint32_t timerId, uint32_t calls) = 0;
    virtual void AwaitMessage() = 0;
    virtual int MessageBox(const char* text, const char* caption, uint32_t flags) = 0;
    // 1 when the system cursor moved there (headless: always).
    virtual int WarpCursor(int32_t x, int32_t y) = 0;
    virtual void ShowCursor(bool show) = 0;
    // Whether printing may ask a spooler: the headless backend asks only one that CUPS_SERVER
    // names, never the machine's own.
    virtual bool MaySpool() = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATWINDOWDEVICE() = default;
};

PLATWINDOWDEVICE* HeadlessWindowDevice();
PLATWINDOWDEVICE* SdlWindowDevice();

// The window device of the backend in use, chosen when the platform opens.
extern PLATWINDOWDEVICE* g_PlatWindow;
