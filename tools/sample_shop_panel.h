// The sample pictures of the tool shop: its panel in "bitmaps.dat" with the wells and captions
// of what the game puts there, and its cursor, page marks and leave button in "sprite2.dat";
// with the places the game draws at inside the panel, which the checker holds the pictures to.
#pragma once
#include "tools/image_writer.h"

enum : int {
    SHOP_PANEL_PICTURE = 134,
    SHOP_PANEL_WIDTH = 560,
    SHOP_PANEL_HEIGHT = 596, // lands at y -120 after 15 rises of 40, its top rows transparent
    SHOP_CARD_X = 28,
    SHOP_CARD_Y = 162,
    SHOP_TEXT_X = 41,
    SHOP_TEXT_Y = 310,
    SHOP_TEXT_WIDTH = 104,
    SHOP_TEXT_HEIGHT = 176,
    SHOP_GRID_X = 188,
    SHOP_STOCK_Y = 192,
    SHOP_BAG_Y = 348,
    SHOP_GRID_WIDTH = 288, // six cells of 48 or three of 96
    SHOP_ROW_STEP = 57,
    SHOP_COUNT_DX = 52, // a bag entry's count from its icon
    SHOP_COUNT_DY = 4,
    SHOP_PRICE_X = 387,
    SHOP_STOCK_PRICE_Y = 166,
    SHOP_BAG_PRICE_Y = 322,
    SHOP_MARK_BACK_X = 175,
    SHOP_MARK_FORWARD_X = 477,
    SHOP_STOCK_MARK_Y = 242,
    SHOP_BAG_MARK_Y = 398,
    SHOP_MARK_WIDTH = 64,
    SHOP_MARK_HEIGHT = 32,
    SHOP_MARK_DRAWN = 13, // the columns of a mark's box its arrow takes, clear of the grid
    SHOP_LEAVE_X = 305,
    SHOP_LEAVE_Y = 468,
    SHOP_CURSOR_PICTURE = 560,
    SHOP_CURSOR_WIDTH = 16,
    SHOP_CURSOR_HEIGHT = 12,
    SHOP_BACK_LIT_PICTURE = 561,
    SHOP_FORWARD_LIT_PICTURE = 562,
    SHOP_SPARE_PICTURE = 563,
    SHOP_NO_BACK_PICTURE = 564,
    SHOP_NO_FORWARD_PICTURE = 565,
    SHOP_LEAVE_LIT_PICTURE = 566,
    SHOP_COUNT_GLYPH_SET = 9,
    SHOP_BUYING_GLYPH_SET = 12,
    SHOP_SELLING_GLYPH_SET = 13,
};

IMAGE8 ShopPanel();
bool IsShopSprite(int id);
IMAGE8 ShopSprite(int id);
