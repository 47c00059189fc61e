// The shade table of shaded drawing.
#include "engine/shade_table.h"

#include <cstring>

#include "engine/blit_table_hooks.h"
#include "engine/memory.h"

int8_t* g_ShadeTable;

int BuildShadeTable() {
    if (g_ShadeTable) return 1;
    g_ShadeTable = (int8_t*)MemAlloc(SHADE_TABLE_SIZE);
    if (!g_ShadeTable) return 0;
    memset(g_ShadeTable, 0, SHADE_TABLE_SIZE);
    for (int l = 0; l < 64; ++l) {
        for (int v = -63; v <= 63; ++v) {
            int product = v * l;
            // An arithmetic shift: the lower integer when the result is not whole.
            int scaled = product >= 0 ? product / 64 : -((-product + 63) / 64);
            g_ShadeTable[l * 128 + 63 + v] = (int8_t)scaled;
        }
    }
    HandTablesToBlitter();
    return 1;
}

void FreeShadeTable() {
    MemFree(g_ShadeTable);
    g_ShadeTable = nullptr;
    HandTablesToBlitter();
}
