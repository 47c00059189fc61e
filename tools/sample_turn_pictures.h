// The sample pictures of "sprite2.dat" that a turn shows: the turn menu's tray and buttons with
// their focus runs, the die's route markers, the use-tool panel's arrows, cursor and no-page
// covers, and the overview's portraits; with the sizes the game's places ask of them, which the
// checker holds the pictures to.
#pragma once
#include "tools/image_writer.h"

enum : int {
    MENU_TRAY_PICTURE = 1, // the bottom HUD picture, which the turn menu draws into
    MENU_TRAY_WIDTH = 228, // what the menu shows once slid in, from x 137 to 365
    ROUTE_MARKER_PICTURE = 2,
    ROUTE_SMALL_MARKER_PICTURE = 75, // 75..78: a small figure's, by axis and half square
    ROUTE_MARKER_WIDTH = 80,         // a square's diamond
    ROUTE_MARKER_HEIGHT = 40,
    PAGE_ARROW_LEFT_PICTURE = 91,
    PAGE_ARROW_RIGHT_PICTURE = 92,
    TOOL_CURSOR_PICTURE = 93,
    NO_PREVIOUS_PAGE_PICTURE = 136,
    NO_NEXT_PAGE_PICTURE = 137,
    MENU_FIRST_PICTURE = 177,
    MENU_LAST_PICTURE = 228,
    MENU_ITEMS = 5,
    OVERVIEW_PORTRAIT_PICTURE = 619, // + character
};

// A turn-menu item: where its button lies in the tray, its size, and its pictures: the
// highlight (the mouse over it, and a disabled item), the normal one (also the selected one) and
// the focus run.
struct MENUITEMLOOK {
    const char* label;
    int x, width, height;
    int highlight, normal, focusFirst, focusLast;
};
extern const MENUITEMLOOK kMenuItems[MENU_ITEMS];

bool IsTurnPicture(int id);
IMAGE8 TurnPicture(int id);
