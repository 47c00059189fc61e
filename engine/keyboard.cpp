// The system keyboard device over the platform's buffered keyboard.
#include "engine/keyboard.h"

// Keeps one keyboard device over g_DirectInput and reads it in two ways: the current state of the
// keys, and the buffered presses. Both need CreateKeyboardDevice to have succeeded, and give 0
// without a device.
PLATDINPUT* g_DirectInput = nullptr;
PLATKBDDEVICE* g_KeyboardDevice = nullptr;

namespace {
// The device state, or 0 when it cannot be read; lost input is acquired again for next time.
int ReadState(uint8_t state[256]) {
    if (!g_KeyboardDevice) return 0;
    int32_t r = PlatKbdGetState(g_KeyboardDevice, state);
    if (r == PLAT_DIERR_INPUTLOST) PlatKbdAcquire(g_KeyboardDevice);
    return PlatDiSucceeded(r);
}
} // namespace

int CreateKeyboardDevice() {
    // A second call while the device exists also returns 0, so 0 does not prove that there is no
    // keyboard.
    if (!g_DirectInput || g_KeyboardDevice) return 0;
    PLATKBDDEVICE* device = nullptr;
    if (!PlatDiSucceeded(PlatKbdCreateDevice(g_DirectInput, &device))) return 0;
    if (!PlatDiSucceeded(PlatKbdSetBufferSize(device, KEYBOARD_BUFFER_EVENTS))) {
        PlatKbdRelease(device);
        return 0;
    }
    // Stored only once the buffer is set, so a failed set-up leaves the pointer null.
    g_KeyboardDevice = device;
    PlatKbdAcquire(device);
    return 1;
}

void ReleaseKeyboardDevice() {
    if (!g_KeyboardDevice) return;
    PlatKbdUnacquire(g_KeyboardDevice);
    PlatKbdRelease(g_KeyboardDevice);
    g_KeyboardDevice = nullptr;
}

uint32_t KeyDown(uint32_t scanCode) {
    uint8_t state[256];
    if (scanCode > 255 || !ReadState(state)) return 0;
    return (state[scanCode] & 0x80) ? 1 : 0;
}

uint32_t AnyKeyDown() {
    uint8_t state[256];
    if (!ReadState(state)) return 0;
    for (uint8_t s : state)
        if (s & 0x80) return 1;
    return 0;
}

uint32_t ReadKeyPress() {
    if (!g_KeyboardDevice) return 0;
    PLATKBDEVENT events[10];
    uint32_t count = 10;
    if (!PlatDiSucceeded(PlatKbdGetData(g_KeyboardDevice, events, &count))) return 0;
    // Releases are skipped. With a release of 0x1e and presses of 0x2d and 0x2e in one batch, 0x2d
    // is returned and the press of 0x2e is lost.
    for (uint32_t i = 0; i < count; ++i)
        if (events[i].data & 0x80) return events[i].scanCode;
    return 0;
}
