// The program's icon from its text grid.
#include "app/program_icon.h"

#include <cstddef>

#include "platform/window_icon.h"
#include "resources/program_icon.h"

std::vector<uint8_t> IconPixels(const ICONGRID& grid) {
    // Every byte starts at 0, so a cell that matches no colour key keeps alpha 0 and stays
    // transparent.
    std::vector<uint8_t> rgba((size_t)PROGRAM_ICON_SIZE * PROGRAM_ICON_SIZE * 4, 0);
    for (int y = 0; y < PROGRAM_ICON_SIZE; ++y) {
        const char* row = grid.rows[y];
        // A row may be shorter than the icon: its terminating zero ends the scan, and the cells to
        // its right stay transparent.
        for (int x = 0; x < PROGRAM_ICON_SIZE && row[x]; ++x)
            for (uint32_t c = 0; c < grid.colourCount; ++c) {
                if (grid.colours[c].key != row[x]) continue;
                // Four bytes per pixel, row after row: x = 2 in row 0 starts at byte 8.
                uint8_t* p = &rgba[((size_t)y * PROGRAM_ICON_SIZE + (size_t)x) * 4];
                p[0] = grid.colours[c].r;
                p[1] = grid.colours[c].g;
                p[2] = grid.colours[c].b;
                p[3] = 255;
            }
    }
    return rgba;
}

int ShowProgramIcon() {
    std::vector<uint8_t> rgba = IconPixels(g_ProgramIcon);
    return PlatSetWindowIcon(rgba.data(), PROGRAM_ICON_SIZE, PROGRAM_ICON_SIZE);
}
