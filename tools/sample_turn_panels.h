// The sample pictures of the panels a turn opens, in "bitmaps.dat": the use-tool panel, the
// bank screen and its slider knob, and the overview panel of each seat; with the places the
// game prints, draws and blits at inside them, which the checker holds the pictures to.
#pragma once
#include "engine/game_counts.h"
#include "tools/image_writer.h"

enum : int {
    USE_TOOL_PANEL_PICTURE = 20,
    BANK_PANEL_PICTURE = 124,
    BANK_KNOB_PICTURE = 125,
    OVERVIEW_PANEL_PICTURE = 136, // + seat

    // The use-tool panel: the card (and its decoration), the text picture, the grid of 2 x 5
    // cells with their icons, counts and cursor, and the page arrows above and below it.
    USE_TOOL_CARD_X = 43,
    USE_TOOL_CARD_Y = 41,
    USE_TOOL_TEXT_X = 54,
    USE_TOOL_TEXT_Y = 194,
    USE_TOOL_TEXT_WIDTH = 104,
    USE_TOOL_TEXT_HEIGHT = 176,
    USE_TOOL_CELL_X = 204, // the cursor's corner in cell (0, 0)
    USE_TOOL_CELL_Y = 88,
    USE_TOOL_CELL_WIDTH = 84,
    USE_TOOL_CELL_HEIGHT = 52,
    USE_TOOL_ICON_X = 214,
    USE_TOOL_ICON_Y = 95,
    USE_TOOL_COUNT_X = 262,
    USE_TOOL_COUNT_Y = 97,
    USE_TOOL_ARROW_WIDTH = 64,
    USE_TOOL_ARROW_HEIGHT = 32,
    USE_TOOL_LEFT_ARROW_X = 184,
    USE_TOOL_RIGHT_ARROW_X = 345, // the lower one lies a pixel further right
    USE_TOOL_UPPER_ARROW_Y = 59,
    USE_TOOL_LOWER_ARROW_Y = 346,
    USE_TOOL_MIN_WIDTH = USE_TOOL_RIGHT_ARROW_X + 1 + USE_TOOL_ARROW_WIDTH,
    USE_TOOL_MIN_HEIGHT = USE_TOOL_LOWER_ARROW_Y + USE_TOOL_ARROW_HEIGHT,

    // The bank screen: the cash and deposit numbers (pictures 90 x 30, "%06d") and the knob,
    // at (BANK_KNOB_X + slider x 0.9, BANK_KNOB_Y) for a slider of 0..100.
    BANK_NUMBER_WIDTH = 90,
    BANK_NUMBER_HEIGHT = 30,
    BANK_NUMBER_DIGITS = 6,
    BANK_CASH_X = 179,
    BANK_CASH_Y = 122,
    BANK_DEPOSIT_X = 152,
    BANK_DEPOSIT_Y = 213,
    BANK_KNOB_X = 147,
    BANK_KNOB_Y = 166,
    BANK_KNOB_TRAVEL = 90,
    BANK_CASH_GLYPH_SET = 10,
    BANK_DEPOSIT_GLYPH_SET = 11,

    // The overview panel: the portraits of seats 0..3 and the mini-map's centre.
    OVERVIEW_PORTRAIT_SIZE = 64,
    OVERVIEW_MAP_X = 216,
    OVERVIEW_MAP_Y = 234,
};

// Where seat k's portrait goes in the overview panel.
extern const int kOverviewPortrait[SEAT_COUNT][2];

// A page arrow of the use-tool panel in its 64 x 32 box at (x, y), pointing left or right: as
// the panel shows it, lit while it has the focus, or faint where there is no page that way. Its
// drawing keeps off the box's left 14 columns, which the card's decoration reaches into.
enum ARROWLOOK { ARROW_PLAIN, ARROW_LIT, ARROW_FAINT };
void DrawPageArrow(IMAGE8* image, int x, int y, bool right, ARROWLOOK look);
// A sunken well of `fill` inside a two-pixel edge: dark above and left, light below and right.
void Well(IMAGE8* image, int x, int y, int width, int height, uint8_t fill);
// The use-tool panel's ground round its arrows, which the no-page covers are painted in.
uint8_t UseToolGround();

bool IsTurnPanelBitmap(int id);
IMAGE8 TurnPanelBitmap(int id);
