// The headless backend's input devices, for tests: joysticks plugged, moved and unplugged, and
// the keyboard device losing its input.
#pragma once
#include <cstdint>

#include "platform/joystick.h"

// Plugs in pad `id` (0..15) centred with no button down; null caps give 0..65535 and 4 buttons.
void PlatHeadlessJoyPlug(uint32_t id, const PLATJOYCAPS* caps);
void PlatHeadlessJoyUnplug(uint32_t id);
// While set, asking for the pad's capabilities fails.
void PlatHeadlessJoyFailCaps(uint32_t id, int fail);
// Axis 'x' or 'y'; 0 when the pad is not plugged in or the axis is unknown.
int PlatHeadlessJoySetAxis(uint32_t id, char axis, uint32_t value);
// Button 1..32; 0 when the pad is not plugged in or the button is out of range.
int PlatHeadlessJoySetButton(uint32_t id, uint32_t button, int down);

// The keyboard device loses its input, as when another program takes the keyboard.
void PlatHeadlessKeyboardLoseInput();

// The next `count` creations of the input system fail (headless only).
void PlatHeadlessFailDirectInput(uint32_t count);
