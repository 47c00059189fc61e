// The presented screen: the 8-bit 640x480 frame and its palette, shown in the window or kept
// in memory, and written to PNG files.
#pragma once
#include <cstdint>

enum : int {
    PLAT_SCREEN_WIDTH = 640,
    PLAT_SCREEN_HEIGHT = 480,
};

struct PLATRGB {
    uint8_t r, g, b;
};

// Shows an 8-bit frame with a 256-entry palette of 8-bit components. Returns 1.
int PlatVideoPresent8(const uint8_t* pixels, int width, int height, int pitch,
                      const PLATRGB* palette);
// Writes a 16-bit 5-6-5 picture (rows of `width` pixels) as an RGB PNG file; 0 on failure.
int PlatWritePngRgb565(const char* path, const uint16_t* pixels, int width, int height);

// Shows a 16-bit frame (5-6-5 red, green, blue), the screen format of the logo movie. Returns 1.
int PlatVideoPresent16(const uint8_t* pixels, int width, int height, int pitch);

// Shows the last presented 8-bit frame again with a changed palette. It is not a new frame: the
// headless backend neither counts it nor runs the script.
int PlatVideoReshow8(const uint8_t* pixels, int width, int height, int pitch,
                     const PLATRGB* palette);

// Alt+Enter in the SDL2 window: switches between desktop full screen and a window (the game's
// own mode flag is not changed). 1 when the window is full screen now.
int PlatVideoToggleFullScreen();

// Writes an 8-bit indexed picture with its palette to a PNG file; 0 on failure.
int PlatWritePng8(const char* path, const uint8_t* pixels, int width, int height, int pitch,
                  const PLATRGB* palette);
