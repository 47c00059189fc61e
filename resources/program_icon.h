// Icon 101, the program's icon, as a text grid (one character a pixel) with its colours, and
// the version block the about box shows.
#pragma once
#include <cstdint>

enum : int { PROGRAM_ICON_ID = 101, PROGRAM_ICON_SIZE = 32 };

struct ICONCOLOUR {
    char key; // the grid's character; '.' is transparent
    uint8_t r, g, b;
};

struct ICONGRID {
    int32_t id;
    const char* const* rows; // PROGRAM_ICON_SIZE rows of PROGRAM_ICON_SIZE characters
    const ICONCOLOUR* colours;
    uint32_t colourCount;
};

struct VERSIONBLOCK {
    const char* product;
    const char* version;
    const char* description;
    const char* copyright;
};

extern const ICONGRID g_ProgramIcon;
extern const VERSIONBLOCK g_VersionBlock;
