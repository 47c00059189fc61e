// Inside the platform layer: the SDL2 objects that the backend's parts share.
#pragma once
#include <SDL.h>

extern SDL_Window* g_SdlWindow;
extern SDL_Renderer* g_SdlRenderer;
