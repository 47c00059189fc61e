// The joystick module over the platform's joystick calls.
#include "engine/joystick.h"

#include "engine/controller.h"
#include "platform/joystick.h"

uint32_t g_JoystickMask = 0;
uint32_t g_JoystickCount = 0;
JOYTHRESHOLDS g_JoystickThresholds[JOY_MAX];
JOYLAST g_JoystickLast[JOY_MAX];

namespace {
void SetOut(uint32_t* out, uint32_t value) {
    if (out) *out = value;
}
} // namespace

void JoyAxisThresholds(uint32_t min, uint32_t max, uint32_t* low, uint32_t* high) {
    uint32_t range = max - min;
    uint32_t dead = range * 20 / 100;
    // Centred on half the range, not on the middle of min and max: with a minimum above 0 the
    // dead zone sits below the resting stick. That is how the game always measured it.
    *high = range / 2 + dead / 2;
    *low = *high - dead;
}

uint32_t InitJoysticks() {
    g_JoystickMask = 0;
    g_JoystickCount = 0;
    for (uint32_t n = 0; n < JOY_MAX; ++n) {
        g_JoystickLast[n] = JOYLAST{0, 0};
        PLATJOYPOS pos;
        PLATJOYCAPS caps;
        if (PlatJoyGetPos(n, &pos) != PLAT_JOYERR_NOERROR) continue;
        // Without its capabilities there are no thresholds to read it by, so it is left out.
        if (PlatJoyGetCaps(n, &caps) != PLAT_JOYERR_NOERROR) continue;
        g_JoystickMask |= 1u << n;
        ++g_JoystickCount;
        JOYTHRESHOLDS& t = g_JoystickThresholds[n];
        JoyAxisThresholds(caps.xMin, caps.xMax, &t.xLow, &t.xHigh);
        JoyAxisThresholds(caps.yMin, caps.yMax, &t.yLow, &t.yHigh);
    }
    return g_JoystickMask;
}

uint32_t ReadJoystick(uint32_t number, uint32_t* buttons, uint32_t* newDirections,
                      uint32_t* newButtons) {
    if (number >= JOY_MAX || !(g_JoystickMask & (1u << number))) return JOY_NO_ANSWER;
    PLATJOYPOS pos{0, 0, 0};
    uint32_t directions = 0;
    uint32_t held = 0;
    // A joystick unplugged since start-up reports no direction and no button.
    if (PlatJoyGetPos(number, &pos) == PLAT_JOYERR_NOERROR) {
        const JOYTHRESHOLDS& t = g_JoystickThresholds[number];
        if (pos.y < t.yLow)
            directions |= PAD_UP;
        else if (pos.y > t.yHigh)
            directions |= PAD_DOWN;
        if (pos.x < t.xLow)
            directions |= PAD_LEFT;
        else if (pos.x > t.xHigh)
            directions |= PAD_RIGHT;
        held = pos.buttons;
    }
    JOYLAST& last = g_JoystickLast[number];
    SetOut(newDirections, NewlyPressed(directions, &last.directions));
    SetOut(newButtons, NewlyPressed(held, &last.buttons));
    SetOut(buttons, held);
    return directions;
}
