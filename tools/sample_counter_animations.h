// The sample animations of the money and date counters: the coins that fly between a player and
// the lot beside, and the calendar badge's page and weekday tab.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sprite_bank.h"

// anime.dat ids of the coins: 48 falling onto the player, 49 rising from it, 55..66 flying
// from the player towards the side 3 x direction + variant, 67..78 flying back.
bool IsCoinAnimation(int id);
std::vector<uint8_t> CoinAnimation(SPRITEBANK* bank, int id);
// interface.dat ids of the calendar badge: 6 the page, 14 the weekday's tab.
bool IsCalendarAnimation(int id);
std::vector<uint8_t> CalendarAnimation(SPRITEBANK* bank, int id);
