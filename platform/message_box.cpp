// Message boxes: SDL's simple dialog, or a recorded box printed to standard error when headless.
#include "platform/message_box.h"

#include <SDL.h>
#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/box_signals.h"
#include "platform/headless.h"
#include "platform/sdl_calls.h"
#include "platform/sdl_state.h"
#include "platform/window_device.h"
#include "platform/window_internal.h"

PLATBOXSHOWER g_PlatShowBox = PlatSdlShowBox;

namespace {
std::vector<PLATMSGBOXRECORD> s_boxes;

uint32_t SdlFlags(uint32_t flags) {
    switch (flags & 0xF0) {
    case PLAT_MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
    case PLAT_MB_ICONEXCLAMATION: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}
} // namespace

int PlatMessageBox(const char* text, const char* caption, uint32_t flags) {
    if (!text) text = "";
    if (!caption) caption = "";
    return g_PlatWindow->MessageBox(text, caption, flags);
}

int HeadlessMessageBox(const char* text, const char* caption, uint32_t flags) {
    s_boxes.push_back({text, caption, flags});
    fprintf(stderr, "[message box] %s: %s\n", caption, text);
    return 1;
}

int SdlMessageBox(const char* text, const char* caption, uint32_t flags) {
    SdlReleaseForBox();
    BoxSignalsEndTheProcess();
    const int shown = g_PlatShowBox(flags, caption, text);
    BoxSignalsRestore();
    // Without a display the box cannot be shown; the text must still reach the user somewhere.
    if (shown != 0) fprintf(stderr, "%s: %s\n", caption, text);
    SdlTakeFocusBack();
    return 1;
}

int PlatSdlShowBox(uint32_t flags, const char* caption, const char* text) {
    if (!SdlLibraryOpen()) return -1; // as SDL fails without a display: the text goes to stderr
    return SDL_ShowSimpleMessageBox(SdlFlags(flags), caption, text, g_SdlWindow);
}

const std::vector<PLATMSGBOXRECORD>& PlatHeadlessMessageBoxes() {
    return s_boxes;
}

void HeadlessResetMessageBoxes() {
    s_boxes.clear();
}
