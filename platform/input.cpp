// The input devices' reset and shutdown with the backend.
#include "platform/input.h"

#include "platform/cursor.h"
#include "platform/input_headless.h"
#include "platform/joystick.h"
#include "platform/keyboard_device.h"

void PlatInputReset() {
    static bool once = false;
    // The listener and the verbs are registered once per process, however often the backend
    // resets; the three device resets below run on every call.
    if (!once) {
        once = true;
        PlatKbdInstallListener();
        PlatInputAddScriptVerbs();
    }
    PlatCursorReset();
    PlatKbdReset();
    PlatJoyReset();
}

void PlatInputShutdown() {
    PlatJoyShutdown();
}

void PlatHeadlessKeyboardLoseInput() {
    PlatKbdLoseInput();
}
