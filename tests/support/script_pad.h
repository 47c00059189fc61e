// A controller for tests whose words the test sets before each frame, as a poll would, and one
// that says it is a mouse.
#pragma once
#include <cstdint>

#include "engine/controller.h"

class SCRIPTPAD : public CONTROLLER {
public:
    void Set(uint32_t dirs, uint32_t buttons) {
        m_newDirections = NewlyPressed(dirs, &m_prevD);
        m_directions = dirs;
        m_newButtons = NewlyPressed(buttons, &m_prevB);
        m_buttons = buttons;
    }

private:
    uint32_t m_prevD = 0, m_prevB = 0;
};

class MOUSEPAD : public SCRIPTPAD {
public:
    uint32_t GetKind() override { return CTRL_MOUSE; }
};
