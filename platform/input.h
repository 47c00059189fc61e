// Inside the platform layer: the input devices' start and end with the backend.
#pragma once

// Back to a fresh start: cursor centred and shown, no key in the keyboard device, the joysticks
// forgotten (headless: PELMUTTO_JOYSTICKS pads plugged in). The first call also adds the
// script's input verbs and the keyboard device's key listener.
void PlatInputReset();
void PlatInputShutdown();

// Adds the headless script's verbs mouse, click, joy, joybutton and joyunplug.
void PlatInputAddScriptVerbs();
