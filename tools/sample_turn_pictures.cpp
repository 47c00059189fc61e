// The turn's sprite pictures. A menu button is a bevelled face in its item's colour with an
// icon and its name in tiny capitals; lit by the mouse it brightens, disabled it turns grey, and
// focused it glows yellow while a light runs round its rim. The route markers are rings of light
// on the ground. The overview portraits are the board figures' heads, twice their size.
#include "tools/sample_turn_pictures.h"

#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_figures.h"
#include "tools/sample_palette.h"
#include "tools/sample_turn_panels.h"

const MENUITEMLOOK kMenuItems[MENU_ITEMS] = {
    {"ROLL", 7, 35, 35, 177, 178, 179, 188},     {"TOOL", 45, 50, 37, 201, 202, 203, 212},
    {"SYSTEM", 98, 35, 35, 213, 214, 216, 216},  {"MAP", 136, 35, 35, 189, 190, 191, 200},
    {"STATUS", 174, 35, 35, 217, 218, 219, 228},
};

namespace {
enum : int { MENU_ROLL, MENU_TOOL, MENU_SYSTEM, MENU_MAP, MENU_STATUS };
enum BUTTONLOOK { BUTTON_NORMAL, BUTTON_HOVER, BUTTON_GREY, BUTTON_FOCUS };

const int kFocusRun = 10; // pictures in a focus run

uint8_t ItemColour(int item) {
    static const int kRgb[MENU_ITEMS][3] = {
        {200, 50, 40}, {200, 120, 30}, {70, 100, 160}, {40, 140, 60}, {130, 60, 170}};
    return SampleColour(kRgb[item][0], kRgb[item][1], kRgb[item][2]);
}

// Greys a colour by its brightness, a little lighter.
uint8_t Greyed(uint8_t colour) {
    const uint8_t* p = SamplePalette() + 3 * colour;
    int v = (p[0] * 3 + p[1] * 5 + p[2] * 2) * 4 / 10;
    v = 90 + v / 2;
    return SampleColour(v, v, v);
}

// ---- The icons, in the face's upper part (a box w wide and 22 high from the top at y 4).

void DieIcon(IMAGE8* b, int cx, uint8_t ink) {
    FillRect(b, cx - 8, 6, 17, 17, COLOUR_BLACK);
    FillRect(b, cx - 7, 7, 15, 15, COLOUR_WHITE);
    for (int k : {-4, 0, 4})
        FillRect(b, cx + k - 1, 13 + k, 3, 3, ink); // a diagonal of three pips
    FillRect(b, cx + 3, 8, 3, 3, ink);
    FillRect(b, cx - 5, 18, 3, 3, ink);
}

// A spanner and a hammer crossed.
void ToolIcon(IMAGE8* b, int cx, uint8_t metal, uint8_t wood, uint8_t face) {
    DrawLine(b, cx - 9, 22, cx + 5, 8, 3, metal); // the spanner, its open jaw at the top
    FillDisc(b, cx + 6, 7, 4, metal);
    FillRect(b, cx + 6, 2, 4, 5, face);
    DrawLine(b, cx + 9, 22, cx - 3, 10, 3, wood); // the hammer's handle and head
    DrawLine(b, cx - 9, 11, cx - 1, 3, 5, metal);
}

void GearIcon(IMAGE8* b, int cx, uint8_t metal, uint8_t hole) {
    const int cy = 14;
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4;
        FillRect(b, cx + (int)std::lround(8 * std::cos(a)) - 2,
                 cy + (int)std::lround(8 * std::sin(a)) - 2, 4, 4, metal);
    }
    FillDisc(b, cx, cy, 7, metal);
    FillDisc(b, cx, cy, 3, hole);
}

void MapIcon(IMAGE8* b, int cx, uint8_t route) {
    uint8_t paper[3] = {SampleColour(255, 255, 190), SampleColour(200, 255, 190),
                        SampleColour(255, 255, 190)};
    for (int k = 0; k < 3; ++k) { // three folds, the middle one set back
        int x = cx - 12 + 8 * k, top = k == 1 ? 8 : 6;
        FillRect(b, x, top, 8, 15, paper[k]);
        FrameRect(b, x, top, 8, 15, COLOUR_DARK_GREY);
    }
    DrawLine(b, cx - 9, 18, cx - 2, 12, 1, route);
    DrawLine(b, cx - 2, 12, cx + 4, 17, 1, route);
    DrawLine(b, cx + 4, 17, cx + 9, 10, 1, route);
    FillDisc(b, cx + 9, 10, 2, route);
}

void BarsIcon(IMAGE8* b, int cx, bool grey) {
    static const int kHeights[4] = {7, 12, 16, 10};
    for (int k = 0; k < SEAT_COUNT; ++k) {
        uint8_t c = grey ? Greyed(SeatColour(k)) : SeatColour(k);
        FillRect(b, cx - 11 + 6 * k, 23 - kHeights[k], 5, kHeights[k], c);
        FrameRect(b, cx - 11 + 6 * k, 23 - kHeights[k], 5, kHeights[k], COLOUR_BLACK);
    }
    FillRect(b, cx - 12, 23, 25, 1, COLOUR_BLACK);
}

void Icon(IMAGE8* b, int item, bool grey, uint8_t face) {
    int cx = b->width / 2;
    uint8_t metal = grey ? SampleColour(200, 200, 200) : SampleColour(210, 210, 225);
    uint8_t ink = grey ? (uint8_t)COLOUR_GREY : SampleColour(200, 30, 20);
    switch (item) {
    case MENU_ROLL: DieIcon(b, cx, grey ? (uint8_t)COLOUR_GREY : (uint8_t)COLOUR_BLACK); break;
    case MENU_TOOL:
        ToolIcon(b, cx, metal, grey ? (uint8_t)COLOUR_GREY : SampleColour(140, 80, 30), face);
        break;
    case MENU_SYSTEM: GearIcon(b, cx, metal, ItemColour(item)); break;
    case MENU_MAP: MapIcon(b, cx, ink); break;
    default: BarsIcon(b, cx, grey); break;
    }
}

// The rim's light of a focus run: a bright stretch that goes once round the face over the run.
void RunningLight(IMAGE8* b, int step) {
    const int w = b->width, h = b->height, around = 2 * (w + h);
    for (int t = 0; t < around; ++t) {
        int x = t < w ? t : t < w + h ? w - 1 : t < 2 * w + h ? 2 * w + h - 1 - t : 0;
        int y = t < w ? 0 : t < w + h ? t - w : t < 2 * w + h ? h - 1 : around - 1 - t;
        int lead = (t * kFocusRun / around - step + kFocusRun) % kFocusRun;
        uint8_t c = lead == 0   ? (uint8_t)COLOUR_WHITE
                    : lead == 1 ? SampleColour(255, 240, 120)
                                : SampleColour(250, 150, 0);
        FillRect(b, x, y, 1, 1, c);
        FillRect(b, x + (x == 0) - (x == w - 1), y + (y == 0) - (y == h - 1), 1, 1, c);
    }
}

IMAGE8 Button(int item, BUTTONLOOK look, int step) {
    const MENUITEMLOOK& m = kMenuItems[item];
    uint8_t face = ItemColour(item);
    if (look == BUTTON_HOVER) face = Shade(face, 135);
    if (look == BUTTON_GREY) face = Greyed(face);
    if (look == BUTTON_FOCUS) face = SampleColour(255, 220, 80);
    IMAGE8 b = NewImage(m.width, m.height, face);
    // A bevel: light above and left, dark below and right, the corners cut off.
    FillRect(&b, 0, 0, m.width, 2, Shade(face, 150));
    FillRect(&b, 0, 0, 2, m.height, Shade(face, 150));
    FillRect(&b, 0, m.height - 2, m.width, 2, Shade(face, 50));
    FillRect(&b, m.width - 2, 0, 2, m.height, Shade(face, 50));
    if (look == BUTTON_HOVER) FrameRect(&b, 0, 0, m.width, m.height, COLOUR_WHITE);
    if (look == BUTTON_FOCUS) RunningLight(&b, step);
    for (int x : {0, m.width - 1})
        for (int y : {0, m.height - 1})
            FillRect(&b, x, y, 1, 1, COLOUR_KEY);
    Icon(&b, item, look == BUTTON_GREY, face);
    uint8_t ink = look == BUTTON_GREY    ? (uint8_t)COLOUR_DARK_GREY
                  : look == BUTTON_FOCUS ? (uint8_t)COLOUR_BLACK
                                         : (uint8_t)COLOUR_WHITE;
    int x = (m.width - TinyTextWidth(m.label)) / 2, y = m.height - 9;
    if (look == BUTTON_NORMAL || look == BUTTON_HOVER)
        DrawTinyText(&b, x + 1, y + 1, m.label, COLOUR_BLACK);
    DrawTinyText(&b, x, y, m.label, ink);
    return b;
}

IMAGE8 MenuPicture(int id) {
    if (id == 215) id = 216; // between the system item's pictures, unused: its focused look
    for (int item = 0; item < MENU_ITEMS; ++item) {
        const MENUITEMLOOK& m = kMenuItems[item];
        if (id == m.highlight)
            return Button(item, item == MENU_TOOL ? BUTTON_GREY : BUTTON_HOVER, 0);
        if (id == m.normal) return Button(item, BUTTON_NORMAL, 0);
        if (id >= m.focusFirst && id <= m.focusLast)
            return Button(item, BUTTON_FOCUS,
                          (id - m.focusFirst) * kFocusRun / (m.focusLast - m.focusFirst + 1));
    }
    return NewImage(1, 1, COLOUR_KEY);
}

// The tray the menu slides out of, from the right, as far as x 137: a dark plate edged in gold,
// its left corners rounded, each button casting a shadow on it.
IMAGE8 MenuTray() {
    const int h = 44;
    uint8_t ground = SampleColour(30, 40, 90), rim = SampleColour(200, 160, 40);
    IMAGE8 tray = NewImage(MENU_TRAY_WIDTH, h, ground);
    FillRect(&tray, 0, 0, MENU_TRAY_WIDTH, 2, rim);
    FillRect(&tray, 0, h - 2, MENU_TRAY_WIDTH, 2, rim);
    FillRect(&tray, 0, 0, 2, h, rim);
    for (int k = 0; k < 3; ++k) { // the rounded corners
        FillRect(&tray, 0, k, 3 - k, 1, COLOUR_KEY);
        FillRect(&tray, 0, h - 1 - k, 3 - k, 1, COLOUR_KEY);
    }
    for (const MENUITEMLOOK& m : kMenuItems) {
        FillRect(&tray, m.x + 2, m.height, m.width, 2, Shade(ground, 40));
        FillRect(&tray, m.x + m.width, 2, 2, m.height, Shade(ground, 40));
    }
    return tray;
}

// ---- The route markers: where a roll can take the figure.

// A ring of light on the ground round (cx, cy), rx across and ry down, in a picture the size of
// the diamond.
void GroundRing(IMAGE8* image, double cx, double cy, double rx, double ry, double thick) {
    uint8_t light = SampleColour(255, 240, 60), edge = SampleColour(120, 60, 0);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            double d = std::fabs(x + 0.5 - cx) / rx + std::fabs(y + 0.5 - cy) / ry;
            double inner = 1.0 - thick;
            if (d > 1.0 || d < inner - 0.12) continue;
            bool rim = d > 1.0 - 0.08 || d < inner;
            FillRect(image, x, y, 1, 1, rim ? edge : light);
        }
}

// Marker 2 for a normal figure: a ring round the square and a dot at its middle. The small
// figure's 75..78: a small ring on the spot it would stand on, the square's middle for a whole
// position, half a square on along y (76) or x (78) for a half one, crossed by the line it walks
// along.
IMAGE8 RouteMarker(int id) {
    IMAGE8 image = NewImage(ROUTE_MARKER_WIDTH, ROUTE_MARKER_HEIGHT, COLOUR_KEY);
    if (id == ROUTE_MARKER_PICTURE) {
        GroundRing(&image, 40, 20, 40, 20, 0.22);
        GroundRing(&image, 40, 20, 8, 4, 1.0);
        return image;
    }
    int k = id - ROUTE_SMALL_MARKER_PICTURE;
    bool alongY = k < 2, half = k % 2 == 1;
    double cx = 40 + (half ? (alongY ? -20 : 20) : 0), cy = 20 + (half ? 10 : 0);
    double ax = alongY ? -14 : 14; // the walking line's half length across the screen
    DrawLine(&image, (int)(cx - ax), (int)(cy - 7), (int)(cx + ax), (int)(cy + 7), 3,
             SampleColour(120, 60, 0));
    DrawLine(&image, (int)(cx - ax), (int)(cy - 7), (int)(cx + ax), (int)(cy + 7), 1,
             SampleColour(255, 240, 60));
    GroundRing(&image, cx, cy, 18, 9, 0.4);
    return image;
}

// ---- The use-tool panel's pieces.

IMAGE8 PageArrow(bool right, ARROWLOOK look) {
    IMAGE8 image = NewImage(USE_TOOL_ARROW_WIDTH, USE_TOOL_ARROW_HEIGHT, COLOUR_KEY);
    if (look == ARROW_FAINT) // the cover: the panel's ground over the arrow, a shadow of it
        FillRect(&image, 12, 3, USE_TOOL_ARROW_WIDTH - 12, 25, UseToolGround());
    DrawPageArrow(&image, 0, 0, right, look);
    return image;
}

// The cursor round the selected cell: corners of light round its icon and count.
IMAGE8 ToolCursor() {
    const int w = USE_TOOL_CELL_WIDTH, h = USE_TOOL_CELL_HEIGHT;
    IMAGE8 cursor = NewImage(w, h, COLOUR_KEY);
    FrameRect(&cursor, 0, 0, w, h, SampleColour(220, 60, 20), 3);
    FrameRect(&cursor, 1, 1, w - 2, h - 2, SampleColour(255, 230, 60));
    for (int x : {0, w - 10})
        for (int y : {0, h - 10})
            FrameRect(&cursor, x, y, 10, 10, SampleColour(220, 60, 20), 2);
    return cursor;
}

// ---- The overview portraits.

// The figure's head and shoulders, facing out of the picture, twice the board's size on a
// light ground in the character's colour frame.
IMAGE8 OverviewPortrait(int character) {
    const int size = OVERVIEW_PORTRAIT_SIZE;
    FIGURELOOK look = CharacterLook(character, false);
    look.initial = 0;
    FIGUREPOSE pose;
    pose.facing = 1; // towards the viewer
    pose.arms = ARMS_DOWN;
    pose.shadow = false;
    IMAGE8 figure = DrawFigure(look, pose);
    IMAGE8 portrait = NewImage(size, size, SampleColour(200, 225, 250));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t c = figure.pixels[(size_t)(y + 7) * figure.width + x + 4];
            if (c != COLOUR_KEY) FillRect(&portrait, 2 * x, 4 + 2 * y, 2, 2, c);
        }
    FrameRect(&portrait, 0, 0, size, size, CharacterColour(character), 3);
    return portrait;
}
} // namespace

bool IsTurnPicture(int id) {
    return id == MENU_TRAY_PICTURE || id == ROUTE_MARKER_PICTURE ||
           (id >= ROUTE_SMALL_MARKER_PICTURE && id < ROUTE_SMALL_MARKER_PICTURE + 4) ||
           (id >= PAGE_ARROW_LEFT_PICTURE && id <= TOOL_CURSOR_PICTURE) ||
           id == NO_PREVIOUS_PAGE_PICTURE || id == NO_NEXT_PAGE_PICTURE ||
           (id >= MENU_FIRST_PICTURE && id <= MENU_LAST_PICTURE) ||
           (id >= OVERVIEW_PORTRAIT_PICTURE && id < OVERVIEW_PORTRAIT_PICTURE + 7);
}

IMAGE8 TurnPicture(int id) {
    if (id == MENU_TRAY_PICTURE) return MenuTray();
    if (id == ROUTE_MARKER_PICTURE || (id >= 75 && id <= 78)) return RouteMarker(id);
    if (id == PAGE_ARROW_LEFT_PICTURE || id == PAGE_ARROW_RIGHT_PICTURE)
        return PageArrow(id == PAGE_ARROW_RIGHT_PICTURE, ARROW_LIT);
    if (id == NO_PREVIOUS_PAGE_PICTURE || id == NO_NEXT_PAGE_PICTURE)
        return PageArrow(id == NO_NEXT_PAGE_PICTURE, ARROW_FAINT);
    if (id == TOOL_CURSOR_PICTURE) return ToolCursor();
    if (id >= OVERVIEW_PORTRAIT_PICTURE) return OverviewPortrait(id - OVERVIEW_PORTRAIT_PICTURE);
    return MenuPicture(id);
}
