// The buffered keyboard device over the platform's key changes.
#include "platform/keyboard_device.h"

#include <algorithm>
#include <vector>

#include "platform/input.h"
#include "platform/input_device.h"
#include "platform/input_headless.h"
#include "platform/keys.h"

// Turns key changes into a shared table of held keys and a separate event buffer for each acquired
// device. OnKey, once installed as a listener, updates s_deviceDown and records the change in the
// devices listed in s_devices. Callers create a device, give it a buffer size, acquire it, then
// read the table with PlatKbdGetState or drain events with PlatKbdGetData. Losing input ends the
// acquisition until PlatKbdAcquire is called again.
struct PLATDINPUT {
    uint32_t version;
};

struct PLATKBDDEVICE {
    bool acquired = false;
    bool lost = false;
    bool overflowed = false;
    uint32_t bufferSize = 0;
    uint32_t sequence = 0;
    std::vector<PLATKBDEVENT> buffer;
};

namespace {
std::vector<PLATKBDDEVICE*> s_devices;
uint8_t s_deviceDown[256]; // keys down as the devices see them

void Record(PLATKBDDEVICE* d, uint8_t scanCode, bool down) {
    // The number advances even for a dropped event, so a gap shows a loss. With room for 2, events
    // 0 and 1 are kept and event 2 is dropped.
    uint32_t sequence = d->sequence++;
    if (d->buffer.size() >= d->bufferSize) {
        // A device with no buffer never reports an overflow.
        if (d->bufferSize) d->overflowed = true;
        return;
    }
    d->buffer.push_back({scanCode, down ? 0x80u : 0u, sequence});
}

void OnKey(const PLATKEY* key, int down) {
    uint8_t scanCode = key->scanCode;
    if (!scanCode) return; // mouse buttons
    bool now = down != 0;
    if ((s_deviceDown[scanCode] != 0) == now) return; // no change (a key held down twice)
    // The table follows keys even with no device acquired, so a key already held shows up right
    // after acquiring.
    s_deviceDown[scanCode] = now ? 0x80 : 0;
    for (PLATKBDDEVICE* d : s_devices)
        if (d->acquired) Record(d, scanCode, now);
}
} // namespace

namespace {
uint32_t s_failCreates = 0;
}

void PlatHeadlessFailDirectInput(uint32_t count) {
    s_failCreates = count;
}

bool HeadlessTakeDirectInputFailure() {
    // Each call uses up one failure: a count of 2 gives true twice, then false.
    if (!s_failCreates) return false;
    --s_failCreates;
    return true;
}

int32_t PlatDirectInputCreate(uint32_t version, PLATDINPUT** out) {
    if (!out) return PLAT_DIERR_INVALIDPARAM;
    if (g_PlatInput->RefusesDirectInput()) {
        *out = nullptr;
        return PLAT_DIERR_NOTINITIALIZED;
    }
    *out = new PLATDINPUT{version};
    return PLAT_DI_OK;
}

void PlatDirectInputRelease(PLATDINPUT* input) {
    delete input;
}

int32_t PlatKbdCreateDevice(PLATDINPUT* input, PLATKBDDEVICE** out) {
    if (!input || !out) return PLAT_DIERR_INVALIDPARAM;
    *out = new PLATKBDDEVICE;
    s_devices.push_back(*out);
    return PLAT_DI_OK;
}

void PlatKbdRelease(PLATKBDDEVICE* device) {
    if (!device) return;
    // The device leaves the list before it is deleted, or OnKey would follow a dangling pointer.
    s_devices.erase(std::remove(s_devices.begin(), s_devices.end(), device), s_devices.end());
    delete device;
}

int32_t PlatKbdSetBufferSize(PLATKBDDEVICE* device, uint32_t events) {
    if (!device || events > 4096) return PLAT_DIERR_INVALIDPARAM;
    device->bufferSize = events;
    // Shrinking keeps the oldest events.
    if (device->buffer.size() > events) device->buffer.resize(events);
    return PLAT_DI_OK;
}

int32_t PlatKbdAcquire(PLATKBDDEVICE* device) {
    if (!device) return PLAT_DIERR_INVALIDPARAM;
    // Acquiring a device that is already acquired keeps its unread events.
    if (!device->acquired) {
        device->buffer.clear();
        device->overflowed = false;
    }
    device->acquired = true;
    device->lost = false;
    return PLAT_DI_OK;
}

int32_t PlatKbdUnacquire(PLATKBDDEVICE* device) {
    if (!device) return PLAT_DIERR_INVALIDPARAM;
    device->acquired = false;
    return PLAT_DI_OK;
}

int32_t PlatKbdGetState(PLATKBDDEVICE* device, uint8_t state[256]) {
    if (!device || !state) return PLAT_DIERR_INVALIDPARAM;
    // After PlatKbdLoseInput the error is INPUTLOST; a device merely not acquired gives
    // NOTACQUIRED.
    if (!device->acquired) return device->lost ? PLAT_DIERR_INPUTLOST : PLAT_DIERR_NOTACQUIRED;
    std::copy(s_deviceDown, s_deviceDown + 256, state);
    return PLAT_DI_OK;
}

int32_t PlatKbdGetData(PLATKBDDEVICE* device, PLATKBDEVENT* events, uint32_t* count) {
    if (!device || !count || (*count && !events)) return PLAT_DIERR_INVALIDPARAM;
    if (!device->acquired) {
        *count = 0;
        return device->lost ? PLAT_DIERR_INPUTLOST : PLAT_DIERR_NOTACQUIRED;
    }
    // Asking for 10 with 3 buffered takes 3; asking for 0 takes none, and events may then be null.
    uint32_t n = std::min<uint32_t>(*count, (uint32_t)device->buffer.size());
    std::copy(device->buffer.begin(), device->buffer.begin() + n, events);
    device->buffer.erase(device->buffer.begin(), device->buffer.begin() + n);
    *count = n;
    int32_t result = device->overflowed ? PLAT_DI_BUFFEROVERFLOW : PLAT_DI_OK;
    // The overflow is reported once, even by a read that takes no events.
    device->overflowed = false;
    return result;
}

void PlatKbdLoseInput() {
    std::fill(s_deviceDown, s_deviceDown + 256, 0);
    for (PLATKBDDEVICE* d : s_devices) {
        // Devices that were not acquired keep their state and are not marked lost.
        if (!d->acquired) continue;
        d->acquired = false;
        d->lost = true;
        d->buffer.clear();
        d->overflowed = false;
    }
}

// Acquisition, buffer sizes and sequence numbers survive the reset.
void PlatKbdReset() {
    std::fill(s_deviceDown, s_deviceDown + 256, 0);
    s_failCreates = 0;
    for (PLATKBDDEVICE* d : s_devices) {
        d->buffer.clear();
        d->overflowed = false;
    }
}

void PlatKbdInstallListener() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    PlatAddKeyListener(OnKey);
}
