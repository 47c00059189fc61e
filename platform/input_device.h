// Inside the platform layer: what the joystick and keyboard calls ask of the backend in use, the
// SDL2 game controllers or the headless pads that scripts and tests move.
#pragma once
#include <cstdint>

#include "platform/joystick.h"

class PLATINPUTDEVICE {
public:
    virtual uint32_t JoyGetPos(uint32_t id, PLATJOYPOS* pos) = 0;
    virtual uint32_t JoyGetCaps(uint32_t id, PLATJOYCAPS* caps) = 0;
    // After the headless pads are cleared: the SDL2 backend closes its controllers, the headless
    // one plugs the pads that PELMUTTO_JOYSTICKS asks for.
    virtual void JoyReset() = 0;
    // True when making a keyboard's input object is to fail (headless: an injected failure).
    virtual bool RefusesDirectInput() = 0;

protected:
    // Each backend's device lives as long as the program: none is deleted.
    ~PLATINPUTDEVICE() = default;
};

PLATINPUTDEVICE* HeadlessInputDevice();
PLATINPUTDEVICE* SdlInputDevice();

// The input device of the backend in use, chosen when the platform opens.
extern PLATINPUTDEVICE* g_PlatInput;
