// The system keyboard as an input device: a 256-entry state by set-1 scan code (0x80 added for
// the extended keys) and a buffer of presses and releases, shaped after the DirectInput keyboard
// the game was written for. The device is always non-exclusive and works in the background.
#pragma once
#include <cstdint>

// Results, with the values of the system the game was written for; negative values are failures.
enum : int32_t {
    PLAT_DI_OK = 0,
    PLAT_DI_BUFFEROVERFLOW = 1, // a success: presses were lost since the last read
    PLAT_DIERR_NOTACQUIRED = (int32_t)0x8007000C,
    PLAT_DIERR_INPUTLOST = (int32_t)0x8007001E,
    PLAT_DIERR_INVALIDPARAM = (int32_t)0x80070057,
    PLAT_DIERR_NOTINITIALIZED = (int32_t)0x80070015,
};

inline bool PlatDiSucceeded(int32_t result) {
    return result >= 0;
}

struct PLATDINPUT;    // the input system
struct PLATKBDDEVICE; // one keyboard device over it

struct PLATKBDEVENT {
    uint32_t scanCode;
    uint32_t data;     // 0x80 for a press, 0 for a release
    uint32_t sequence; // counts every event of the device
};

int32_t PlatDirectInputCreate(uint32_t version, PLATDINPUT** out);
void PlatDirectInputRelease(PLATDINPUT* input);

// A new keyboard device, not acquired, with no buffer.
int32_t PlatKbdCreateDevice(PLATDINPUT* input, PLATKBDDEVICE** out);
void PlatKbdRelease(PLATKBDDEVICE* device);
// How many events the buffer keeps. When it is full, later events are dropped and the next read
// reports PLAT_DI_BUFFEROVERFLOW with the events that were kept.
int32_t PlatKbdSetBufferSize(PLATKBDDEVICE* device, uint32_t events);
// Starts reporting with an empty buffer; a device that lost its input must be acquired again.
int32_t PlatKbdAcquire(PLATKBDDEVICE* device);
int32_t PlatKbdUnacquire(PLATKBDDEVICE* device);
// 256 bytes, 0x80 for each key that is down.
int32_t PlatKbdGetState(PLATKBDDEVICE* device, uint8_t state[256]);
// Takes up to *count buffered events, oldest first; *count becomes the number taken.
int32_t PlatKbdGetData(PLATKBDDEVICE* device, PLATKBDEVENT* events, uint32_t* count);

// Inside the platform: every acquired device loses its input (the window lost the keyboard);
// the keys count as up until they go down again.
void PlatKbdLoseInput();
// Back to no key down and empty buffers (backend reset).
void PlatKbdReset();
// Called once: the device sees every key change from then on.
void PlatKbdInstallListener();
