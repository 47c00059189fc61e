// The resource packs, text banks and backdrop pictures; null until start-up opens them.
#include "engine/resource_globals.h"

RESPACK *g_BitmapsPack, *g_Sprite2Pack, *g_Sprite1Pack, *g_AnimePack, *g_InterfacePack,
    *g_ToolsPack, *g_BuildingPack, *g_EventsPack, *g_FontsPack;
RESPACK* g_StringBanks[10];
PICTURE *g_Backdrop0, *g_Backdrop1;
