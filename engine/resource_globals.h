// The resource packs, text banks and backdrop pictures that start-up opens and shut-down frees.
#pragma once
#include "engine/blit/picture_record.h"

class RESPACK;

extern RESPACK *g_BitmapsPack, *g_Sprite2Pack, *g_Sprite1Pack, *g_AnimePack, *g_InterfacePack,
    *g_ToolsPack, *g_BuildingPack, *g_EventsPack, *g_FontsPack;
extern RESPACK* g_StringBanks[10];
// The two 640 x 480 pictures of layer slots 0 and 1.
extern PICTURE *g_Backdrop0, *g_Backdrop1;
