// What the arrival and the lot states share: the land price a turn charges, the costs of
// building and the prices of selling by level, the side of a lot as the player sees it, the
// question windows of the lots, the frame that runs while a lot's animation plays, and the
// purchase that the human's and the computer's buying share.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

class MSGWINDOW;
class PLAYER;
struct BUTTONITEM;
struct FOCUSANIM;

enum : uint32_t {
    LOT_BOUGHT_VOICE = 47,
};

// The board's land price of the square times inflation, truncated (0 off the board).
uint32_t LotLandPrice(uint32_t x, uint32_t y);
// Building one level on a lot of that level; 0 for a lot at the top level.
uint32_t LotBuildCost(uint32_t landPrice, uint32_t level);
// What the lot of that level sells for: half its value at the next level's factor.
uint32_t LotSalePrice(uint32_t landPrice, uint32_t level);
// The side the lot lies on as seen from the player's current square.
uint32_t LotSide(const PLAYER* player, uint32_t x, uint32_t y);
// A lot question window of the player's character with its buttons and the text shown,
// driven by the player's controller.
MSGWINDOW* OpenLotWindow(PLAYER* player, int count, const BUTTONITEM* items, const FOCUSANIM* anims,
                         int focused, const char* text);
// The text of a bank-0 entry, the amount in colour and a second entry (MemAlloc; MemFree it).
char* PriceText(uint32_t before, uint32_t amount, uint32_t after);
// One frame of the board and the screen while a lot's animation plays.
void RunLotFrame();
// The purchase of a free lot, for a human's yes and a computer's decision alike: the price paid,
// the sold sign played on the lot, the owner's picture put there and the lot made the player's.
void PurchaseLot(PLAYER* player, uint32_t x, uint32_t y, uint32_t price);
