// Inside the platform layer: the SDL2 backend's mouse, cursor and gamepads.
#pragma once
#include <cstdint>

#include "platform/joystick.h"

union SDL_Event;

// Takes in the input events of the window: mouse moves and buttons, focus changes.
void SdlInputHandleEvent(const SDL_Event& e);
// Puts the system cursor at a point of the game's screen; 1 when there is a window.
int SdlWarpCursor(int32_t x, int32_t y);
void SdlShowCursor(bool show);

// The game controllers and joysticks, opened densely from 0 at the first query after a reset.
uint32_t SdlJoyGetPos(uint32_t id, PLATJOYPOS* pos);
uint32_t SdlJoyGetCaps(uint32_t id, PLATJOYCAPS* caps);
void SdlJoyClose();
