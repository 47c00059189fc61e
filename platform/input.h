// Inside the platform layer: the input devices' start and end with the backend.
#pragma once
#include <cstdint>

#include "platform/joystick.h"

// Back to a fresh start: cursor centred and shown, no key in the keyboard device, the joysticks
// forgotten (headless: PELMUTTO_JOYSTICKS pads plugged in). The first call also adds the
// script's input verbs and the keyboard device's key listener.
void PlatInputReset();
void PlatInputShutdown();

// The headless backend's pads: read, and plugged in as PELMUTTO_JOYSTICKS asks after a reset.
uint32_t HeadlessJoyGetPos(uint32_t id, PLATJOYPOS* pos);
uint32_t HeadlessJoyGetCaps(uint32_t id, PLATJOYCAPS* caps);
void HeadlessJoyPlugFromSettings();
// True, and one failure fewer, while an injected failure of the input system's creation waits.
bool HeadlessTakeDirectInputFailure();

// Adds the headless script's verbs mouse, click, joy, joybutton and joyunplug.
void PlatInputAddScriptVerbs();
