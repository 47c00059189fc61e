// The sample animations of what squares do: "Building.dat" (the sold sign, the houses rising,
// the landmark's scaffold and fireworks, a building coming down), the event scene's host, cards
// and cursor and site 1's curtain in "Events.dat", and the rent jackpot's banner in "anime.dat".
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sprite_bank.h"

enum : int {
    BUILDING_TOWER_ANIMATION = 16,
    BUILDING_TEAR_DOWN_ANIMATION = 17,
    EVENT_HOST_LAST = 5, // Events.dat 0..5: the host
    EVENT_CARD_BAD = 6,  // a bad card turned over: a red cloud
    EVENT_CARD_GOOD = 7, // a good card turned over: a green star
    EVENT_CARD_BACK = 8, // the drawn card turned back after its text
    EVENT_CARD = 9,      // the card, played backward to come in
    EVENT_CURSOR = 10,   // the arrow over the card the cursor stands at
    EVENT_CURTAIN = 18,  // site 1's curtain, closed at 111
    RENT_JACKPOT_ANIMATION = 50,
};

// Where a card's picture lies from the card's place (its top-left), and its size.
enum : int { EVENT_CARD_DX = 0, EVENT_CARD_DY = 24, EVENT_CARD_W = 44, EVENT_CARD_H = 60 };

// Building.dat 0..17.
std::vector<uint8_t> BuildingAnimation(SPRITEBANK* bank, int id);
// Whether the Events.dat entry is one of the scene's (0..10) or the curtain (18).
bool IsEventSceneAnimation(int id);
std::vector<uint8_t> EventSceneAnimation(SPRITEBANK* bank, int id);
// anime.dat 50: "Jackpot!" over a burst of coins, played once at the screen's middle.
std::vector<uint8_t> RentJackpotAnimation(SPRITEBANK* bank);
