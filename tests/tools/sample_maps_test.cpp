// The sample maps: every source compiles into maps that pass the map checker and that the game's
// board draws, and the gallery shows every building code. The checker's rules each have a
// planted fault among the sample set's (sample_set_test.cpp).
#include "tools/sample_maps.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/sample_map_checker.h"
#include "tools/sample_map_sources.h"

namespace {
std::string AllFaults(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    return all;
}

const std::vector<SAMPLEMAP>& Maps() {
    static std::vector<SAMPLEMAP> s_Maps;
    if (s_Maps.empty()) {
        std::string error;
        EXPECT_TRUE(CompileSampleMaps(&s_Maps, &error)) << error;
    }
    return s_Maps;
}

const MAPSOURCE& Map(uint32_t number) {
    for (const SAMPLEMAP& map : Maps())
        if (map.number == number) return map.source;
    static MAPSOURCE s_None;
    ADD_FAILURE() << "no map " << number;
    return s_None;
}

TEST(SampleMapsTest, EverySourceCompilesIntoMapsThatPassTheCheck) {
    std::vector<SAMPLEPACK> packs = BuildSampleMapPacks();
    ASSERT_EQ(6u, packs.size()); // maps 0, 1, 2 and 99; element sets 0 and 1
    SAMPLESET set;
    set.packs = packs;
    std::vector<std::string> faults = CheckSampleMapFiles(LayOutSampleSet(set));
    EXPECT_TRUE(faults.empty()) << AllFaults(faults);
}

// The game's own board loads each map and paints it without a word of complaint.
TEST(SampleMapsTest, EachMapDrawsThroughTheGamesBoard) {
    std::string dir = MakeTestDir("SampleMapsTest.Board");
    SAMPLESET set;
    set.packs = BuildSampleMapPacks();
    for (const SAMPLEFILE& file : LayOutSampleSet(set))
        ASSERT_TRUE(WriteBytesFile(dir + "/" + file.name, file.bytes));
    for (uint32_t number : {0u, 1u, 2u, (uint32_t)SAMPLE_GALLERY_MAP}) {
        BUILDERRUN run = RunBuilderTool(dir + "/home",
                                        "board " + std::to_string(number) + " '" + dir + "/m.png'",
                                        "PELMUTTO_DATA='" + dir + "'");
        EXPECT_EQ(0, run.code) << number << ": " << run.out;
        EXPECT_EQ(std::string::npos, run.out.find("Error")) << number << ": " << run.out;
    }
}

// What the game's rules meet on each map offered: every special square and the plain one where
// no item falls, two tool shops that price differently, two mini-games, a bank and a show
// besides site 1's gate; and map 1's bridges, ground squares whose top layer is layer 1.
TEST(SampleMapsTest, EachOfferedMapHoldsEveryKindOfSquare) {
    for (uint32_t number : {0u, 1u, 2u}) {
        const MAPSOURCE& map = Map(number);
        int kinds[16] = {}, bridges = 0;
        for (uint32_t y = 0; y < map.grid.height; ++y)
            for (uint32_t x = 0; x < map.grid.width; ++x) {
                const MAPWCELL& ground = map.grid.At(x, y, 0);
                ++kinds[map.grid.At(x, y, ground.topLayer).squareKind & 15];
                bridges += ground.topLayer == 1;
            }
        for (int kind = 7; kind <= 14; ++kind)
            EXPECT_GT(kinds[kind], 0) << "map " << number << " square kind " << kind;
        EXPECT_GT(kinds[SQUARE_PLAIN_NODROP], 0) << number;
        EXPECT_EQ(2, kinds[SQUARE_TOOLSHOP]) << number;
        EXPECT_EQ(2, kinds[SQUARE_MINIGAME]) << number;
        EXPECT_EQ(1, kinds[SQUARE_BANK]) << number;
        EXPECT_EQ(2, kinds[SQUARE_ANIMATION]) << number;
        ASSERT_EQ(2u, map.shops.size()) << number;
        EXPECT_NE(0, memcmp(map.shops[0].buy, map.shops[1].buy, sizeof map.shops[0].buy));
        EXPECT_EQ(number == 1 ? 6 : 0, bridges) << number;
    }
}

// What a walk meets on the first map: a fork (a square with roads running on at least two
// squares to three sides or more, so that the walk has a choice), a dead end it must turn back
// from, and a bank and a tool shop that a road square finds first beside it, where a walk stops
// in passing; the random warp and the warp to site 3 lie on the road.
TEST(SampleMapsTest, TheFirstMapHasAForkADeadEndAndABankAndAShopByTheRoad) {
    const MAPSOURCE& map = Map(0);
    const MAPWGRID& g = map.grid;
    static const int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}; // the lot search's order
    auto cell = [&](int x, int y) -> const MAPWCELL* {
        if (x < 0 || y < 0 || x >= (int)g.width || y >= (int)g.height) return nullptr;
        return &g.At((uint32_t)x, (uint32_t)y, g.At((uint32_t)x, (uint32_t)y, 0).topLayer);
    };
    auto road = [&](int x, int y) {
        const MAPWCELL* c = cell(x, y);
        return c && (c->flags & CELL_WALKWAY) && !(c->flags & CELL_BLOCKED);
    };
    int forks = 0, deadEnds = 0, banks = 0, shops = 0, warps[2] = {};
    for (int y = 0; y < (int)g.height; ++y)
        for (int x = 0; x < (int)g.width; ++x) {
            if (!road(x, y)) continue;
            int ways = 0, runs = 0;
            for (const auto& d : kSteps) {
                ways += road(x + d[0], y + d[1]);
                runs += road(x + d[0], y + d[1]) && road(x + 2 * d[0], y + 2 * d[1]);
            }
            forks += runs >= 3;
            deadEnds += ways == 1;
            for (const auto& d : kSteps)
                if (!road(x + d[0], y + d[1]) && cell(x + d[0], y + d[1])) {
                    uint8_t kind = cell(x + d[0], y + d[1])->squareKind;
                    banks += kind == SQUARE_BANK;
                    shops += kind == SQUARE_TOOLSHOP;
                    break;
                }
            uint8_t kind = cell(x, y)->squareKind;
            if (kind == 8 || kind == 9) ++warps[kind - 8];
        }
    EXPECT_GT(forks, 0);
    EXPECT_GT(deadEnds, 0);
    EXPECT_GT(banks, 0);
    EXPECT_GT(shops, 0);
    EXPECT_GT(warps[0], 0) << "random warp";
    EXPECT_GT(warps[1], 0) << "warp to site 3";
}

TEST(SampleMapsTest, TheGalleryShowsEveryBuildingOnALotOfItsOwn) {
    const MAPSOURCE& gallery = Map(SAMPLE_GALLERY_MAP);
    std::vector<int> shown(BUILDING_COUNT, 0);
    for (uint32_t y = 0; y < gallery.grid.height; ++y)
        for (uint32_t x = 0; x < gallery.grid.width; ++x) {
            const MAPWCELL& c = gallery.grid.At(x, y, 0);
            if ((c.flags & CELL_KIND_MASK) == CELL_KIND_BUILDING && c.price > 0)
                ++shown[c.objectCode];
        }
    for (int code = 0; code < BUILDING_COUNT; ++code)
        EXPECT_EQ(1, shown[code]) << "building " << code;
}

} // namespace
