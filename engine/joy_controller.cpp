// A joystick as a controller.
#include "engine/controller.h"
#include "engine/joystick.h"

// Reads one joystick as a controller, keeping JOYCONTROLLER_NONE when the number is out of range
// or does not answer. InitJoysticks has to run first, because ReadJoystick answers only for
// joysticks in its mask.
JOYCONTROLLER::JOYCONTROLLER(uint32_t joystick) : m_joystick(JOYCONTROLLER_NONE) {
    if (joystick < JOY_MAX && ReadJoystick(joystick, nullptr, nullptr, nullptr) != JOY_NO_ANSWER)
        m_joystick = joystick;
}

uint32_t JOYCONTROLLER::Poll() {
    if (m_joystick == JOYCONTROLLER_NONE) return 0; // no joystick: nothing, ever
    uint32_t directions = ReadJoystick(m_joystick, &m_buttons, &m_newDirections, &m_newButtons);
    m_directions = directions == JOY_NO_ANSWER ? 0 : directions;
    return 0;
}

uint32_t JOYCONTROLLER::GetKind() {
    return CTRL_JOYSTICK;
}

int32_t JOYCONTROLLER::GetDeviceNumber() {
    return (int32_t)m_joystick;
}
