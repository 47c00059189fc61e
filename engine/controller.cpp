// The controller base: the held and newly pressed words and the getters every kind shares.
#include "engine/controller.h"

// Starts with nothing held; the getters hand back the stored words, which a derived kind fills in
// its own Poll.
CONTROLLER::CONTROLLER()
    : m_directions(0), m_newDirections(0), m_buttons(0), m_newButtons(0), m_enabled(0) {}

uint32_t CONTROLLER::IsPointer() {
    return 0;
}

uint32_t CONTROLLER::GetDirections() {
    return m_directions;
}

uint32_t CONTROLLER::GetDirectionsEx(uint32_t* newlyPressed) {
    if (newlyPressed) *newlyPressed = m_newDirections;
    return m_directions;
}

uint32_t CONTROLLER::GetButtons() {
    return m_buttons;
}

uint32_t CONTROLLER::GetButtonsEx(uint32_t* newlyPressed) {
    if (newlyPressed) *newlyPressed = m_newButtons;
    return m_buttons;
}

uint32_t CONTROLLER::IsEnabled() {
    return m_enabled;
}

uint32_t CONTROLLER::Poll() {
    return 0;
}

// Poll is virtual, so the derived kind's device is read. The held words stay and only the new ones
// are cleared: by NewlyPressed, button 1 still down next time gives (1 | 1) ^ 1 = 0.
void CONTROLLER::TakeHeldAsSeen() {
    Poll();
    m_newDirections = 0;
    m_newButtons = 0;
}

uint32_t CONTROLLER::GetKind() {
    return CTRL_NONE;
}

int32_t CONTROLLER::GetDeviceNumber() {
    return -1;
}
