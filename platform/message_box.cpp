// Message boxes: SDL's simple dialog, or a recorded box printed to standard error when headless.
#include "platform/message_box.h"

#include <SDL.h>
#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sdl_state.h"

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
    if (PlatIsHeadless()) {
        s_boxes.push_back({text, caption, flags});
        fprintf(stderr, "[message box] %s: %s\n", caption, text);
        return 1;
    }
    // Without a display the box cannot be shown; the text must still reach the user somewhere.
    if (SDL_ShowSimpleMessageBox(SdlFlags(flags), caption, text, g_SdlWindow) != 0)
        fprintf(stderr, "%s: %s\n", caption, text);
    return 1;
}

const std::vector<PLATMSGBOXRECORD>& PlatHeadlessMessageBoxes() {
    return s_boxes;
}

void HeadlessResetMessageBoxes() {
    s_boxes.clear();
}
