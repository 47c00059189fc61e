// The sample pictures of the players' panels and counters: the portraits, the status page and
// its name plates and faces, the counters' digits, the calendar icons, the debt plate and the
// upper HUD plate.
#pragma once
#include "tools/image_writer.h"

enum : int {
    PANEL_PORTRAIT_SIZE = 96,
    PANEL_DIGIT_WIDTH = 12,
    PANEL_DIGIT_HEIGHT = 16,
    // The faces of the status page and the statement (sprite2.dat 433 on), drawn at (7, 294)
    // of a seat's column, show their face this far down the picture, below the statement's lot
    // counts of levels 3 and 4 at x 31 and left of its figures and the status page's.
    COLUMN_FACE_DROP = 56,
    COLUMN_FACE_SIZE = 40,
    PANEL_HUD_PLATE = 0, // of "sprite2.dat": the play scene's upper HUD picture, at (361, 290)
};

// Whether id of "bitmaps.dat" is one of these pictures, and the picture.
bool IsPanelBitmap(int id);
IMAGE8 PanelBitmap(int id);
// Whether id of "sprite2.dat" is one of these pictures, and the picture.
bool IsPanelSprite(int id);
IMAGE8 PanelSprite(int id);
// The calendar badge's page, drawn from the badge's position, its corner lifted by `lift`
// pixels; the number goes on it at (41, 37) and the month's icon over its top left corner.
IMAGE8 CalendarPage(int lift);
// The tab below the page that the weekday's icon sits on, at (-12, 96) of the badge; `glint`
// moves a light along its top edge.
IMAGE8 WeekdayTab(int glint);
