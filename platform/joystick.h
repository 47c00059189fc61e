// Joysticks and gamepads numbered densely from 0, shaped after the multimedia joystick calls the
// game was written for: a position query with x, y and a button word, and the capabilities.
// Axes run over the capability ranges (0..65535 for every device this platform opens); a pad
// that is unplugged later reports PLAT_JOYERR_UNPLUGGED, and one plugged in later is not seen
// until the backend is started again.
#pragma once
#include <cstdint>

enum : uint32_t {
    PLAT_JOY_MAX = 16,
    PLAT_JOY_AXIS_MAX = 65535,
};

// Results, with the values of the system the game was written for.
enum : uint32_t {
    PLAT_JOYERR_NOERROR = 0,
    PLAT_JOYERR_PARMS = 165,
    PLAT_JOYERR_UNPLUGGED = 167,
};

struct PLATJOYCAPS {
    uint32_t xMin, xMax;
    uint32_t yMin, yMax;
    uint32_t numButtons;
};

struct PLATJOYPOS {
    uint32_t x, y;
    uint32_t buttons; // button 1 is bit 0
};

uint32_t PlatJoyGetPos(uint32_t id, PLATJOYPOS* pos);
uint32_t PlatJoyGetCaps(uint32_t id, PLATJOYCAPS* caps);

// Inside the platform: forget every device (backend reset). The headless backend then plugs in
// as many centred pads as PELMUTTO_JOYSTICKS says (none when unset).
void PlatJoyReset();
void PlatJoyShutdown();
