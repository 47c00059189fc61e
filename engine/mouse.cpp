// The cursor mouse over the platform cursor and the buttons' asynchronous key state.
#include "engine/mouse.h"

#include "platform/cursor.h"
#include "platform/keys.h"

// These globals hold the last poll's result for every reader. Position and buttons are replaced by
// each poll, but the click latch outlasts polls until MouseReadAndClear or ClearMouseClick resets
// it.
int32_t g_MouseX = 0;
int32_t g_MouseY = 0;
uint32_t g_MouseButtons = 0;
uint32_t g_MouseClick = 0;

int InitMouse() {
    g_MouseX = 320;
    g_MouseY = 240;
    return 1;
}

void ReleaseMouse() {}

void PollMouse() {
    PlatGetCursorPos(&g_MouseX, &g_MouseY);
    // Kept before the reset because a click is found on release: 1 followed by left up sets the
    // latch, while 3 (both buttons down) followed by left up does not.
    uint32_t previous = g_MouseButtons;
    g_MouseButtons = 0;
    if (PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000)
        g_MouseButtons |= 1;
    else if (previous == 1)
        g_MouseClick = 1; // let go while it was the only button down
    if (PlatGetAsyncKeyState(PLAT_VK_RBUTTON) & 0x8000) g_MouseButtons |= 2;
}

void ReadMouse(MOUSESTATE* state) {
    PollMouse();
    state->x = g_MouseX;
    state->y = g_MouseY;
    state->buttons = g_MouseButtons;
    state->reserved = 0;
    state->click = g_MouseClick;
}

void MouseReadAndClear(MOUSESTATE* state) {
    ReadMouse(state);
    g_MouseClick = 0;
}

uint32_t ReadMouseButtons() {
    PollMouse();
    return g_MouseButtons;
}

int SetMousePos(int32_t x, int32_t y) {
    // Stored whatever the system call returns.
    g_MouseX = x;
    g_MouseY = y;
    return PlatSetCursorPos(x, y);
}

void ClearMouseClick() {
    g_MouseClick = 0;
}

int MouseNoOp() {
    return 0;
}
