// The computer player's decisions on a lot, at the bank, in a tool shop and at its trap, each a
// plain function of the numbers it reads (the character's computer parameters among them), so
// that the turn states only gather those numbers and carry the answer out.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : uint32_t {
    COMPUTER_SHOP_HOLD_LIMIT = 2, // a tool already held this often is not bought again
};

// The computer parameters the decisions read, by number.
enum : uint32_t {
    CP_LOT_CHEAP = 0,          // score of a price at most a quarter of the cash
    CP_LOT_MIDDLE = 1,         // above a quarter and up to half
    CP_LOT_DEAR = 2,           // half the cash or more
    CP_LOT_LOW_PRICE = 3,      // a price below 800
    CP_SELL_CASH_BELOW = 4,    // sell when the cash is below this
    CP_SELL_DEPOSIT_BELOW = 5, // or the deposit below this
    CP_KEEP_LOTS_BELOW = 6,    // but keep with fewer plain lots than this
    CP_BANK_CASH_KEPT = 7,
    CP_BANK_SHARE_EARLY = 8, // per cent kept in the bank, days 1..14
    CP_BANK_SHARE_LATE = 9,  // the same from day 15
    CP_SHOP_MOST_TOOLS = 10,
    CP_SHOP_CASH_SHARE = 11,
    CP_TRAP_MODE = 111,
};

// Buying a free lot: the score of its price against the cash, and whether it is bought. A
// score of exactly 0 is a coin flip: `coin` (which draws 0 or 1) is called only then. A lot
// dearer than the cash is never bought.
int32_t ComputerLotScore(const int32_t* params, uint32_t price, float cash);
bool ComputerBuysLot(const int32_t* params, uint32_t price, float cash, int32_t (*coin)());

// An own lot: built on whenever the next level is affordable, else sold when money runs low
// and enough plain lots (kinds 0 and 1) are left, else kept.
enum COMPUTEROWNLOT : uint32_t { OWNLOT_BUILD, OWNLOT_SELL, OWNLOT_KEEP };
COMPUTEROWNLOT ComputerOwnLotChoice(const int32_t* params, uint32_t level, uint32_t buildCost,
                                    float cash, float deposit, uint32_t plainLots);

// The bank: the cash and deposit the player wants after the visit. Money goes into the bank
// only when landing on it; passing by it only takes money out.
struct COMPUTERBANKPLAN {
    float cash, deposit;
};
COMPUTERBANKPLAN ComputerBankPlan(const int32_t* params, uint32_t day, float cash, float deposit,
                                  bool landing);

// The tool ids by preference, largest first; equal preferences keep the lower id first.
void ComputerToolOrder(const int32_t* preferences, uint32_t order[CARRIED_TOOL_KINDS]);
// A tool-shop visit: the ids bought (into `bought`, in buying order) and how many. Tools are
// taken in the order of preference while the budget (a share of the cash) lasts, at most the
// profile's number, each only while held fewer than twice and offered (a price above 0).
uint32_t ComputerShopPurchases(const int32_t* params, const int32_t* preferences,
                               const uint32_t* held, const float* prices, float cash,
                               uint32_t bought[CARRIED_TOOL_KINDS]);

// The wealth order of the seats (richest first, equal money in seat order); the place of a
// player out of the game repeats the place above it.
void ComputerWealthOrder(const float money[SEAT_COUNT], const bool inGame[SEAT_COUNT],
                         uint32_t rank[SEAT_COUNT]);
// The hate order of the seats (most disliked first) by the attitudes toward their characters;
// on its way it sets the attitude toward the character of a player out of the game to 0. A
// character id past the attitudes (an empty seat) counts 0 and is never written.
void ComputerHateOrder(int32_t* attitudes, uint32_t attitudeCount,
                       const uint32_t character[SEAT_COUNT], const bool inGame[SEAT_COUNT],
                       uint32_t hate[SEAT_COUNT]);

// The trap's victim: the candidates of the mode (1: the two richest, 2: the two poorest, any
// other: the hate order) in order, the own seat skipped, until `accepts` takes one. The seat,
// or -1 when none was taken.
int32_t ComputerTrapTarget(int32_t mode, const uint32_t rank[SEAT_COUNT],
                           const uint32_t hate[SEAT_COUNT], uint32_t self,
                           bool (*accepts)(uint32_t seat, void* context), void* context);
