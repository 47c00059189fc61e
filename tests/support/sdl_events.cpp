// Synthetic SDL events and a virtual gamepad for the SDL2 backend's tests.
#include "tests/support/sdl_events.h"

#include <cstdlib>

#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/sdl_state.h"
#include "platform/window.h"

namespace {
intptr_t Proc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return PlatDefWindowProc(message, wParam, lParam);
}

uint32_t WindowId() {
    return g_SdlWindow ? SDL_GetWindowID(g_SdlWindow) : 0;
}

void Push(SDL_Event e) {
    SDL_PushEvent(&e);
    PlatPump();
}
} // namespace

int SdlTestOpenWindow(int fullScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!PlatInitBackend(PLAT_BACKEND_SDL)) return 0;
    return PlatCreateWindow("input test", Proc, fullScreen);
}

void SdlTestClose() {
    PlatShutdown();
}

void SdlTestKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    Push(e);
}

void SdlTestMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}

void SdlTestButton(uint8_t button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

void SdlTestWindowEvent(uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = event;
    Push(e);
}

void SdlTestResize(int w, int h) {
    SDL_SetWindowSize(g_SdlWindow, w, h);
    PlatPump();
}

int SdlTestAttachPad(SDLTESTPAD* pad) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return 0;
    pad->index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (pad->index < 0 || !SDL_IsGameController(pad->index)) return 0;
    pad->joystick = SDL_JoystickOpen(pad->index);
    return pad->joystick != nullptr;
}

void SdlTestDetachPad(SDLTESTPAD* pad) {
    if (pad->joystick) SDL_JoystickClose(pad->joystick);
    if (pad->index >= 0) SDL_JoystickDetachVirtual(pad->index);
    pad->joystick = nullptr;
    pad->index = -1;
    PlatPump();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlTestPadAxis(SDLTESTPAD* pad, SDL_GameControllerAxis axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(pad->joystick, axis, value);
    PlatPump();
}

void SdlTestPadButton(SDLTESTPAD* pad, SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad->joystick, button, down ? 1 : 0);
    PlatPump();
}
