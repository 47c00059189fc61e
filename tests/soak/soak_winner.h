// The soak's winner check: a game meant to end with the person richest reaches the winner's
// screen through the program's own winner scene, and that scene adds the winner's record to
// "result.dat".
#pragma once
#include <cstddef>
#include <string>

// The usable records "result.dat" holds now, as ReadResultFile lists them (the count the check
// after the game compares with), counted without creating the file.
size_t SoakResultRecords();
// After the game: empty when the game ended on the winner's screen and "result.dat" holds one
// record more than `recordsBefore`, the last being the one the scene made; else what is wrong.
std::string SoakWinnerFault(size_t recordsBefore);
