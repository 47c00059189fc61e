// The SDL2 backend's input: mouse moves in game coordinates (the renderer's 640x480 logical size
// maps them), the mouse buttons as keys, the cursor kept inside the window while it has the
// focus, and gamepads through SDL's game-controller mapping.
#include "platform/sdl_input.h"

#include <SDL.h>

#include "platform/cursor.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "platform/sdl_calls.h"
#include "platform/sdl_state.h"

namespace {
struct Pad {
    SDL_GameController* controller; // a pad SDL has a mapping for
    SDL_Joystick* joystick;         // any other joystick
};
Pad s_pads[PLAT_JOY_MAX];
uint32_t s_padCount = 0;
bool s_opened = false;
bool s_subsystem = false;

// Only events of our window carry game coordinates: the renderer maps those to its logical
// size. Others (a warp echoed while the pointer is outside) leave the position alone.
bool OurWindow(uint32_t windowId) {
    return g_SdlWindow && windowId == SDL_GetWindowID(g_SdlWindow);
}

void FeedButton(const SDL_MouseButtonEvent& e, int down) {
    const char* name = e.button == SDL_BUTTON_LEFT    ? "Left Button"
                       : e.button == SDL_BUTTON_RIGHT ? "Right Button"
                                                      : nullptr;
    if (OurWindow(e.windowID)) PlatCursorMoved(e.x, e.y);
    if (name) PlatFeedKey(PlatFindKey(name), down);
}

void HandleWindow(const SDL_WindowEvent& e) {
    SDL_Window* window = SDL_GetWindowFromID(e.windowID);
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Confined while the game has the focus, so that both edges of the screen are reachable.
        if (window) SDL_SetWindowMouseGrab(window, SDL_TRUE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys let go elsewhere are never reported, so the keyboard device starts afresh.
        PlatKbdLoseInput();
        break;
    default: break;
    }
}

void OpenPads() {
    if (s_opened) return;
    s_opened = true;
    if (!SdlLibraryOpen()) return;
    if (!s_subsystem) {
        // Joysticks are read whether or not the window has the focus, as the game expects.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        s_subsystem = true;
    }
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count && s_padCount < PLAT_JOY_MAX; ++i) {
        Pad pad{nullptr, nullptr};
        if (SDL_IsGameController(i))
            pad.controller = SDL_GameControllerOpen(i);
        else
            pad.joystick = SDL_JoystickOpen(i);
        if (pad.controller || pad.joystick) s_pads[s_padCount++] = pad;
    }
}

const Pad* AttachedPad(uint32_t id) {
    OpenPads();
    if (id >= s_padCount) return nullptr;
    const Pad& pad = s_pads[id];
    if (pad.controller && SDL_GameControllerGetAttached(pad.controller)) return &pad;
    if (pad.joystick && SDL_JoystickGetAttached(pad.joystick)) return &pad;
    return nullptr;
}

uint32_t AxisValue(int16_t v) {
    return (uint32_t)((int32_t)v + 32768);
}

// The stick gives the position; a d-pad or hat direction held puts the axis at its end.
void ApplyDirections(bool up, bool down, bool left, bool right, PLATJOYPOS* pos) {
    if (left) pos->x = 0;
    if (right) pos->x = PLAT_JOY_AXIS_MAX;
    if (up) pos->y = 0;
    if (down) pos->y = PLAT_JOY_AXIS_MAX;
}

// South and east are buttons 1 and 2; the rest follow.
const SDL_GameControllerButton s_buttonOrder[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
};
const uint32_t s_buttonCount = sizeof s_buttonOrder / sizeof s_buttonOrder[0];

void ReadController(SDL_GameController* c, PLATJOYPOS* pos) {
    pos->x = AxisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    pos->y = AxisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    ApplyDirections(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP),
                    SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                    SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                    SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), pos);
    pos->buttons = 0;
    for (uint32_t i = 0; i < s_buttonCount; ++i)
        if (SDL_GameControllerGetButton(c, s_buttonOrder[i])) pos->buttons |= 1u << i;
}

void ReadJoystick(SDL_Joystick* j, PLATJOYPOS* pos) {
    pos->x = SDL_JoystickNumAxes(j) > 0 ? AxisValue(SDL_JoystickGetAxis(j, 0)) : 32768;
    pos->y = SDL_JoystickNumAxes(j) > 1 ? AxisValue(SDL_JoystickGetAxis(j, 1)) : 32768;
    uint8_t hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : 0;
    ApplyDirections(hat & SDL_HAT_UP, hat & SDL_HAT_DOWN, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT,
                    pos);
    pos->buttons = 0;
    int buttons = SDL_JoystickNumButtons(j);
    for (int i = 0; i < buttons && i < 32; ++i)
        if (SDL_JoystickGetButton(j, i)) pos->buttons |= 1u << i;
}
} // namespace

void SdlInputHandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (OurWindow(e.motion.windowID)) PlatCursorMoved(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN: FeedButton(e.button, 1); break;
    case SDL_MOUSEBUTTONUP: FeedButton(e.button, 0); break;
    case SDL_WINDOWEVENT: HandleWindow(e.window); break;
    default: break;
    }
}

int SdlWarpCursor(int32_t x, int32_t y) {
    if (!g_SdlWindow || !g_SdlRenderer) return 0;
    int wx = 0, wy = 0;
    // The middle of the game pixel, so that the move reported back lands on the same pixel.
    SDL_RenderLogicalToWindow(g_SdlRenderer, (float)x + 0.5f, (float)y + 0.5f, &wx, &wy);
    SDL_WarpMouseInWindow(g_SdlWindow, wx, wy);
    return 1;
}

void SdlShowCursor(bool show) {
    if (SdlLibraryIsOpen() && SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

uint32_t SdlJoyGetPos(uint32_t id, PLATJOYPOS* pos) {
    const Pad* pad = AttachedPad(id);
    if (!pad) return PLAT_JOYERR_UNPLUGGED;
    if (pad->controller)
        ReadController(pad->controller, pos);
    else
        ReadJoystick(pad->joystick, pos);
    return PLAT_JOYERR_NOERROR;
}

uint32_t SdlJoyGetCaps(uint32_t id, PLATJOYCAPS* caps) {
    const Pad* pad = AttachedPad(id);
    if (!pad) return PLAT_JOYERR_UNPLUGGED;
    uint32_t buttons = s_buttonCount;
    if (pad->joystick) {
        int n = SDL_JoystickNumButtons(pad->joystick);
        buttons = n < 0 ? 0 : (n > 32 ? 32 : (uint32_t)n);
    }
    *caps = {0, PLAT_JOY_AXIS_MAX, 0, PLAT_JOY_AXIS_MAX, buttons};
    return PLAT_JOYERR_NOERROR;
}

void SdlJoyClose() {
    for (uint32_t i = 0; i < s_padCount; ++i) {
        if (s_pads[i].controller) SDL_GameControllerClose(s_pads[i].controller);
        if (s_pads[i].joystick) SDL_JoystickClose(s_pads[i].joystick);
        s_pads[i] = Pad{nullptr, nullptr};
    }
    s_padCount = 0;
    s_opened = false;
    if (s_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s_subsystem = false;
}
