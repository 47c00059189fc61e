// The board of a new game: built from a map file with the four players on their start squares.
#pragma once
#include <cstdint>

// Builds the board of map `number` in place of any board an earlier game left, and stands each
// seat's player on its start square; false (nothing changed) when the file does not open.
bool SetUpGameBoard(uint32_t number);
