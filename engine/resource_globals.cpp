// The resource packs and text banks; null until start-up opens them.
#include "engine/resource_globals.h"

RESPACK *g_BitmapsPack = nullptr, *g_Sprite2Pack = nullptr, *g_Sprite1Pack = nullptr,
        *g_AnimePack = nullptr, *g_InterfacePack = nullptr, *g_ToolsPack = nullptr,
        *g_BuildingPack = nullptr, *g_EventsPack = nullptr, *g_FontsPack = nullptr;
RESPACK* g_StringBanks[10] = {};
