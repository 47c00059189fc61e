// The one place that passes g_ColorTable, g_BlendTables and g_ShadeTable to the blitter.
#include "engine/blit_table_hooks.h"

#include "engine/blend_tables.h"
#include "engine/blit/soft_blit.h"
#include "engine/color_tables.h"
#include "engine/shade_table.h"

void HandTablesToBlitter() {
    SetBlitTables(g_ColorTable, g_BlendTables, (const uint8_t*)g_ShadeTable);
}
