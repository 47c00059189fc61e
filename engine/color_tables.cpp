// Colour tables for shaded drawing; nothing in the game builds them, the engine offers them.
#include "engine/color_tables.h"

#include <cstdio>
#include <cstring>

#include "engine/blend_tables.h"
#include "engine/blit_table_hooks.h"
#include "engine/memory.h"

// Spreads a 256-colour palette into four-byte entries and fills the table that turns a 15-bit
// colour into a palette index, either by searching or by copying a ready one. Both ways share one
// fill step, then hand the tables to the blitter.
uint8_t* g_ColorTable;

namespace {
bool FillColorTable(const uint8_t* palette) {
    if (!g_ColorTable) g_ColorTable = (uint8_t*)MemAlloc(256 * 4);
    if (!g_BlendTables) g_BlendTables = (uint8_t*)MemAlloc(BLEND_TABLES_SIZE);
    if (!g_ColorTable || !g_BlendTables) return false;
    for (int i = 0; i < 256; ++i) {
        memcpy(g_ColorTable + i * 4, palette + i * 3, 3);
        g_ColorTable[i * 4 + 3] = 0;
    }
    return true;
}
} // namespace

int BuildColorTables(const uint8_t* palette) {
    if (!FillColorTable(palette)) return 0;
    printf("\nBuilding color table :\n");
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            // The 5-bit steps are doubled to 6-bit values, 31 giving 62: r 1, g 2, b 3 looks up
            // (2, 4, 6) and is stored at 1024 + 64 + 3 = 1091.
            for (int b = 0; b < 32; ++b)
                g_BlendTables[r * 1024 + g * 32 + b] =
                    (uint8_t)NearestColour(palette, 256, r * 2, g * 2, b * 2);
        }
        printf(".");
    }
    printf("\n");
    HandTablesToBlitter();
    return 1;
}

int SetColorTables(const uint8_t* palette, const uint8_t* table15) {
    if (!FillColorTable(palette)) return 0;
    memcpy(g_BlendTables, table15, COLOR15_TABLE_SIZE);
    HandTablesToBlitter();
    return 1;
}

// The blend-table block stays allocated, and a later build fills it again.
void FreeColorTable() {
    MemFree(g_ColorTable);
    g_ColorTable = nullptr;
    HandTablesToBlitter();
}
