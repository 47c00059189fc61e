// The system keyboard device: direct key tests by scan code and the buffered key presses.
#pragma once
#include <cstdint>

#include "platform/keyboard_device.h"

enum : uint32_t { KEYBOARD_BUFFER_EVENTS = 56 };

extern PLATDINPUT* g_DirectInput;       // made by the start-up stages
extern PLATKBDDEVICE* g_KeyboardDevice; // null when the keyboard could not be set up

// Creates and acquires the device over g_DirectInput with a buffer of 56 events; a failure
// leaves the keyboard unusable without a message. 1 on success.
int CreateKeyboardDevice();
void ReleaseKeyboardDevice();
// 1 while the key (a scan code) is down; 0 on any failure (lost input is acquired again).
uint32_t KeyDown(uint32_t scanCode);
uint32_t AnyKeyDown();
// The scan code of the first press among up to 10 buffered events, which are all used up;
// 0 when there is none or the read fails.
uint32_t ReadKeyPress();
