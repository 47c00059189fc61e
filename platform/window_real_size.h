// Inside the platform layer: the size the window system really gives the SDL window, where SDL's
// own idea can be wrong.
#pragma once
#include <SDL.h>

// Puts the window's size in pixels as the window system has it; false where it cannot be asked
// (a driver other than X11).
typedef bool (*SDLREALSIZE)(SDL_Window* window, int* w, int* h);
bool SdlX11WindowSize(SDL_Window* window, int* w, int* h);
// The query the backend uses; tests put one of their own in its place.
extern SDLREALSIZE g_SdlRealWindowSize;
