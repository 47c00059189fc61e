// The board game's display, which the play scene builds on entry and takes down when it ends and
// the players keep up to date, and the current button panel. Every HUD pointer is null outside
// the play scene, so a reader tests it first.
#pragma once
#include "engine/blit/picture_record.h"

class BADGESPRITE;
class BUTTONPANEL;
class NUMBERDISPLAY;

extern PICTURE* g_HudPanelTop;
extern PICTURE* g_HudPanelBottom;       // the turn menu's target
extern BADGESPRITE* g_HudCalendarBadge; // day of the month, month and weekday
extern NUMBERDISPLAY* g_HudPoints;      // the current player's points, 3 digits
extern NUMBERDISPLAY* g_HudCash;        // the current player's cash, 6 digits
extern BUTTONPANEL* g_ButtonPanel;      // the current button panel (menus and the board game)
