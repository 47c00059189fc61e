// The building picture code of an owned lot.
#include "players/building_codes.h"

#include "engine/game_counts.h"

// Land and houses take codes from the seat's own block, while the tools' structures share ranges
// beyond those blocks, indexed by seat.
uint32_t BuildingPictureCode(uint32_t seat, uint32_t character, uint32_t kind, uint32_t level,
                             uint32_t facing) {
    uint32_t base = BUILDING_CODES_PER_SEAT * seat;
    switch (kind) {
    case 0: return level ? base + 1 : base;
    case 1:
        if (level >= LOT_TOP_LEVEL) return base + 13 + 4 * character + facing;
        // Level 0 counts as level 1, so the unsigned subtraction cannot wrap; seat 1, level 2,
        // facing 3 gives 57 + 1 + 4 + 3 = 65.
        return base + 1 + 4 * ((level ? level : 1) - 1) + facing;
    case 3: return BUILDING_TRAP_BASE + seat + SEAT_COUNT * facing;
    default: return BUILDING_LAUNCHER_BASE + seat; // kind 2
    }
}
