// The companions' animations of "Tools.dat": each companion its own figure (a colour, a head
// and the initial of its name) in four facings, standing, walking, leaving and reacting.
#pragma once
#include <cstdint>
#include <vector>

class SPRITEBANK;

bool IsCompanionAnimation(int id);
std::vector<uint8_t> CompanionAnimation(SPRITEBANK* bank, int id);
// Whether entry `id` is one of a companion's walking rows, and its facing.
bool CompanionWalkingRow(int id, int* facing);
