// Map sources: a small board compiled into cells (road tiles by their shape, layers, the
// legend's kinds and codes), header and shop prices; sources that cannot compile say where.
#include "tools/map_source.h"

#include <gtest/gtest.h>

#include "tools/sample_map_elements.h"

namespace {
// Two lanes along x over rows 1 and 2, a road down column 1, a bridge on layer 1 over water,
// a bank, a lot and a tool shop.
const char kSource[] = R"(name Test Town
// a comment
elements 1
size 8 5 2
origin 1 2
start 0 2 1 right
site3 4 4 left
region 0 1 1 6 4
runner 1 3 4
items 2
shop 7 4 buy 2-4:100+10 sell 0-41:50
building 0 0 230 flat
layer 0
........
.######.
.######.
.#...B1.
.#~~###T
layer 1




  HH
)";

TEST(MapSourceTest, ASourceCompilesIntoCellsHeaderAndShops) {
    MAPSOURCE map;
    std::string error;
    ASSERT_TRUE(CompileMapSource(kSource, &map, &error)) << error;
    EXPECT_EQ("Test Town", map.name);
    MAPWGRID& g = map.grid;
    ASSERT_EQ(80u, g.cells.size());
    // A road tile follows from its neighbours: (3, 1) has road below and (3, 2) road above, so
    // they are the two lanes of one road; (1, 3) has road only above and below, (4, 4) only to its
    // right. A blank in a layer's row, or a row left empty, gives MAPTILE_NONE.
    struct {
        uint32_t x, y, layer;
        uint16_t tile;
    } const kTiles[] = {
        {1, 1, 0, MAPTILE_ROAD_JUNCTION},  {3, 1, 0, MAPTILE_ROAD_X_LANE_DOWN},
        {3, 2, 0, MAPTILE_ROAD_X_LANE_UP}, {1, 3, 0, MAPTILE_ROAD_Y},
        {4, 4, 0, MAPTILE_ROAD_X},         {2, 4, 0, MAPTILE_WATER},
        {2, 4, 1, MAPTILE_BRIDGE},         {0, 0, 1, MAPTILE_NONE},
        {6, 3, 0, MAPTILE_LOT_FIRST},
    };
    for (const auto& t : kTiles)
        EXPECT_EQ(t.tile, g.At(t.x, t.y, t.layer).tile) << t.x << ", " << t.y << ", " << t.layer;
    // The H over (2, 4) raises that square's topLayer to 1; (4, 4) has nothing above its road and
    // stays at 0.
    EXPECT_EQ(1, g.At(2, 4, 0).topLayer);
    EXPECT_EQ(0, g.At(4, 4, 0).topLayer);
    EXPECT_EQ(CELL_WALKWAY | CELL_NO_OVERLAY, g.At(3, 4, 1).flags);
    EXPECT_EQ(SQUARE_PLAIN_NODROP, g.At(3, 4, 1).squareKind);
    EXPECT_EQ(CELL_KIND_ANIMATED | CELL_NO_OVERLAY, g.At(5, 3, 0).flags);
    EXPECT_EQ(MAPANIM_VAULT, g.At(5, 3, 0).objectCode);
    EXPECT_EQ(SQUARE_BANK, g.At(5, 3, 0).squareKind);
    EXPECT_EQ(100, g.At(6, 3, 0).price);
    EXPECT_EQ(BUILDING_SHOP_TOOLS, g.At(7, 4, 0).objectCode);
    EXPECT_EQ(SQUARE_TOOLSHOP, g.At(7, 4, 0).squareKind);
    // The mask keeps just the kind bits, so the check does not depend on what other flags the cell
    // carries.
    EXPECT_EQ(CELL_KIND_FLAT_BUILDING, g.At(0, 0, 0).flags & CELL_KIND_MASK);
    EXPECT_EQ(230, g.At(0, 0, 0).objectCode);

    const MAPWHEADER& h = map.header;
    EXPECT_EQ(1u, h.elementSet);
    EXPECT_EQ(1, g.originX);
    EXPECT_EQ(2u, h.start[0].x);
    EXPECT_EQ(DIR_RIGHT, h.startFacing[0]);
    EXPECT_EQ(DIR_NONE, h.startFacing[1]); // not given: the caller's own facing
    // The header has no facing field for site3: the direction at the end of its source line is
    // stored in the layer member.
    EXPECT_EQ(DIR_LEFT, h.site3.layer);
    // A region line gives its number, then two corners: 1 1 is the first and 6 4 the second,
    // checked here as x1 and y1.
    EXPECT_EQ(6u, h.regions[0].x1);
    EXPECT_EQ(4u, h.regions[0].y1);
    EXPECT_EQ(1u, h.runnerOn);
    EXPECT_EQ(4u, h.runner[2]);
    EXPECT_EQ(0u, h.moverOn);
    EXPECT_EQ(2u, h.itemCount);
    ASSERT_EQ(1u, map.shops.size());
    EXPECT_EQ(7u, map.shops[0].x);
    EXPECT_EQ(100u, map.shops[0].buy[2]);
    // The price climbs by the step for each tool after the first in the range: 100 for tool 2,
    // then 100 + 2 x 10 = 120 for tool 4. Tool 5 lies past the range and keeps 0.
    EXPECT_EQ(120u, map.shops[0].buy[4]);
    EXPECT_EQ(0u, map.shops[0].buy[5]);
    EXPECT_EQ(50u, map.shops[0].sell[41]);
}

TEST(MapSourceTest, ASourceThatCannotCompileSaysWhereAndWhy) {
    const std::pair<const char*, const char*> kCases[] = {
        {"size 2 1 1\nlayer 0\n#x\n", "line 3: no square is written 'x'"},
        {"size 3 1 1\nlayer 0\n##\n", "line 3: a row of 2 squares, not 3"},
        {"size 2 2 1\nlayer 0\n##\n", "the grid of layer 0 ends early"},
        {"layer 0\n", "line 1: 'size' comes before the first layer"},
        {"size 1 1 1\nstart 0 1 1 north\n", "line 2: a facing is up, down, left or right"},
        {"size 1 1 1\nshop 1 1 sell 0:5\n", "goes on with 'buy'"},
        {"size 1 1 1\nshop 1 1 buy 40-45:5\n", "tools are 0..41"},
        {"size 1 1 1\nitems many\n", "not a number: many"},
        {"size 1 1 1\ncolour red\n", "unknown line 'colour'"},
        {"name Nowhere\n", "no 'size' line"},
    };
    for (const auto& c : kCases) {
        MAPSOURCE map;
        std::string error;
        EXPECT_FALSE(CompileMapSource(c.first, &map, &error)) << c.first;
        EXPECT_NE(std::string::npos, error.find(c.second)) << c.first << " gave: " << error;
    }
}
} // namespace
