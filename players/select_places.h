// The places of the character select: which character stands at each of the seven.
#pragma once
#include <cstdint>

// The character at select place 0..6; character 0 for any other place.
uint32_t PlaceCharacter(int place);
