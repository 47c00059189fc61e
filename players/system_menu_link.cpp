// The system menu's maker, installed by the play scene.
#include "players/system_menu_link.h"

SYSTEMPANELFACTORY g_MakeSystemPanel = nullptr;
