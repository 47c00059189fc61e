// Opening and closing the one window; the SDL2 backend makes a real one, headless keeps a flag.
#include "platform/window.h"

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/window_internal.h"

namespace {
int s_open = 0;
}

int PlatCreateWindow(const char* title, PLATWNDPROC proc, int fullScreen) {
    PlatSetWindowProc(proc);
    if (!PlatIsHeadless() && !SdlCreateWindow(title, fullScreen)) return 0;
    s_open = 1;
    return 1;
}

void PlatDestroyWindow() {
    if (!s_open) return;
    if (!PlatIsHeadless()) SdlShutdownVideo();
    s_open = 0;
}

int PlatWindowExists() {
    return s_open;
}
