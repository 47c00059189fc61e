// Synthetic SDL events and a virtual gamepad for the SDL2 backend's tests.
#include "tests/support/sdl_events.h"

#include <cstdlib>

#include "platform/library_calls.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/sdl_calls.h"
#include "platform/sdl_state.h"
#include "platform/window.h"

// The calls only the tests make, looked up in the library the platform opened, as the platform's
// own are (this source compiles on its own, so the names below stay its own).
#define PELMUTTO_TEST_SDL_CALLS(X)                                                                 \
    X(SDL_JoystickAttachVirtual)                                                                   \
    X(SDL_JoystickDetachVirtual)                                                                   \
    X(SDL_JoystickSetVirtualAxis)                                                                  \
    X(SDL_JoystickSetVirtualButton)                                                                \
    X(SDL_PushEvent)

namespace {
// Each name in the list becomes a field with the type of SDL's own declaration, so a call added to
// the list gets both its pointer and its lookup.
struct TESTSDLCALLS {
#define PELMUTTO_TEST_SDL_CALL(name) decltype(&::name) name;
    PELMUTTO_TEST_SDL_CALLS(PELMUTTO_TEST_SDL_CALL)
#undef PELMUTTO_TEST_SDL_CALL
};

// The lookup runs once, on the first call. A missing name aborts the test program, so callers
// never meet a null pointer.
const TESTSDLCALLS& TestSdlCalls() {
    static const TESTSDLCALLS s_Calls = [] {
        TESTSDLCALLS calls{};
        LIBRARYCALLS library("libSDL2-2.0.so.0");
#define PELMUTTO_TEST_SDL_FIND(name) library.Find(#name, &calls.name);
        PELMUTTO_TEST_SDL_CALLS(PELMUTTO_TEST_SDL_FIND)
#undef PELMUTTO_TEST_SDL_FIND
        if (!library.AllFound("SDL's test events")) abort();
        return calls;
    }();
    return s_Calls;
}
} // namespace

// These names are redirected only after the table above is built. Defined earlier, they would be
// expanded inside the list too, and the fields and lookups would no longer compile.
#define SDL_JoystickAttachVirtual (TestSdlCalls().SDL_JoystickAttachVirtual)
#define SDL_JoystickDetachVirtual (TestSdlCalls().SDL_JoystickDetachVirtual)
#define SDL_JoystickSetVirtualAxis (TestSdlCalls().SDL_JoystickSetVirtualAxis)
#define SDL_JoystickSetVirtualButton (TestSdlCalls().SDL_JoystickSetVirtualButton)
#define SDL_PushEvent (TestSdlCalls().SDL_PushEvent)

namespace {
intptr_t Proc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return PlatDefWindowProc(message, wParam, lParam);
}

// Gives 0 when no window is open.
uint32_t WindowId() {
    return g_SdlWindow ? SDL_GetWindowID(g_SdlWindow) : 0;
}

// SDL copies the event into its queue, so a local one will do. Pumping at once means the event has
// been taken in when the helper returns.
void Push(SDL_Event e) {
    SDL_PushEvent(&e);
    PlatPump();
}
} // namespace

int SdlTestOpenWindow(int fullScreen) {
    // SDL reads the driver's name when its video starts, so this must come before the backend is
    // initialised.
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
    // The state repeats what the type says, so the two must agree. Only the scancode is filled in;
    // the key symbol and modifiers stay 0.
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
    // Nothing is pushed by hand here: SDL queues the window events of a size change itself, and
    // the pump takes them in. The window must already be open.
    SDL_SetWindowSize(g_SdlWindow, w, h);
    PlatPump();
}

int SdlTestAttachPad(SDLTESTPAD* pad) {
    // Paired with the SDL_QuitSubSystem in SdlTestDetachPad, as SDL counts these starts. A later
    // failure returns 0 with the subsystem still started and perhaps a pad attached, which
    // SdlTestDetachPad can also clear up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return 0;
    // With as many axes and buttons as the controller enums have, an enum value serves directly as
    // the joystick's axis or button number in the two setters below.
    pad->index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (pad->index < 0 || !SDL_IsGameController(pad->index)) return 0;
    pad->joystick = SDL_JoystickOpen(pad->index);
    return pad->joystick != nullptr;
}

void SdlTestDetachPad(SDLTESTPAD* pad) {
    // The joystick is closed before its device goes. Each step is checked on its own because
    // attaching may have stopped halfway, with an index but no open joystick.
    if (pad->joystick) SDL_JoystickClose(pad->joystick);
    if (pad->index >= 0) SDL_JoystickDetachVirtual(pad->index);
    pad->joystick = nullptr;
    pad->index = -1;
    // Pumped while the subsystem is still up, so the platform can take in the pad's removal before
    // SDL's controller support is let go.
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
