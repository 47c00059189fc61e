// The board game's display objects and the current button panel, none until they are made.
#include "engine/hud_globals.h"

PICTURE* g_HudPanelTop = nullptr;
PICTURE* g_HudPanelBottom = nullptr;
BADGESPRITE* g_HudCalendarBadge = nullptr;
NUMBERDISPLAY* g_HudPoints = nullptr;
NUMBERDISPLAY* g_HudCash = nullptr;
BUTTONPANEL* g_ButtonPanel = nullptr;
