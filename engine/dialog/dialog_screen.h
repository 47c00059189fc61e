// Where the dialogs are shown: the copy of the last presented screen they lie over, showing a
// finished frame, and the colours of the screen's palette.
#pragma once
#include <cstdint>

struct DLGCOLOURS;

// 1 when there is an 8-bit screen to show dialogs on.
int DialogScreenReady();
// The last presented frame, 640 x 480 bytes (black when it cannot be read).
void CaptureShownScreen(uint8_t* out);
// Shows a 640 x 480 frame on the screen.
void ShowDialogFrame(const uint8_t* frame);
// The dialogs' colours in the screen's palette (their own palette when there is no screen).
void DialogScreenColours(DLGCOLOURS* out);
