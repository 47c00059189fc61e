// The SDL2 backend's window: desktop full screen or a window at a whole multiple of 640x480,
// the 8-bit screen shown through a colour table, and SDL's events turned into our messages.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/frame_changes.h"
#include "platform/keys.h"
#include "platform/little_endian.h"
#include "platform/pixel_block_move.h"
#include "platform/sdl_calls.h"
#include "platform/sdl_input.h"
#include "platform/sdl_state.h"
#include "platform/video_internal.h"
#include "platform/window.h"
#include "platform/window_internal.h"
#include "platform/window_real_size.h"

SDL_Window* g_SdlWindow = nullptr;
SDL_Renderer* g_SdlRenderer = nullptr;

namespace {
SDL_Texture* s_texture = nullptr;
const PLATKEY* s_keyByScancode[SDL_NUM_SCANCODES];
std::vector<uint32_t> s_lastPixels; // the last frame in window colours, shown again on expose
bool s_destroyPosted = false;
// The output is no whole multiple of the screen, so bars around the picture want clearing; where
// the picture covers the whole output, a clear would only be painted over.
bool s_bars = true;
// The whole-number scale the frame's texture is made at: SDL's software renderer stretches pixel
// by pixel and converts from the texture's format to the window's, so at a whole multiple the
// frame is widened here in the window's own format and the renderer only copies it. 1 for every
// other renderer or size.
int s_textureScale = 0;
// The last frame as it came (its bytes and, for 8 bits, its palette): a present converts and
// shows only the rectangles in which the next frame differs from it, none for the same picture.
std::vector<uint8_t> s_lastFrame;
PLATRGB s_lastPalette[256];
std::vector<PLATRECT> s_frameChanges;
// The software renderer draws into the window's own pixels, which keep what they show between
// frames: there a present draws only the changed rectangles, at this whole-number scale from the
// output's corner (ox, oy), and sends only them to the display. 0 where the whole output is
// drawn each frame (an accelerated renderer, or an output smaller than the screen).
int s_partialScale = 0;
int s_ox = 0, s_oy = 0;
// The changes drawn straight into the window's pixels have not reached the texture.
bool s_textureStale = false;
// The last wait ended without an event, having taken in all the window system had.
bool s_waitTookAll = false;
// Whether the game was last told it is the active application.
bool s_active = false;

// Lists in s_frameChanges the rectangles (bytes across) in which the frame differs from the last
// one, the whole frame when its size or palette changed, and makes it the last one.
void TakeChanges(const uint8_t* pixels, int rowBytes, int height, int pitch,
                 const PLATRGB* palette) {
    size_t size = (size_t)rowBytes * (size_t)height;
    if (s_lastFrame.size() != size ||
        (palette && memcmp(s_lastPalette, palette, sizeof s_lastPalette) != 0)) {
        s_lastFrame.resize(size);
        s_frameChanges = {{0, 0, rowBytes, height}};
    } else {
        PlatFrameChanges(s_lastFrame.data(), (size_t)rowBytes, pixels, (size_t)pitch, rowBytes,
                         height, &s_frameChanges);
    }
    for (const PLATRECT& r : s_frameChanges)
        for (int y = r.top; y < r.bottom; ++y)
            memcpy(&s_lastFrame[(size_t)y * rowBytes + r.left], pixels + (size_t)y * pitch + r.left,
                   (size_t)(r.right - r.left));
    if (palette) memcpy(s_lastPalette, palette, sizeof s_lastPalette);
}

void MapScancodes() {
    memset(s_keyByScancode, 0, sizeof s_keyByScancode);
    int count = 0;
    const PLATKEY* keys = PlatKeyTable(&count);
    for (int i = 0; i < count; ++i) {
        SDL_Scancode sc = SDL_GetScancodeFromName(keys[i].name);
        if (sc != SDL_SCANCODE_UNKNOWN && !s_keyByScancode[sc]) s_keyByScancode[sc] = &keys[i];
    }
}

// The largest whole multiple of 640x480 that fits the desktop's usable area, at least 1.
void WindowedSize(int* w, int* h) {
    SDL_Rect area;
    int scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0) {
        while (PLAT_SCREEN_WIDTH * (scale + 1) <= area.w &&
               PLAT_SCREEN_HEIGHT * (scale + 1) <= area.h - 40)
            ++scale;
    }
    *w = PLAT_SCREEN_WIDTH * scale;
    *h = PLAT_SCREEN_HEIGHT * scale;
}

// Whole-pixel scaling where the output holds at least one whole screen; below that the picture
// is shrunk to fit, keeping its aspect.
bool RendererIsSoftware() {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(g_SdlRenderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The window's pixels hold our 0xAARRGGBB words as they are (their top byte unused).
bool WindowTakesOurWords() {
    uint32_t format = SDL_GetWindowPixelFormat(g_SdlWindow);
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* MakeFrameTexture(int scale, uint32_t format) {
    SDL_Texture* texture = SDL_CreateTexture(g_SdlRenderer, format, SDL_TEXTUREACCESS_STREAMING,
                                             PLAT_SCREEN_WIDTH * scale, PLAT_SCREEN_HEIGHT * scale);
    // The frame is opaque: copied, not blended through its unused top byte.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

// Makes the frame's texture again when the scale it should have changed.
void UpdateFrameTexture(int w) {
    int scale = 1;
    if (!s_bars && RendererIsSoftware() && WindowTakesOurWords() && w / PLAT_SCREEN_WIDTH == 2)
        scale = 2;
    if (s_texture && scale == s_textureScale) return;
    if (s_texture) SDL_DestroyTexture(s_texture);
    s_textureScale = scale;
    s_texture = scale > 1 ? MakeFrameTexture(scale, SDL_GetWindowPixelFormat(g_SdlWindow))
                          : MakeFrameTexture(1, SDL_PIXELFORMAT_ARGB8888);
    if (!s_texture && scale > 1) {
        s_textureScale = 1;
        s_texture = MakeFrameTexture(1, SDL_PIXELFORMAT_ARGB8888);
    }
}

void UpdateScaling() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_SdlRenderer, &w, &h);
    s_bars = !(w > 0 && w % PLAT_SCREEN_WIDTH == 0 && h % PLAT_SCREEN_HEIGHT == 0 &&
               w / PLAT_SCREEN_WIDTH == h / PLAT_SCREEN_HEIGHT);
    bool whole = w >= PLAT_SCREEN_WIDTH && h >= PLAT_SCREEN_HEIGHT;
    SDL_RenderSetIntegerScale(g_SdlRenderer, whole ? SDL_TRUE : SDL_FALSE);
    // Where the renderer centres the picture at its whole-number scale.
    s_partialScale = 0;
    if (whole && RendererIsSoftware()) {
        s_partialScale = std::min(w / PLAT_SCREEN_WIDTH, h / PLAT_SCREEN_HEIGHT);
        s_ox = (w - PLAT_SCREEN_WIDTH * s_partialScale) / 2;
        s_oy = (h - PLAT_SCREEN_HEIGHT * s_partialScale) / 2;
    }
    UpdateFrameTexture(w);
}

SDL_Rect SdlRect(const PLATRECT& r, int scale) {
    return {r.left * scale, r.top * scale, (r.right - r.left) * scale, (r.bottom - r.top) * scale};
}

// A rectangle of the last frame into the texture at twice its size: each pixel twice across,
// each row twice.
void WidenIntoTexture(const PLATRECT& r) {
    SDL_Rect area = SdlRect(r, 2);
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s_texture, &area, &memory, &pitch) != 0) return;
    const size_t bytes = (size_t)(r.right - r.left) * 8;
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t* src = &s_lastPixels[(size_t)y * PLAT_SCREEN_WIDTH + r.left];
        uint8_t* first = (uint8_t*)memory + (size_t)(y - r.top) * 2 * pitch;
        uint64_t* pair = (uint64_t*)first;
        for (int x = 0; x < r.right - r.left; ++x)
            pair[x] = src[x] * 0x100000001ull;
        PixelBlockMove(first + pitch, first, bytes);
    }
    SDL_UnlockTexture(s_texture);
}

// A rectangle of the last frame (screen pixels) into the texture.
void UpdateTextureRect(const PLATRECT& r) {
    if (s_textureScale > 1) return WidenIntoTexture(r);
    SDL_Rect area = SdlRect(r, 1);
    SDL_UpdateTexture(s_texture, &area, &s_lastPixels[(size_t)r.top * PLAT_SCREEN_WIDTH + r.left],
                      PLAT_SCREEN_WIDTH * 4);
}

// The OpenGL the accelerated renderer runs on draws on the processor (as in a virtual machine
// or a remote session): there, SDL's own software renderer costs a third of it per frame.
bool RendererIsSoftwareGl() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(g_SdlRenderer, &info) != 0 || !info.name) return false;
    if (strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    typedef const unsigned char* (*GETSTRING)(unsigned int);
    GETSTRING getString = (GETSTRING)SDL_GL_GetProcAddress("glGetString");
    const char* name = getString ? (const char*)getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    return strstr(name, "llvmpipe") || strstr(name, "softpipe") ||
           strstr(name, "Software Rasterizer") || strstr(name, "SWR");
}

// The accelerated renderer, or the software one where that is cheaper; a renderer the user
// named in SDL_RENDER_DRIVER is taken as it is.
SDL_Renderer* MakeRenderer() {
    SDL_Renderer* renderer = SDL_CreateRenderer(g_SdlWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return SDL_CreateRenderer(g_SdlWindow, -1, 0);
    if (getenv("SDL_RENDER_DRIVER")) return renderer;
    g_SdlRenderer = renderer;
    if (!RendererIsSoftwareGl()) return renderer;
    SDL_DestroyRenderer(renderer);
    // The window's own pixels straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(g_SdlWindow, -1, SDL_RENDERER_SOFTWARE);
    return renderer ? renderer : SDL_CreateRenderer(g_SdlWindow, -1, SDL_RENDERER_ACCELERATED);
}

// The whole output: the bars cleared and the texture scaled over the rest.
void DrawWhole() {
    if (s_bars) {
        SDL_SetRenderDrawColor(g_SdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(g_SdlRenderer);
    }
    SDL_RenderCopy(g_SdlRenderer, s_texture, nullptr, nullptr);
    SDL_RenderPresent(g_SdlRenderer);
}

// A rectangle of the last frame straight into the window's pixels at the whole-number scale:
// each pixel `scale` times across, each row `scale` times.
void ScaleIntoWindow(const SDL_Surface* surface, const PLATRECT& r) {
    const int scale = s_partialScale, w = r.right - r.left;
    const size_t bytes = (size_t)w * scale * 4;
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t* src = &s_lastPixels[(size_t)y * PLAT_SCREEN_WIDTH + r.left];
        uint8_t* first = (uint8_t*)surface->pixels + (size_t)(s_oy + y * scale) * surface->pitch +
                         (size_t)(s_ox + r.left * scale) * 4;
        if (scale == 2) {
            for (int x = 0; x < w; ++x) {
                uint64_t pair = src[x] * 0x100000001ull;
                memcpy(first + (size_t)x * 8, &pair, 8);
            }
        } else {
            uint32_t* out = (uint32_t*)first;
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < scale; ++k)
                    *out++ = src[x];
        }
        for (int k = 1; k < scale; ++k)
            memcpy(first + (size_t)k * surface->pitch, first, bytes);
    }
}

// Only the changed rectangles drawn into the window's pixels and sent to the display; false when
// the window's pixels cannot take them, and the whole output is to be drawn. The software
// renderer draws into the same pixels, and has nothing left to draw when a frame comes.
bool DrawChanges(const std::vector<PLATRECT>& changes) {
    SDL_Surface* surface = SDL_GetWindowSurface(g_SdlWindow);
    if (!surface || (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
                     surface->format->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    if (surface->w < s_ox + PLAT_SCREEN_WIDTH * s_partialScale ||
        surface->h < s_oy + PLAT_SCREEN_HEIGHT * s_partialScale)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    SDL_Rect sent[kMaxFrameChanges];
    int count = 0;
    for (const PLATRECT& r : changes) {
        ScaleIntoWindow(surface, r);
        sent[count] = SdlRect(r, s_partialScale);
        sent[count].x += s_ox;
        sent[count].y += s_oy;
        ++count;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurfaceRects(g_SdlWindow, sent, count) == 0;
}

// The whole last frame over the whole output.
void ShowLast() {
    if (!s_texture || s_lastPixels.empty()) return;
    UpdateTextureRect(kWholeScreen);
    s_textureStale = false;
    DrawWhole();
}

// Shows the changed rectangles of the last frame (screen pixels). The texture is brought up to
// date only where the whole output is drawn from it: an accelerated renderer, whose output is
// drawn afresh each frame, gets only the changed rectangles; a whole redraw of the software
// renderer's output (after a resize) takes the whole frame into it first.
void ShowChanges(const std::vector<PLATRECT>& changes) {
    if (!s_texture || s_lastPixels.empty() || changes.empty()) return;
    if (s_partialScale > 0 && changes.size() <= kMaxFrameChanges && DrawChanges(changes)) {
        s_textureStale = true;
        return;
    }
    if (s_textureStale) return ShowLast();
    for (const PLATRECT& r : changes)
        UpdateTextureRect(r);
    DrawWhole();
}

void PostDestroyOnce() {
    if (s_destroyPosted) return;
    s_destroyPosted = true;
    PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
}

// A window that gains the focus tells the game that it is active (the board is redrawn), then
// asks it to realise its palette (the screen's palette is attached again), in that order.
void Activate() {
    s_active = true;
    PlatPostMessage(PLAT_WM_ACTIVATEAPP, 1, 0);
    PlatPostMessage(PLAT_WM_QUERYNEWPALETTE, 0, 0);
}

// SDL takes a full-screen window to have the desktop's size whether or not anything made it so;
// where no window manager did, the window keeps the size it was made with and a picture scaled
// for the desktop would show only in part. The window then counts as the window it is, at its
// real size. Later changes of size reach SDL from the window system.
void FollowRealSize() {
    int realW = 0, realH = 0, w = 0, h = 0;
    if (!g_SdlRealWindowSize || !g_SdlRealWindowSize(g_SdlWindow, &realW, &realH)) return;
    SDL_GetWindowSize(g_SdlWindow, &w, &h);
    if (realW == w && realH == h) return;
    if (SDL_GetWindowFlags(g_SdlWindow) & SDL_WINDOW_FULLSCREEN)
        SDL_SetWindowFullscreen(g_SdlWindow, 0);
    SDL_SetWindowSize(g_SdlWindow, realW, realH);
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: PostDestroyOnce(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Activate(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        PlatResetKeys();
        s_active = false;
        PlatPostMessage(PLAT_WM_ACTIVATEAPP, 0, 0);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        FollowRealSize();
        UpdateScaling();
        ShowLast();
        break;
    case SDL_WINDOWEVENT_EXPOSED: ShowLast(); break;
    default: break;
    }
}

void HandleEvent(const SDL_Event& e) {
    SdlInputHandleEvent(e); // mouse, gamepads and the input side of focus changes
    switch (e.type) {
    case SDL_QUIT: PostDestroyOnce(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
    case SDL_KEYDOWN:
        // Alt+Enter switches between full screen and a window; the game does not see it.
        if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
            if (!e.key.repeat) SdlToggleFullScreen();
            break;
        }
        [[fallthrough]];
    case SDL_KEYUP:
        if (!e.key.repeat && e.key.keysym.scancode < SDL_NUM_SCANCODES)
            PlatFeedKey(s_keyByScancode[e.key.keysym.scancode], e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        // The game's character message carries single bytes of Windows-1252, the code page its
        // names are stored, drawn and printed in.
        for (char c : PlatCp1252FromUtf8(e.text.text))
            PlatPostMessage(PLAT_WM_CHAR, (uint8_t)c, 0);
        break;
    default: break;
    }
}

// SDL falls back to drivers that show nothing where there is no display; those are taken only
// when the user names them (tests run on the dummy driver).
bool DriverShows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const char* const displayLess[] = {"offscreen", "dummy", "evdev"};
    bool shows = true;
    for (const char* name : displayLess)
        if (strcmp(driver, name) == 0) shows = false;
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return shows || (named && strstr(named, driver));
}
} // namespace

int SdlCreateWindow(const char* title, int fullScreen) {
    if (!SdlLibraryOpen()) return 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return 0;
    }
    if (!DriverShows()) {
        fprintf(stderr, "SDL video: no display (SDL found only its \"%s\" driver)\n",
                SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 0;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    int w = PLAT_SCREEN_WIDTH, h = PLAT_SCREEN_HEIGHT;
    uint32_t flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else {
        flags |= SDL_WINDOW_RESIZABLE;
        WindowedSize(&w, &h);
    }
    g_SdlWindow =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!g_SdlWindow) {
        fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return 0;
    }
    g_SdlRenderer = MakeRenderer();
    if (!g_SdlRenderer) {
        fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        return 0;
    }
    SDL_RenderSetLogicalSize(g_SdlRenderer, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT);
    UpdateScaling();
    s_lastPixels.assign((size_t)PLAT_SCREEN_WIDTH * PLAT_SCREEN_HEIGHT, 0xFF000000u);
    MapScancodes();
    SDL_StartTextInput();
    s_destroyPosted = false;
    s_lastFrame.clear();
    s_active = (SDL_GetWindowFlags(g_SdlWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
    FollowRealSize();
    UpdateScaling();
    ShowLast();
    return 1;
}

void SdlReleaseForBox() {
    if (g_SdlWindow) SDL_SetWindowMouseGrab(g_SdlWindow, SDL_FALSE);
}

void SdlTakeFocusBack() {
    if (!g_SdlWindow) return;
    SdlPollEvents(); // the box's taking of the focus
    SDL_RaiseWindow(g_SdlWindow);
    SDL_SetWindowInputFocus(g_SdlWindow);
    if (!s_active) Activate();
    // Confined again, as on every gain of the focus.
    SDL_SetWindowMouseGrab(g_SdlWindow, SDL_TRUE);
}

void SdlShutdownVideo() {
    if (s_texture) SDL_DestroyTexture(s_texture);
    if (g_SdlRenderer) SDL_DestroyRenderer(g_SdlRenderer);
    if (g_SdlWindow) SDL_DestroyWindow(g_SdlWindow);
    s_texture = nullptr;
    s_textureScale = 0;
    g_SdlRenderer = nullptr;
    g_SdlWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPollEvents() {
    if (!g_SdlWindow) return;
    // Right after a wait that ended without an event the window system has nothing new: what
    // is queued is taken without asking it again (the next wait asks first).
    if (!s_waitTookAll) SDL_PumpEvents();
    s_waitTookAll = false;
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        HandleEvent(e);
}

void SdlWaitEvents(int ms) {
    if (!g_SdlWindow) {
        if (ms > 0) SDL_Delay((uint32_t)ms);
        return;
    }
    SDL_Event e;
    if (ms <= 0) {
        SdlPollEvents();
        return;
    }
    s_waitTookAll = false;
    if (!SDL_WaitEventTimeout(&e, ms)) {
        s_waitTookAll = true;
        return;
    }
    HandleEvent(e);
    SdlPollEvents();
}

void SdlPresent16(const uint8_t* pixels, int width, int height, int pitch) {
    if (!g_SdlWindow) return;
    int w = width < PLAT_SCREEN_WIDTH ? width : PLAT_SCREEN_WIDTH;
    int h = height < PLAT_SCREEN_HEIGHT ? height : PLAT_SCREEN_HEIGHT;
    TakeChanges(pixels, w * 2, h, pitch, nullptr);
    if (s_frameChanges.empty()) return;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = pixels + (size_t)y * pitch;
        uint32_t* dst = &s_lastPixels[(size_t)y * PLAT_SCREEN_WIDTH];
        for (int x = 0; x < w; ++x) {
            uint32_t v = GetLE16(src + x * 2);
            uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            dst[x] =
                0xFF000000u | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
        }
    }
    // The movie's frames change whole: shown whole.
    ShowLast();
}

int SdlToggleFullScreen() {
    if (!g_SdlWindow) return 0;
    bool full = (SDL_GetWindowFlags(g_SdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full) {
        SDL_SetWindowFullscreen(g_SdlWindow, 0);
        SDL_SetWindowResizable(g_SdlWindow, SDL_TRUE);
        int w, h;
        WindowedSize(&w, &h);
        SDL_SetWindowSize(g_SdlWindow, w, h);
        SDL_SetWindowPosition(g_SdlWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(g_SdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    FollowRealSize();
    UpdateScaling();
    ShowLast();
    return (SDL_GetWindowFlags(g_SdlWindow) & SDL_WINDOW_FULLSCREEN) ? 1 : 0;
}

void SdlPresent8(const uint8_t* pixels, int width, int height, int pitch, const PLATRGB* palette) {
    if (!g_SdlWindow) return;
    int w = width < PLAT_SCREEN_WIDTH ? width : PLAT_SCREEN_WIDTH;
    int h = height < PLAT_SCREEN_HEIGHT ? height : PLAT_SCREEN_HEIGHT;
    TakeChanges(pixels, w, h, pitch, palette);
    if (s_frameChanges.empty()) return;
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] =
            0xFF000000u | (uint32_t)palette[i].r << 16 | (uint32_t)palette[i].g << 8 | palette[i].b;
    for (const PLATRECT& r : s_frameChanges)
        for (int y = r.top; y < r.bottom; ++y) {
            const uint8_t* src = pixels + (size_t)y * pitch;
            uint32_t* dst = &s_lastPixels[(size_t)y * PLAT_SCREEN_WIDTH];
            for (int x = r.left; x < r.right; ++x)
                dst[x] = colours[src[x]];
        }
    ShowChanges(s_frameChanges);
}
