// Synthetic SDL events for tests of the SDL2 backend on SDL's dummy video driver; each helper
// pushes one event and runs the platform pump, which takes it in.
#pragma once
#include <SDL.h>
#include <cstdint>

// SDL2 backend on the dummy driver with a window (desktop full screen when `fullScreen`); 0 when
// it cannot be had.
int SdlTestOpenWindow(int fullScreen = 0);
void SdlTestClose();
void SdlTestKey(SDL_Scancode code, bool down);
// A position in window pixels.
void SdlTestMotion(int x, int y);
void SdlTestButton(uint8_t button, bool down, int x, int y);
void SdlTestWindowEvent(uint8_t event);
// Resizes the window and lets the renderer follow.
void SdlTestResize(int w, int h);

// A virtual gamepad that SDL maps as a game controller; attach before the first joystick query.
struct SDLTESTPAD {
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};
int SdlTestAttachPad(SDLTESTPAD* pad);
void SdlTestDetachPad(SDLTESTPAD* pad);
// Sets an axis or button of the pad and pumps, so that the next query sees it.
void SdlTestPadAxis(SDLTESTPAD* pad, SDL_GameControllerAxis axis, int16_t value);
void SdlTestPadButton(SDLTESTPAD* pad, SDL_GameControllerButton button, bool down);
