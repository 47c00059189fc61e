// The board's palette cycles: which entries turn, claimed and started together.
#include "game/board_palette_cycles.h"

#include "engine/palette.h"

// Claims a palette cycle for each range in kCycles and keeps the slot numbers here, with -1 for no
// slot so that starting and freeing skip it.
int g_BoardPaletteCycles[BOARD_PALETTE_CYCLES] = {-1, -1, -1, -1, -1, -1, -1};

namespace {
enum : uint32_t { CYCLE_DELAY = 3 };

const struct {
    int first, last;
} kCycles[BOARD_PALETTE_CYCLES] = {{240, 247}, {224, 231}, {232, 235}, {248, 252},
                                   {236, 239}, {208, 215}, {216, 223}};
} // namespace

void StartBoardPaletteCycles() {
    // Slots from an earlier start are given back first, so that a restart does not lose track of
    // them.
    FreeBoardPaletteCycles();
    for (int i = 0; i < BOARD_PALETTE_CYCLES; ++i)
        g_BoardPaletteCycles[i] = PalAddCycle(kCycles[i].first, kCycles[i].last, CYCLE_DELAY);
    for (int slot : g_BoardPaletteCycles)
        if (slot >= 0) PalStartCycle(slot);
}

void FreeBoardPaletteCycles() {
    for (int& slot : g_BoardPaletteCycles) {
        if (slot >= 0) PalRemoveCycle(slot);
        slot = -1;
    }
}
