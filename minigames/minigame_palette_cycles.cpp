// The mini-game scenes' colour cycles: which palette entries turn, and how fast.
#include "minigames/minigame_palette_cycles.h"

#include <cstdint>

#include "engine/palette.h"

namespace {
// Runs six palette ranges as one set, tied together only by the caller's slot array. Adding fills
// the array, and stopping and removing read it back, so the add must come first and the same array
// must reach the other two.
enum : uint32_t { CYCLE_DELAY = 3 };

// The ranges do not overlap, so no entry is turned by two cycles.
const int kCycles[MINIGAME_SCENE_CYCLES][2] = {{0xF0, 0xF7}, {0xE0, 0xE7}, {0xE8, 0xEB},
                                               {0xF8, 0xFC}, {0xEC, 0xEF}, {0xD0, 0xD7}};
} // namespace

void AddMiniGameCycles(int slots[MINIGAME_SCENE_CYCLES]) {
    for (int i = 0; i < MINIGAME_SCENE_CYCLES; ++i) {
        slots[i] = PalAddCycle(kCycles[i][0], kCycles[i][1], CYCLE_DELAY);
        PalStartCycle(slots[i]);
    }
}

void StopMiniGameCycles(const int slots[MINIGAME_SCENE_CYCLES]) {
    for (int i = 0; i < MINIGAME_SCENE_CYCLES; ++i)
        PalStopCycle(slots[i]);
}

void RemoveMiniGameCycles(const int slots[MINIGAME_SCENE_CYCLES]) {
    for (int i = 0; i < MINIGAME_SCENE_CYCLES; ++i)
        PalRemoveCycle(slots[i]);
}
