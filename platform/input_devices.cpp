// The two input devices: the headless pads that scripts and tests move, with the failures they
// inject, and the SDL2 backend's game controllers.
#include "platform/input_device.h"

#include "platform/input.h"
#include "platform/sdl_input.h"

namespace input_devices {
class HEADLESSINPUT final : public PLATINPUTDEVICE {
public:
    uint32_t JoyGetPos(uint32_t id, PLATJOYPOS* pos) override { return HeadlessJoyGetPos(id, pos); }
    uint32_t JoyGetCaps(uint32_t id, PLATJOYCAPS* caps) override {
        return HeadlessJoyGetCaps(id, caps);
    }
    void JoyReset() override { HeadlessJoyPlugFromSettings(); }
    bool RefusesDirectInput() override { return HeadlessTakeDirectInputFailure(); }
};

class SDLINPUT final : public PLATINPUTDEVICE {
public:
    uint32_t JoyGetPos(uint32_t id, PLATJOYPOS* pos) override { return SdlJoyGetPos(id, pos); }
    uint32_t JoyGetCaps(uint32_t id, PLATJOYCAPS* caps) override { return SdlJoyGetCaps(id, caps); }
    void JoyReset() override { SdlJoyClose(); }
    bool RefusesDirectInput() override { return false; }
};

constinit HEADLESSINPUT s_headlessDevice;
constinit SDLINPUT s_sdlDevice;
} // namespace input_devices

PLATINPUTDEVICE* HeadlessInputDevice() {
    return &input_devices::s_headlessDevice;
}

PLATINPUTDEVICE* SdlInputDevice() {
    return &input_devices::s_sdlDevice;
}
