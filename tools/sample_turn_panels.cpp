// The turn's panels. Each is a framed board with its title, and inside it the wells and
// captions of what the game puts there: the use-tool panel's card, text and grid with its page
// arrows, the bank screen's two number fields and its slider track, and the overview's portrait
// frames round the mini-map's window, in the colour of the seat whose turn it is.
#include "tools/sample_turn_panels.h"

#include <string>

#include "engine/game_counts.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_tool_pictures.h"

const int kOverviewPortrait[SEAT_COUNT][2] = {{69, 147}, {329, 147}, {69, 287}, {329, 287}};

namespace sample_turn_panels {
constexpr int USE_TOOL_WIDTH = 432; // the opening animation's place (46, 0) is its left edge
constexpr int USE_TOOL_HEIGHT = 400;
constexpr int BANK_WIDTH = 400;
constexpr int BANK_HEIGHT = 280;
constexpr int KNOB_WIDTH = 20;
constexpr int KNOB_HEIGHT = 28;
constexpr int OVERVIEW_WIDTH = 432;
constexpr int OVERVIEW_HEIGHT = 400;
// The corner cut away for the HUD's Points and Cash plate, drawn over the panel from (400, 416)
// on the screen; the panel lands at ((640 - width) / 2 - 58, (480 - height) / 2) = (46, 40).
constexpr int OVERVIEW_NOTCH_X = 400 - 46 - 6;
constexpr int OVERVIEW_NOTCH_Y = 416 - 40 - 6;
constexpr int OVERVIEW_RIM = 4;
constexpr int TITLE_HEIGHT = 28;

// A board of `ground` inside a rim, its corners cut off (transparent), its title centred in a
// band along the top.
IMAGE8 Board(int width, int height, uint8_t ground, uint8_t rim, uint8_t band,
             const std::string& title) {
    IMAGE8 board = NewImage(width, height, ground);
    FrameRect(&board, 0, 0, width, height, rim, 4);
    FillRect(&board, 4, 4, width - 8, TITLE_HEIGHT, band);
    FillRect(&board, 4, 4 + TITLE_HEIGHT, width - 8, 2, rim);
    DrawTextCentred(&board, 0, 4, width, TITLE_HEIGHT, title, COLOUR_WHITE, 1, COLOUR_BLACK);
    for (int k = 0; k < 4; ++k) // a staircase of three pixels at each corner
        for (int i = 0; i < 3 - k; ++i) {
            FillRect(&board, i, k, 1, 1, COLOUR_KEY);
            FillRect(&board, width - 1 - i, k, 1, 1, COLOUR_KEY);
            FillRect(&board, i, height - 1 - k, 1, 1, COLOUR_KEY);
            FillRect(&board, width - 1 - i, height - 1 - k, 1, 1, COLOUR_KEY);
        }
    return board;
}

void Caption(IMAGE8* image, int rightX, int y, const std::string& text) {
    DrawText(image, rightX - TextWidth(text), y, text, COLOUR_WHITE, 1, COLOUR_BLACK);
}

// ---- The use-tool panel.

// The grid of 2 x 5 cells: each with a slot for the tool's icon, the cells parted by lines.
void ToolGrid(IMAGE8* panel) {
    const int x = USE_TOOL_CELL_X, y = USE_TOOL_CELL_Y;
    const int w = 2 * USE_TOOL_CELL_WIDTH, h = 5 * USE_TOOL_CELL_HEIGHT;
    uint8_t paper = SampleColour(240, 225, 180), line = SampleColour(170, 130, 80);
    FillRect(panel, x, y, w, h, paper);
    FrameRect(panel, x - 1, y - 1, w + 2, h + 2, SampleColour(90, 50, 20));
    FillRect(panel, x + USE_TOOL_CELL_WIDTH, y, 1, h, line);
    for (int r = 1; r < 5; ++r)
        FillRect(panel, x, y + r * USE_TOOL_CELL_HEIGHT, w, 1, line);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c)
            FrameRect(panel, USE_TOOL_ICON_X + c * USE_TOOL_CELL_WIDTH - 1,
                      USE_TOOL_ICON_Y + r * USE_TOOL_CELL_HEIGHT - 1, 42, 42, line);
}

IMAGE8 UseToolPanel() {
    uint8_t rim = SampleColour(90, 50, 20);
    IMAGE8 panel = Board(USE_TOOL_WIDTH, USE_TOOL_HEIGHT, UseToolGround(), rim,
                         SampleColour(150, 80, 30), "Use a tool");
    // The card's well (a card covers it; an empty bag leaves it bare) and the tool's text.
    Well(&panel, USE_TOOL_CARD_X, USE_TOOL_CARD_Y, SAMPLE_TOOL_CARD_WIDTH, SAMPLE_TOOL_CARD_HEIGHT,
         SampleColour(70, 45, 25));
    DrawTextCentred(&panel, USE_TOOL_CARD_X, USE_TOOL_CARD_Y, SAMPLE_TOOL_CARD_WIDTH,
                    SAMPLE_TOOL_CARD_HEIGHT, "No tool", Shade(rim, 160));
    Well(&panel, USE_TOOL_TEXT_X, USE_TOOL_TEXT_Y, USE_TOOL_TEXT_WIDTH, USE_TOOL_TEXT_HEIGHT,
         SampleColour(250, 245, 215));
    ToolGrid(&panel);
    for (bool lower : {false, true}) {
        int y = lower ? USE_TOOL_LOWER_ARROW_Y : USE_TOOL_UPPER_ARROW_Y;
        DrawPageArrow(&panel, USE_TOOL_LEFT_ARROW_X, y, false, ARROW_PLAIN);
        DrawPageArrow(&panel, USE_TOOL_RIGHT_ARROW_X + (lower ? 1 : 0), y, true, ARROW_PLAIN);
    }
    const int between = USE_TOOL_LEFT_ARROW_X + USE_TOOL_ARROW_WIDTH;
    DrawTextCentred(&panel, between, USE_TOOL_UPPER_ARROW_Y, USE_TOOL_RIGHT_ARROW_X - between,
                    USE_TOOL_ARROW_HEIGHT, "Your tools", COLOUR_WHITE, 1, COLOUR_BLACK);
    DrawTextCentred(&panel, between, USE_TOOL_LOWER_ARROW_Y, USE_TOOL_RIGHT_ARROW_X - between,
                    USE_TOOL_ARROW_HEIGHT, "Pages", COLOUR_WHITE, 1, COLOUR_BLACK);
    DrawTextCentred(&panel, 0, USE_TOOL_MIN_HEIGHT, 168, USE_TOOL_HEIGHT - USE_TOOL_MIN_HEIGHT - 4,
                    "1: use  2: back", COLOUR_WHITE, 1, COLOUR_BLACK);
    return panel;
}

// ---- The bank screen.

// A number field: the well the 90 x 30 number picture is blitted into, its caption to the left.
void NumberField(IMAGE8* panel, int x, int y, const std::string& caption) {
    Well(panel, x - 3, y - 3, BANK_NUMBER_WIDTH + 6, BANK_NUMBER_HEIGHT + 6,
         SampleColour(20, 40, 30));
    Caption(panel, x - 10, y + 7, caption);
}

// The slider's track, which the knob slides along from "Pay in" (0: all the cash into the bank)
// to "Take out" (100: the whole deposit into cash), with a notch at the middle (50: no change).
void SliderTrack(IMAGE8* panel) {
    const int left = BANK_KNOB_X, right = BANK_KNOB_X + BANK_KNOB_TRAVEL + KNOB_WIDTH;
    const int mid = BANK_KNOB_Y + KNOB_HEIGHT / 2;
    const int notch = BANK_KNOB_X + BANK_KNOB_TRAVEL / 2 + KNOB_WIDTH / 2;
    Well(panel, left + 2, mid - 3, right - left - 4, 6, SampleColour(30, 30, 30));
    uint8_t tick = SampleColour(250, 220, 90);
    for (int x : {left + KNOB_WIDTH / 2, notch, right - KNOB_WIDTH / 2})
        FillRect(panel, x - (x == notch), mid - 14, x == notch ? 3 : 1, 7, tick);
    FillRect(panel, notch - 1, mid + 8, 3, 7, tick);
    Caption(panel, left - 6, mid - 8, "Pay in");
    DrawText(panel, right + 6, mid - 8, "Take out", COLOUR_WHITE, 1, COLOUR_BLACK);
}

IMAGE8 BankPanel() {
    uint8_t ground = SampleColour(40, 110, 70);
    IMAGE8 panel = Board(BANK_WIDTH, BANK_HEIGHT, ground, SampleColour(200, 160, 40),
                         SampleColour(160, 120, 30), "Bank");
    DrawTextCentred(&panel, 0, 40, BANK_WIDTH, 70,
                    "Move money between your cash\nand your deposit in the bank.", COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    NumberField(&panel, BANK_CASH_X, BANK_CASH_Y, "Cash");
    NumberField(&panel, BANK_DEPOSIT_X, BANK_DEPOSIT_Y, "Deposit");
    SliderTrack(&panel);
    DrawTextCentred(&panel, 0, BANK_DEPOSIT_Y + BANK_NUMBER_HEIGHT + 6, BANK_WIDTH,
                    BANK_HEIGHT - BANK_DEPOSIT_Y - BANK_NUMBER_HEIGHT - 10, "1: done  2: leave",
                    COLOUR_WHITE, 1, COLOUR_BLACK);
    return panel;
}

// The slider's knob: a metal handle with grip lines, its corners transparent.
IMAGE8 Knob() {
    IMAGE8 knob = NewImage(KNOB_WIDTH, KNOB_HEIGHT, COLOUR_KEY);
    uint8_t metal = SampleColour(200, 200, 215), dark = SampleColour(60, 60, 80);
    FillRect(&knob, 1, 0, KNOB_WIDTH - 2, KNOB_HEIGHT, dark);
    FillRect(&knob, 0, 1, KNOB_WIDTH, KNOB_HEIGHT - 2, dark);
    FillRect(&knob, 2, 2, KNOB_WIDTH - 4, KNOB_HEIGHT - 4, metal);
    FillRect(&knob, 2, 2, KNOB_WIDTH - 4, 2, COLOUR_WHITE);
    for (int y = 9; y <= 18; y += 3)
        FillRect(&knob, 5, y, KNOB_WIDTH - 10, 1, dark);
    return knob;
}

// ---- The overview panels.

// A dot of the mini-map's legend and its name; the x after it.
int LegendDot(IMAGE8* panel, int x, int y, uint8_t colour, const std::string& name) {
    FillRect(panel, x, y + 5, 6, 6, colour);
    FrameRect(panel, x - 1, y + 4, 8, 8, COLOUR_BLACK);
    return x + 10 +
           (name.empty() ? -2
                         : DrawText(panel, x + 10, y, name, COLOUR_WHITE, 1, COLOUR_BLACK) + 10);
}

IMAGE8 OverviewPanel(int seat) {
    uint8_t colour = SeatColour(seat);
    IMAGE8 panel = Board(OVERVIEW_WIDTH, OVERVIEW_HEIGHT, SampleColour(30, 40, 80), colour,
                         Shade(colour, 60), "Overview map - seat " + std::to_string(seat + 1));
    int x = LegendDot(&panel, 24, 48, COLOUR_WALKWAY, "Road");
    x = LegendDot(&panel, x, 48, COLOUR_FREE_LOT, "Free lot");
    for (int k = 0; k < SEAT_COUNT; ++k)
        x = LegendDot(&panel, x, 48, SeatColour(k),
                      k == SEAT_COUNT - 1 ? "Lots of seats 1-" + std::to_string(SEAT_COUNT) : "");
    DrawText(&panel, 24, 72, "The players' squares blink.", COLOUR_WHITE, 1, COLOUR_BLACK);
    // The window the mini-map is centred in, between the portraits.
    const int mapW = 154, mapH = 180;
    Well(&panel, OVERVIEW_MAP_X - mapW / 2, OVERVIEW_MAP_Y - mapH / 2, mapW, mapH,
         SampleColour(10, 20, 40));
    const int size = OVERVIEW_PORTRAIT_SIZE;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        int px = kOverviewPortrait[k][0], py = kOverviewPortrait[k][1];
        FrameRect(&panel, px - 2, py - 2, size + 4, size + 4, SeatColour(k), 2);
        FillRect(&panel, px, py, size, size, SampleColour(10, 20, 40));
        FillRect(&panel, px - 2, py - 20, size + 4, 18, SeatColour(k));
        DrawTextCentred(&panel, px - 2, py - 20, size + 4, 18, "Seat " + std::to_string(k + 1),
                        COLOUR_WHITE, 1, COLOUR_BLACK);
    }
    DrawTextCentred(&panel, 0, OVERVIEW_HEIGHT - 30, OVERVIEW_WIDTH, 24, "Any button closes",
                    COLOUR_WHITE, 1, COLOUR_BLACK);
    const int notchW = OVERVIEW_WIDTH - OVERVIEW_NOTCH_X,
              notchH = OVERVIEW_HEIGHT - OVERVIEW_NOTCH_Y;
    FillRect(&panel, OVERVIEW_NOTCH_X - OVERVIEW_RIM, OVERVIEW_NOTCH_Y - OVERVIEW_RIM,
             notchW + OVERVIEW_RIM, notchH + OVERVIEW_RIM, colour);
    FillRect(&panel, OVERVIEW_NOTCH_X, OVERVIEW_NOTCH_Y, notchW, notchH, COLOUR_KEY);
    return panel;
}
} // namespace sample_turn_panels

void Well(IMAGE8* image, int x, int y, int width, int height, uint8_t fill) {
    FillRect(image, x, y, width, height, fill);
    FillRect(image, x - 2, y - 2, width + 4, 2, Shade(fill, 45));
    FillRect(image, x - 2, y - 2, 2, height + 4, Shade(fill, 45));
    FillRect(image, x - 2, y + height, width + 4, 2, Shade(fill, 160));
    FillRect(image, x + width, y - 2, 2, height + 4, Shade(fill, 160));
}

uint8_t UseToolGround() {
    return SampleColour(170, 120, 70);
}

void DrawPageArrow(IMAGE8* image, int x, int y, bool right, ARROWLOOK look) {
    // Pointing left: the head's tip at 16, its back at 34, the shaft on to 61; mirrored for
    // right. A rim two pixels wide, then the fill; the faint arrow is a shadow of the ground.
    // Rows 4..27 only, clear of the grid's edge below the upper arrows and above the lower.
    const double head[3][2] = {{16, 15.5}, {34, 6}, {34, 25}};
    const double shaft[4][2] = {{33, 11}, {61, 11}, {61, 20}, {33, 20}};
    auto at = [&](double px) { return x + (right ? 76 - px : px); };
    uint8_t fill = look == ARROW_LIT ? SampleColour(255, 230, 60) : SampleColour(230, 200, 140);
    uint8_t edge = look == ARROW_LIT ? SampleColour(220, 60, 20) : SampleColour(90, 50, 20);
    for (int grow = look == ARROW_FAINT ? 0 : 2; grow >= 0; grow -= 2) {
        double hx[3], hy[3], sx[4], sy[4];
        for (int k = 0; k < 3; ++k) {
            hx[k] = at(head[k][0] + (k == 0 ? -grow : grow / 2.0));
            hy[k] = y + head[k][1] + (k == 1 ? -grow : k == 2 ? grow : 0);
        }
        for (int k = 0; k < 4; ++k) {
            sx[k] = at(shaft[k][0] + (k == 1 || k == 2 ? grow / 2.0 : 0));
            sy[k] = y + shaft[k][1] + (k < 2 ? -grow / 2.0 : grow / 2.0);
        }
        uint8_t ink = look == ARROW_FAINT ? Shade(UseToolGround(), 70) : grow ? edge : fill;
        FillPolygon(image, hx, hy, 3, ink);
        FillPolygon(image, sx, sy, 4, ink);
    }
}

bool IsTurnPanelBitmap(int id) {
    return id == USE_TOOL_PANEL_PICTURE || id == BANK_PANEL_PICTURE || id == BANK_KNOB_PICTURE ||
           (id >= OVERVIEW_PANEL_PICTURE && id < OVERVIEW_PANEL_PICTURE + 4);
}

IMAGE8 TurnPanelBitmap(int id) {
    using namespace sample_turn_panels;
    switch (id) {
    case USE_TOOL_PANEL_PICTURE: return UseToolPanel();
    case BANK_PANEL_PICTURE: return BankPanel();
    case BANK_KNOB_PICTURE: return Knob();
    default: return OverviewPanel(id - OVERVIEW_PANEL_PICTURE);
    }
}
