// A key set of the keyboard as a controller, read through the asynchronous key state.
#include "engine/controller.h"
#include "engine/controller_layout.h"
#include "platform/keys.h"

KEYCONTROLLER::KEYCONTROLLER(uint32_t keySet) : m_keySet(keySet), m_keys{} {
    if (keySet >= KEY_SET_COUNT) return;
    for (int i = 0; i < 6; ++i)
        m_keys[i] = g_KeySets[keySet][i];
    m_enabled = 1;
}

uint32_t KEYCONTROLLER::Poll() {
    if (!m_enabled) return 0; // a set above 2 has no keys
    uint32_t directions = 0;
    for (int i = 0; i < 4; ++i)
        if (PlatGetAsyncKeyState(m_keys[i]) & 0x8000) directions |= 1u << i;
    m_newDirections = NewlyPressed(directions, &m_directions);
    uint32_t buttons = 0;
    if (PlatGetAsyncKeyState(m_keys[4]) & 0x8000) buttons |= PAD_BUTTON1;
    if (PlatGetAsyncKeyState(m_keys[5]) & 0x8000) buttons |= PAD_BUTTON2;
    m_newButtons = NewlyPressed(buttons, &m_buttons);
    return 0;
}

uint32_t KEYCONTROLLER::GetKind() {
    return CTRL_KEYBOARD;
}

int32_t KEYCONTROLLER::GetDeviceNumber() {
    return (int32_t)m_keySet;
}
