// The board of a new game: built from a map file with the four players on their start squares.
#pragma once
#include <cstdint>

// Builds the board of map `number` in place of any board an earlier game left, and stands each
// seat's player on its start square. False when the file does not open (nothing changed) or
// builds no board (g_Map is then null: a board without a grid is never played on).
bool SetUpGameBoard(uint32_t number);
