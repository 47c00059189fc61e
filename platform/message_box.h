// Modal message boxes with an OK button: a real dialog, or recorded and printed when headless.
#pragma once
#include <cstdint>

enum : uint32_t {
    PLAT_MB_OK = 0x00,
    PLAT_MB_ICONERROR = 0x10,
    PLAT_MB_ICONEXCLAMATION = 0x30,
    PLAT_MB_ICONINFORMATION = 0x40,
};

// Shows the box and returns when it is closed; returns 1 (OK).
int PlatMessageBox(const char* text, const char* caption, uint32_t flags);

// What shows a box on the SDL2 backend (SDL's own dialog, over the game's window); 0 when it was
// shown. Tests put one of their own in its place.
typedef int (*PLATBOXSHOWER)(uint32_t flags, const char* caption, const char* text);
int PlatSdlShowBox(uint32_t flags, const char* caption, const char* text);
extern PLATBOXSHOWER g_PlatShowBox;
