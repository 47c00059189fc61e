// The X11 window's real size, asked of the X server through the Xlib that SDL itself loaded:
// SDL takes a full-screen window to have the desktop's size, though where no window manager
// resizes it the window keeps the size it was made with.
#include "platform/window_real_size.h"

#include <SDL_loadso.h>
#include <SDL_syswm.h>

#include "platform/sdl_calls.h"

SDLREALSIZE g_SdlRealWindowSize = SdlX11WindowSize;

namespace {
typedef int (*XGETGEOMETRY)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                            unsigned int*, unsigned int*);

XGETGEOMETRY GetGeometry() {
    static void* s_library = nullptr;
    static XGETGEOMETRY s_function = nullptr;
    if (!s_library) {
        s_library = SDL_LoadObject("libX11.so.6");
        if (s_library) s_function = (XGETGEOMETRY)SDL_LoadFunction(s_library, "XGetGeometry");
    }
    return s_function;
}
} // namespace

bool SdlX11WindowSize(SDL_Window* window, int* w, int* h) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    XGETGEOMETRY getGeometry = GetGeometry();
    if (!getGeometry) return false;
    Window root;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                     &border, &depth))
        return false;
    *w = (int)width;
    *h = (int)height;
    return width > 0 && height > 0;
}
