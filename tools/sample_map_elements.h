// The sample element sets: what each tile, building code and cell animation of "mapElem0000.dat"
// (a bright seaside town) and "mapElem0001.dat" (an old town of cobbles and stone) shows, shared
// by the pictures and the map sources' legend, and the element pack built from them.
#pragma once
#include <cstdint>

#include "tools/map_writer.h"

enum SAMPLEMAPSTYLE { MAP_STYLE_TOWN = 0, MAP_STYLE_OLD_TOWN = 1, MAP_STYLE_COUNT };

// Tiles (element member 0): 80 x 60 pictures, the square's diamond in the top 80 x 40.
enum : uint16_t {
    MAPTILE_GRASS,
    MAPTILE_GRASS_FLOWERS,
    MAPTILE_WATER,
    MAPTILE_SAND,
    MAPTILE_PAVING, // under facilities and plazas
    MAPTILE_ROAD_X, // lane marks along x
    MAPTILE_ROAD_Y,
    MAPTILE_ROAD_JUNCTION,
    MAPTILE_ROAD_X_LANE_UP, // one lane of a road two squares wide: the centre line at y - 1
    MAPTILE_ROAD_X_LANE_DOWN,
    MAPTILE_ROAD_Y_LANE_LEFT, // the centre line at x - 1
    MAPTILE_ROAD_Y_LANE_RIGHT,
    MAPTILE_ROAD_NO_DROP,       // zebra stripes: no square item is ever put there
    MAPTILE_SPECIAL_FIRST = 13, // square kinds 7..14: roll again .. event
    MAPTILE_LOT_FIRST = 21,     // prices 100..600
    MAPTILE_BRIDGE = 27,        // a deck with its side, for an upper layer
    MAPTILE_RAIL,
    MAPTILE_SITE_PAVING,    // site 1's ground
    MAPTILE_DEAR_LOT_FIRST, // the dear lots' prices, kDearLotPrices, past the cheap band
    MAPTILE_COUNT = MAPTILE_DEAR_LOT_FIRST + 2,
    MAPTILE_NONE = 0xFFFF, // drawn nothing: past the tile count on purpose
};

// The prices of the dear lots' tiles, in tile order: above 800, where the computer no longer
// counts a lot as cheap land.
constexpr int32_t kDearLotPrices[MAPTILE_COUNT - MAPTILE_DEAR_LOT_FIRST] = {900, 1200};

// Building codes (element member 2). Per seat s the rules use 57 s + 0 (bought land),
// 57 s + 1 + 4 (level - 1) + facing (levels 1..3), 57 s + 13 + 4 character + facing (level 4);
// scenery is free to the maps; 266 + seat + 4 facing and 282 + seat are the tool traps. The
// facilities' buildings come after the codes the rules know.
enum : uint16_t {
    BUILDING_SEAT_STRIDE = 57,
    BUILDING_HOUSES = 1,
    BUILDING_LANDMARKS = 13,
    BUILDING_UNUSED = 41, // 57 s + 41 .. 57 s + 56
    BUILDING_SCENERY_FIRST = 228,
    BUILDING_SCENERY_LAST = 265,
    BUILDING_TRAP_FIRST = 266,
    BUILDING_LAUNCHER_FIRST = 282,
    BUILDING_RULE_COUNT = 286, // every code the rules name
    BUILDING_SHOP_TOOLS = 286,
    BUILDING_SHOP_MART,
    BUILDING_ARCADE_GAMES,
    BUILDING_ARCADE_PLAY,
    BUILDING_COUNT,
};

// Scenery codes: a few kinds, each a run of variants.
enum : uint16_t {
    SCENERY_TREE = 228,       // 6 round trees
    SCENERY_PINE = 234,       // 4
    SCENERY_ROCK = 238,       // 4, flat
    SCENERY_BUSH = 242,       // 4, flat
    SCENERY_FLOWER_BED = 246, // 4, flat
    SCENERY_FOUNTAIN = 250,   // 2
    SCENERY_STATUE = 252,     // 2
    SCENERY_LAMP = 254,       // 2
    SCENERY_HUT = 256,        // 3
    SCENERY_WINDMILL = 259,   // 2
    SCENERY_LIGHTHOUSE = 261, // 2
    SCENERY_BENCH = 263,      // 1, flat
    SCENERY_HAYSTACK = 264,   // 1
    SCENERY_SIGNPOST = 265,   // 1
};

// Cell animations (element members 3 and 4).
enum : uint16_t {
    MAPANIM_VAULT,    // the bank: rests closed on its last frame; backward it opens
    MAPANIM_FOUNTAIN, // an animation square's show, resting on its last frame
    MAPANIM_ROCKET,   // another show
    MAPANIM_GATE,     // site 1's gate: opens to marker 123 mid-way, rests closed
    MAPANIM_RIPPLE,   // loops: rings on the water
    MAPANIM_FLAG,     // loops: a town flag in the wind
    MAPANIM_COUNT,
};

enum : uint16_t { MARKER_SITE_GATE = 123 };

// The element pack of a style: tiles, the chooser's and the route's overlays, every building,
// the cell animations and the master palette.
MAPWELEMENTS BuildSampleMapElements(SAMPLEMAPSTYLE style);
