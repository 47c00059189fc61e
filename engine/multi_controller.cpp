// The four seats' controllers as one, for the menus: each frame the lowest seat that reports
// anything gives its state, and the seats after it are not polled in that frame.
#include "engine/controller.h"

MULTICONTROLLER::MULTICONTROLLER() : m_seats{} {}

void MULTICONTROLLER::SetControllers(CONTROLLER* const seats[SEAT_COUNT]) {
    for (int i = 0; i < SEAT_COUNT; ++i)
        m_seats[i] = seats[i];
}

uint32_t MULTICONTROLLER::Poll() {
    m_directions = m_newDirections = m_buttons = m_newButtons = 0;
    for (CONTROLLER* seat : m_seats) {
        if (!seat) continue; // a seat without a controller reports nothing
        seat->Poll();
        uint32_t newButtons = 0, newDirections = 0;
        uint32_t buttons = seat->GetButtonsEx(&newButtons);
        uint32_t directions = seat->GetDirectionsEx(&newDirections);
        if (buttons | newButtons | directions | newDirections) {
            m_buttons = buttons;
            m_newButtons = newButtons;
            m_directions = directions;
            m_newDirections = newDirections;
            break;
        }
    }
    return 0;
}

uint32_t MULTICONTROLLER::GetKind() {
    return CTRL_MULTI;
}
