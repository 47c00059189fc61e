// The mouse as a controller: a direction pad driven by moves of more than 50 pixels from a
// reference point, or a pointer that reports only its buttons.
#include "engine/controller.h"
#include "engine/mouse.h"
#include "platform/cursor.h"

namespace {
const int32_t kPadStep = 50;
const int32_t kCentreX = 320, kCentreY = 240;
} // namespace

MOUSECONTROLLER::MOUSECONTROLLER(uint32_t pointerMode) : m_mode(pointerMode), m_refX(0), m_refY(0) {
    PlatGetCursorPos(&m_refX, &m_refY);
    m_enabled = 1;
}

uint32_t MOUSECONTROLLER::IsPointer() {
    return m_mode;
}

uint32_t MOUSECONTROLLER::Poll() {
    MOUSESTATE state;
    ReadMouse(&state);
    if (m_mode) {
        m_directions = 0;
        m_newDirections = 0;
    } else {
        int32_t dx = state.x - m_refX, dy = state.y - m_refY;
        uint32_t directions = 0;
        if (dy < -kPadStep) directions |= PAD_UP;
        if (dy > kPadStep) directions |= PAD_DOWN;
        if (dx < -kPadStep) directions |= PAD_LEFT;
        if (dx > kPadStep) directions |= PAD_RIGHT;
        m_newDirections = NewlyPressed(directions, &m_directions);
        // Smaller moves are kept, so they add up until one passes the step.
        if (directions) {
            SetMousePos(kCentreX, kCentreY);
            m_refX = kCentreX;
            m_refY = kCentreY;
        }
    }
    uint32_t buttons = 0;
    if (state.buttons & 1) buttons |= PAD_BUTTON1;
    if (state.buttons & 2) buttons |= PAD_BUTTON2;
    m_newButtons = NewlyPressed(buttons, &m_buttons);
    return 0;
}

uint32_t MOUSECONTROLLER::GetKind() {
    return CTRL_MOUSE;
}

void MOUSECONTROLLER::SetPointerMode(uint32_t mode) {
    m_mode = mode;
}

void MOUSECONTROLLER::ReadCursor(int32_t* x, int32_t* y) {
    if (x) *x = g_MouseX;
    if (y) *y = g_MouseY;
}
