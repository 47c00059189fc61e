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
