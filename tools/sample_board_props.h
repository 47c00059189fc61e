// The board's small props in the sample animations: the gift box that lies on a road square
// (Tools.dat 274) and the square chooser's pointing cursor (interface.dat 5 opening, 3 idle, 4
// closing), its tip on the point it chooses.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sprite_bank.h"

enum : int {
    GIFT_BOX_ANIMATION = 274,
    CURSOR_OPENING = 5,
    CURSOR_IDLE = 3,
    CURSOR_CLOSING = 4,
};

// A short loop: the box rests, hops and lands on its shadow.
std::vector<uint8_t> GiftBoxAnimation(SPRITEBANK* bank);
bool IsChooserCursor(int id);
// The opening and the closing play once (the chooser waits for their last frame); the idle
// cursor loops. The chooser draws it at the chosen point less (40, 20), so the tip lies at
// (40, 20) of every frame.
std::vector<uint8_t> ChooserCursorAnimation(SPRITEBANK* bank, int id);
