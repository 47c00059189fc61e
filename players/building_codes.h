// The building picture codes of owned lots: bought land, houses of levels 1 to 3 by facing, the
// character's landmark at level 4, and the two structures that tools put on lots.
#pragma once
#include <cstdint>

enum : uint32_t {
    BUILDING_CODES_PER_SEAT = 57,
    BUILDING_TRAP_BASE = 266,     // a tool's trap building: + seat + 4 x facing
    BUILDING_LAUNCHER_BASE = 282, // a tool's launcher: + seat
};

// The code that BOARDMAP::SetBuilding shows for a lot of that seat's owner (of that character),
// kind, level and facing.
uint32_t BuildingPictureCode(uint32_t seat, uint32_t character, uint32_t kind, uint32_t level,
                             uint32_t facing);
