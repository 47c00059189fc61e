// The joystick calls, handed to the input device of the backend in use, and the headless
// backend's pads.
#include "platform/joystick.h"

#include <cstdlib>

#include "platform/input.h"
#include "platform/input_device.h"
#include "platform/input_headless.h"
#include "platform/sdl_input.h"

namespace {
// Checks the arguments of joystick queries and passes them to g_PlatInput, and keeps the simulated
// pads the Headless functions answer from. The PlatHeadlessJoy calls change s_headlessPads, which
// the two HeadlessJoyGet functions read. A pad must be plugged before its axes or buttons can be
// set.
struct HeadlessPad {
    bool plugged;
    bool capsFail;
    PLATJOYCAPS caps;
    PLATJOYPOS pos;
};
HeadlessPad s_headlessPads[PLAT_JOY_MAX];

HeadlessPad* PluggedPad(uint32_t id) {
    return id < PLAT_JOY_MAX && s_headlessPads[id].plugged ? &s_headlessPads[id] : nullptr;
}

// The whole text must be a number: "2" gives 2, "20" is cut to 16, and "2x" or "abc" gives 0.
uint32_t StartPads() {
    const char* text = getenv("PELMUTTO_JOYSTICKS");
    if (!text || !*text) return 0;
    char* end = nullptr;
    unsigned long n = strtoul(text, &end, 10);
    if (*end) return 0;
    return n > PLAT_JOY_MAX ? PLAT_JOY_MAX : (uint32_t)n;
}
} // namespace

// The checks here let HeadlessJoyGetPos write through pos without testing it.
uint32_t PlatJoyGetPos(uint32_t id, PLATJOYPOS* pos) {
    if (!pos || id >= PLAT_JOY_MAX) return PLAT_JOYERR_PARMS;
    return g_PlatInput->JoyGetPos(id, pos);
}

uint32_t PlatJoyGetCaps(uint32_t id, PLATJOYCAPS* caps) {
    if (!caps || id >= PLAT_JOY_MAX) return PLAT_JOYERR_PARMS;
    return g_PlatInput->JoyGetCaps(id, caps);
}

void PlatJoyReset() {
    // Pads are cleared before JoyReset, so pads plugged in during that call survive.
    for (HeadlessPad& pad : s_headlessPads)
        pad = HeadlessPad{};
    g_PlatInput->JoyReset();
}

uint32_t HeadlessJoyGetPos(uint32_t id, PLATJOYPOS* pos) {
    const HeadlessPad* pad = PluggedPad(id);
    if (!pad) return PLAT_JOYERR_UNPLUGGED;
    *pos = pad->pos;
    return PLAT_JOYERR_NOERROR;
}

uint32_t HeadlessJoyGetCaps(uint32_t id, PLATJOYCAPS* caps) {
    const HeadlessPad* pad = PluggedPad(id);
    if (!pad) return PLAT_JOYERR_UNPLUGGED;
    // Only the capabilities fail; the position of such a pad can still be read.
    if (pad->capsFail) return PLAT_JOYERR_PARMS;
    *caps = pad->caps;
    return PLAT_JOYERR_NOERROR;
}

void HeadlessJoyPlugFromSettings() {
    uint32_t count = StartPads();
    for (uint32_t i = 0; i < count; ++i)
        PlatHeadlessJoyPlug(i, nullptr);
}

void PlatJoyShutdown() {
    SdlJoyClose();
}

// Plugging in again starts the pad afresh: no buttons, no forced failure. The default range
// centres at 0 + 65535 / 2 = 32767.
void PlatHeadlessJoyPlug(uint32_t id, const PLATJOYCAPS* caps) {
    if (id >= PLAT_JOY_MAX) return;
    HeadlessPad& pad = s_headlessPads[id];
    pad.plugged = true;
    pad.capsFail = false;
    pad.caps = caps ? *caps : PLATJOYCAPS{0, PLAT_JOY_AXIS_MAX, 0, PLAT_JOY_AXIS_MAX, 4};
    // Centred between the capability limits.
    pad.pos = {pad.caps.xMin + (pad.caps.xMax - pad.caps.xMin) / 2,
               pad.caps.yMin + (pad.caps.yMax - pad.caps.yMin) / 2, 0};
}

void PlatHeadlessJoyUnplug(uint32_t id) {
    if (id < PLAT_JOY_MAX) s_headlessPads[id].plugged = false;
}

// Call this after plugging in, which clears the failure.
void PlatHeadlessJoyFailCaps(uint32_t id, int fail) {
    if (id < PLAT_JOY_MAX) s_headlessPads[id].capsFail = fail != 0;
}

int PlatHeadlessJoySetAxis(uint32_t id, char axis, uint32_t value) {
    HeadlessPad* pad = PluggedPad(id);
    if (!pad) return 0;
    if (axis == 'x' || axis == 'X')
        pad->pos.x = value;
    else if (axis == 'y' || axis == 'Y')
        pad->pos.y = value;
    else
        return 0;
    return 1;
}

int PlatHeadlessJoySetButton(uint32_t id, uint32_t button, int down) {
    HeadlessPad* pad = PluggedPad(id);
    // The limits keep the shift within 0 to 31; button 3 becomes bit value 4.
    if (!pad || button < 1 || button > 32) return 0;
    uint32_t bit = 1u << (button - 1);
    pad->pos.buttons = down ? (pad->pos.buttons | bit) : (pad->pos.buttons & ~bit);
    return 1;
}
