// The animations of "Tools.dat" that every tool shows: the card's frame (27, played twice
// around the card picture), the fan icons of held tools and the use animations on a square, each
// labelled with its entry number (and the tool's name where only one tool uses it).
#pragma once
#include <cstdint>
#include <vector>

class SPRITEBANK;

bool IsToolShowAnimation(int id);
// `hit`: the animation carries marker 111 where the tool's effect applies.
std::vector<uint8_t> ToolShowAnimation(SPRITEBANK* bank, int id, bool hit);
