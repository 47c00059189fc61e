// The places of the character select: which character stands at each of the seven.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

// One place a character.
inline constexpr int32_t SELECT_PLACES = CHARACTER_COUNT;

// The character at select place 0..SELECT_PLACES - 1; character 0 for any other place.
uint32_t PlaceCharacter(int place);
