// The window's icon for both backends.
#include "platform/window_icon.h"

#include <SDL.h>

#include "platform/backend.h"
#include "platform/sdl_calls.h"
#include "platform/sdl_state.h"
#include "platform/window.h"
#include "platform/window_device.h"

namespace {
// Outlives each call because ShowIcon is handed a pointer into it.
std::vector<uint8_t> s_icon;
int s_width = 0, s_height = 0;
} // namespace

int PlatSetWindowIcon(const uint8_t* rgba, int width, int height) {
    // A refused icon leaves the previous one in place.
    if (!rgba || !PlatWindowExists() || width < 1 || height < 1 || width > 256 || height > 256)
        return 0;
    // Copies four bytes a pixel, at most 262144 for 256x256, so the caller may free its own.
    s_icon.assign(rgba, rgba + (size_t)width * (size_t)height * 4);
    s_width = width;
    s_height = height;
    return g_PlatWindow->ShowIcon(s_icon.data(), width, height);
}

int SdlSetWindowIcon(uint8_t* rgba, int width, int height) {
    // Without an SDL window there is nothing to set, which counts as success.
    if (!g_SdlWindow) return 1;
    // The surface borrows the pixels, so freeing it below leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return 0;
    SDL_SetWindowIcon(g_SdlWindow, surface);
    SDL_FreeSurface(surface);
    return 1;
}

// Before the first icon the sizes are 0 and the vector empty.
const std::vector<uint8_t>& PlatWindowIcon(int* width, int* height) {
    if (width) *width = s_width;
    if (height) *height = s_height;
    return s_icon;
}
