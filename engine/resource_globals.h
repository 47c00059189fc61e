// The resource packs and text banks that the whole program reads, opened at start-up.
#pragma once
#include "engine/res_pack.h"

extern RESPACK *g_BitmapsPack, *g_Sprite2Pack, *g_Sprite1Pack, *g_AnimePack, *g_InterfacePack,
    *g_ToolsPack, *g_BuildingPack, *g_EventsPack, *g_FontsPack;
// Entries 0..8 over the members of "strings.dat"; entry 9 is entry 3 again (not deleted twice).
extern RESPACK* g_StringBanks[10];
