// Opening and closing the one window through the window device of the backend in use.
#include "platform/window.h"

#include "platform/window_device.h"
#include "platform/window_internal.h"

namespace {
int s_windowOpen = 0;
}

int PlatCreateWindow(const char* title, PLATWNDPROC proc, int fullScreen) {
    PlatSetWindowProc(proc);
    if (!g_PlatWindow->Create(title, fullScreen)) return 0;
    s_windowOpen = 1;
    return 1;
}

void PlatDestroyWindow() {
    if (!s_windowOpen) return;
    g_PlatWindow->Destroy();
    s_windowOpen = 0;
}

int PlatWindowExists() {
    return s_windowOpen;
}
