// The cursor mouse: the cursor position and the two buttons, with a latch for a left click.
#pragma once
#include <cstdint>

struct MOUSESTATE {
    int32_t x, y;
    uint32_t buttons;  // bit 0 left, bit 1 right
    uint32_t reserved; // always 0
    uint32_t click;    // 1 after a left click, until cleared
};

extern int32_t g_MouseX, g_MouseY; // last cursor position, screen coordinates
extern uint32_t g_MouseButtons;
extern uint32_t g_MouseClick;

// Sets the position words to (320, 240); always succeeds with 1.
int InitMouse();
void ReleaseMouse();
// Reads the cursor and the buttons into the globals.
void PollMouse();
void ReadMouse(MOUSESTATE* state);
// ReadMouse, then clears the click latch.
void MouseReadAndClear(MOUSESTATE* state);
uint32_t ReadMouseButtons();
// Stores the position and moves the cursor there; the system's result.
int SetMousePos(int32_t x, int32_t y);
void ClearMouseClick();
int MouseNoOp();
