// The sample animations a turn plays outside any one tool: in "Tools.dat" the four decorations
// round a tool's card in the use-tool panel and the tool shop, and the random warp's flash and
// swirl; in "interface.dat" the opening of a seat's panels.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sprite_bank.h"

enum : int {
    CARD_DECORATION_FIRST = 43, // 43..46
    CARD_DECORATION_LAST = 46,
    WARP_SWIRL_ANIMATION = 68, // the effect applies at its 111
    WARP_FLASH_ANIMATION = 69,
};

bool IsTurnAnimation(int id);
std::vector<uint8_t> TurnAnimation(SPRITEBANK* bank, int id);
// "interface.dat" 2, 62, 63, 64: seat 0..3's panel opening, played once and held at (46, 0)
// behind the panel (the panels' left edge), and backwards once the panel has left.
bool IsPanelOpening(int id);
std::vector<uint8_t> PanelOpening(SPRITEBANK* bank, int id);
