// The tool shop's sample pictures. The panel is a framed board: the card's and the text's wells
// on the left, the stock's grid of 6 x 2 cells and the bag's of 3 x 2 on the right, each with
// its caption and a price well above its right half, the page arrows beside each grid and the
// leave button below; the sprites are the cursor below a cell's icon, the arrows lit and faint,
// and the leave button lit.
#include "tools/sample_shop_panel.h"

#include <string>

#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_tool_pictures.h"
#include "tools/sample_turn_panels.h"

namespace {
// The body ends left of the HUD's portrait frame (x 496 on the screen, the panel standing at
// x -7), which is drawn over the panel's layer.
constexpr int BODY_X = 14, BODY_Y = 128, BODY_RIGHT = 500, BODY_BOTTOM = 512;
constexpr int TITLE_HEIGHT = 26;
constexpr int PRICE_WELL_WIDTH = 100, PRICE_WELL_HEIGHT = 30;

uint8_t Ground() {
    return SampleColour(90, 140, 110);
}
uint8_t Rim() {
    return SampleColour(30, 70, 50);
}

// A grid of `columns` x 2 cells from (SHOP_GRID_X, y), each cell framed round its icon's place.
void Grid(IMAGE8* image, int y, int columns) {
    const int step = SHOP_GRID_WIDTH / columns;
    uint8_t paper = SampleColour(235, 240, 220), line = SampleColour(120, 160, 130);
    FillRect(image, SHOP_GRID_X, y, SHOP_GRID_WIDTH, 2 * SHOP_ROW_STEP, paper);
    FrameRect(image, SHOP_GRID_X - 1, y - 1, SHOP_GRID_WIDTH + 2, 2 * SHOP_ROW_STEP + 2, Rim());
    for (int c = 1; c < columns; ++c)
        FillRect(image, SHOP_GRID_X + c * step, y, 1, 2 * SHOP_ROW_STEP, line);
    FillRect(image, SHOP_GRID_X, y + SHOP_ROW_STEP, SHOP_GRID_WIDTH, 1, line);
}

// A page arrow in the first SHOP_MARK_DRAWN columns of a mark's box at (x, y): lit, plain or
// faint (a shadow of the ground).
enum MARKLOOK { MARK_PLAIN, MARK_LIT, MARK_FAINT };
void Mark(IMAGE8* image, int x, int y, bool forward, MARKLOOK look) {
    const int w = SHOP_MARK_DRAWN - 1;
    double tipX = forward ? x + w : x, backX = forward ? x : x + w;
    double px[3] = {tipX, backX, backX}, py[3] = {y + 16.0, y + 3.0, y + 29.0};
    uint8_t edge = look == MARK_LIT ? SampleColour(220, 60, 20) : Rim();
    uint8_t fill = look == MARK_LIT ? SampleColour(255, 230, 60) : SampleColour(200, 230, 200);
    if (look == MARK_FAINT) {
        FillPolygon(image, px, py, 3, Shade(Ground(), 75));
        return;
    }
    FillPolygon(image, px, py, 3, edge);
    double ix[3] = {tipX + (forward ? -3 : 3), backX + (forward ? 2 : -2),
                    backX + (forward ? 2 : -2)};
    double iy[3] = {y + 16.0, y + 8.0, y + 24.0};
    FillPolygon(image, ix, iy, 3, fill);
}

void LeaveButton(IMAGE8* image, int x, int y, bool lit) {
    uint8_t face = lit ? SampleColour(255, 230, 120) : SampleColour(200, 200, 220);
    FillRect(image, x, y, SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT, face);
    FrameRect(image, x, y, SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT,
              lit ? SampleColour(220, 60, 20) : (uint8_t)COLOUR_DARK_GREY, lit ? 3 : 2);
    DrawTextCentred(image, x, y, SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT, "Leave",
                    lit ? (uint8_t)COLOUR_BLACK : (uint8_t)COLOUR_DARK_GREY);
}

// A caption ending just left of the price well, and the well itself.
// The buying price's digits are light, the selling price's dark.
void PriceWell(IMAGE8* image, int y, const std::string& caption, uint8_t fill) {
    Well(image, SHOP_PRICE_X - 2, y - 2, PRICE_WELL_WIDTH, PRICE_WELL_HEIGHT, fill);
    DrawText(image, SHOP_PRICE_X - 8 - TextWidth(caption), y + 4, caption, COLOUR_WHITE, 1,
             COLOUR_BLACK);
}

IMAGE8 Cursor() {
    IMAGE8 image = NewImage(SHOP_CURSOR_WIDTH, SHOP_CURSOR_HEIGHT, COLOUR_KEY);
    double px[3] = {7.5, 0, 15}, py[3] = {0, 11, 11};
    FillPolygon(&image, px, py, 3, SampleColour(220, 60, 20));
    double ix[3] = {7.5, 3.5, 11.5}, iy[3] = {4, 9, 9};
    FillPolygon(&image, ix, iy, 3, SampleColour(255, 230, 60));
    return image;
}

IMAGE8 MarkPicture(bool forward, MARKLOOK look) {
    IMAGE8 image = NewImage(SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT, COLOUR_KEY);
    // The faint mark covers the panel's plain arrow with the ground first.
    if (look == MARK_FAINT) FillRect(&image, 0, 0, SHOP_MARK_DRAWN, SHOP_MARK_HEIGHT, Ground());
    Mark(&image, 0, 0, forward, look);
    return image;
}
} // namespace

IMAGE8 ShopPanel() {
    IMAGE8 panel = NewImage(SHOP_PANEL_WIDTH, SHOP_PANEL_HEIGHT, COLOUR_KEY);
    const int w = BODY_RIGHT - BODY_X, h = BODY_BOTTOM - BODY_Y;
    FillRect(&panel, BODY_X, BODY_Y, w, h, Ground());
    FrameRect(&panel, BODY_X, BODY_Y, w, h, Rim(), 4);
    FillRect(&panel, BODY_X + 4, BODY_Y + 4, w - 8, TITLE_HEIGHT - 4, SampleColour(40, 110, 70));
    DrawTextCentred(&panel, BODY_X, BODY_Y + 2, w, TITLE_HEIGHT, "Tool shop", COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    Well(&panel, SHOP_CARD_X, SHOP_CARD_Y, SAMPLE_TOOL_CARD_WIDTH, SAMPLE_TOOL_CARD_HEIGHT,
         SampleColour(30, 50, 40));
    DrawTextCentred(&panel, SHOP_CARD_X, SHOP_CARD_Y, SAMPLE_TOOL_CARD_WIDTH,
                    SAMPLE_TOOL_CARD_HEIGHT, "No tool", Shade(Ground(), 160));
    Well(&panel, SHOP_TEXT_X, SHOP_TEXT_Y, SHOP_TEXT_WIDTH, SHOP_TEXT_HEIGHT,
         SampleColour(250, 245, 215));
    DrawText(&panel, SHOP_GRID_X, SHOP_STOCK_PRICE_Y + 4, "For sale", COLOUR_WHITE, 1,
             COLOUR_BLACK);
    PriceWell(&panel, SHOP_STOCK_PRICE_Y, "Price", SampleColour(20, 40, 30));
    Grid(&panel, SHOP_STOCK_Y, 6);
    DrawText(&panel, SHOP_GRID_X, SHOP_BAG_PRICE_Y + 4, "Your bag", COLOUR_WHITE, 1, COLOUR_BLACK);
    PriceWell(&panel, SHOP_BAG_PRICE_Y, "Buys at", SampleColour(250, 245, 215));
    Grid(&panel, SHOP_BAG_Y, 3);
    // A dark patch behind each bag cell's count, whose digits are light.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            FillRect(&panel, SHOP_GRID_X + 96 * c + SHOP_COUNT_DX - 2,
                     SHOP_BAG_Y + SHOP_ROW_STEP * r + SHOP_COUNT_DY - 2, 36, 22,
                     SampleColour(20, 40, 30));
    for (int y : {(int)SHOP_STOCK_MARK_Y, (int)SHOP_BAG_MARK_Y}) {
        Mark(&panel, SHOP_MARK_BACK_X, y, false, MARK_PLAIN);
        Mark(&panel, SHOP_MARK_FORWARD_X, y, true, MARK_PLAIN);
    }
    LeaveButton(&panel, SHOP_LEAVE_X, SHOP_LEAVE_Y, false);
    const std::string hint = "1: buy or sell";
    DrawText(&panel, SHOP_LEAVE_X - 16 - TextWidth(hint), SHOP_LEAVE_Y + 8, hint, COLOUR_WHITE, 1,
             COLOUR_BLACK);
    return panel;
}

bool IsShopSprite(int id) {
    return id >= SHOP_CURSOR_PICTURE && id <= SHOP_LEAVE_LIT_PICTURE;
}

IMAGE8 ShopSprite(int id) {
    switch (id) {
    case SHOP_CURSOR_PICTURE: return Cursor();
    case SHOP_BACK_LIT_PICTURE: return MarkPicture(false, MARK_LIT);
    case SHOP_FORWARD_LIT_PICTURE: return MarkPicture(true, MARK_LIT);
    case SHOP_NO_BACK_PICTURE: return MarkPicture(false, MARK_FAINT);
    case SHOP_NO_FORWARD_PICTURE: return MarkPicture(true, MARK_FAINT);
    case SHOP_LEAVE_LIT_PICTURE: {
        IMAGE8 image = NewImage(SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT, COLOUR_KEY);
        LeaveButton(&image, 0, 0, true);
        return image;
    }
    default: return LabelledBox(64, 36, SampleColour(200, 200, 170), "sprite2\n563");
    }
}
