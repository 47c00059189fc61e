// The joystick module: the joysticks that answered at start-up, their dead zones, and the
// direction and button reading with newly pressed bits.
#pragma once
#include <cstdint>

enum : uint32_t {
    JOY_MAX = 16,
    JOY_NO_ANSWER = 0x80000000u, // ReadJoystick of a joystick that did not answer at start-up
};

struct JOYTHRESHOLDS {
    uint32_t xLow, xHigh, yLow, yHigh;
};

struct JOYLAST {
    uint32_t directions, buttons; // at the previous read
};

extern uint32_t g_JoystickMask;  // bit n: joystick n answered at start-up
extern uint32_t g_JoystickCount; // joysticks that answered
extern JOYTHRESHOLDS g_JoystickThresholds[JOY_MAX];
extern JOYLAST g_JoystickLast[JOY_MAX];

// Probes joysticks 0..15 once; returns the mask. A joystick whose capabilities cannot be read
// counts as absent.
uint32_t InitJoysticks();
// The dead zone of one axis range: the middle 20% of the range.
void JoyAxisThresholds(uint32_t min, uint32_t max, uint32_t* low, uint32_t* high);
// Held directions; held buttons and the newly pressed words go to the outs (any may be null).
uint32_t ReadJoystick(uint32_t number, uint32_t* buttons, uint32_t* newDirections,
                      uint32_t* newButtons);
