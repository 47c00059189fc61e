// Writes the seed corpus of the board fuzz target with the data builder: small complete maps
// (one layer, two layers, animated cells, buildings, shops, another element set, start squares
// on the grid's corners with first views at the ends of their range) and a few damaged ones, each
// as a u32 length, the map pack, then its element pack. Map packs found in the folders named after
// the first (the sample set) become seeds too, with their element packs.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/pack_file.h"
#include "platform/files.h"
#include "tools/map_fixture.h"
#include "tools/map_writer.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

enum : uint8_t { KIND_FLAT = 5, KIND_ANIMATED = 6, KIND_BUILDING = 7, BANK = 6, ANIMATION = 15 };

// A grid of the fixture's first three tiles.
MAPWGRID Grid(uint32_t w, uint32_t h, uint32_t layers) {
    MAPWGRID g = PlainGrid(w, h, layers);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            g.At(x, y, 0).tile = (uint16_t)((x + y) % 3);
    return g;
}

MAPWHEADER Header(uint32_t w, uint32_t h, uint32_t elementSet = 0) {
    MAPWHEADER header;
    header.elementSet = elementSet;
    header.regions[0] = {0, 0, 0, w - 1, h - 1, 0};
    return header;
}

BYTES Seed(const BYTES& map, const BYTES& elements) {
    BYTES out;
    out.reserve(4 + map.size() + elements.size());
    for (int i = 0; i < 4; ++i)
        out.push_back((uint8_t)(map.size() >> (8 * i)));
    out.insert(out.end(), map.begin(), map.end());
    out.insert(out.end(), elements.begin(), elements.end());
    return out;
}

BYTES MapSeed(const MAPWGRID& grid, const MAPWHEADER& header, const std::vector<MAPWSHOP>& shops,
              const MAPWELEMENTS& elements = FixtureElements()) {
    return Seed(BuildMapPack(grid, BYTES{}, header, shops), BuildMapElements(elements));
}

// An empty user folder of this run, so that packs are read from the sample folder alone.
const std::string& UserDir() {
    static const std::string dir = [] {
        char name[] = "/tmp/pelmutto-board-corpus-XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
    }();
    return dir;
}

// The sample maps of a folder: every map%04d.dat whose header's element pack is there too.
void AddSamples(const std::string& dir, std::vector<std::pair<std::string, BYTES>>* seeds) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        std::string name = entry.path().filename().string();
        unsigned number = 0;
        char tail = 0;
        if (sscanf(name.c_str(), "map%4u.da%c", &number, &tail) != 2 || name.size() != 11) continue;
        BYTES map, elements;
        if (!ReadBytesFile(entry.path().string(), &map)) continue;
        // The header member's first word, read through the pack reader.
        uint32_t set = 0;
        PlatSetDirs(dir.c_str(), UserDir().c_str());
        PACKFILE* pack = PackOpen(name.c_str());
        PACKSTREAM* s = pack ? PackStreamOpen(2, pack) : nullptr;
        uint8_t word[4];
        if (s && PackStreamRead(s, word, 4) == 4)
            set = (uint32_t)word[0] | (uint32_t)word[1] << 8 | (uint32_t)word[2] << 16 |
                  (uint32_t)word[3] << 24;
        PackStreamClose(s);
        PackClose(pack);
        char elementName[32];
        snprintf(elementName, sizeof elementName, "mapElem%04u.dat", set % 10000);
        if (!ReadBytesFile(dir + "/" + elementName, &elements)) continue;
        seeds->push_back({"sample-" + name.substr(0, 7), Seed(map, elements)});
    }
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: board_corpus FOLDER [SAMPLE-FOLDER...]\n");
        return 2;
    }
    std::string dir = argv[1];
    std::vector<std::pair<std::string, BYTES>> seeds;

    MAPWGRID one = Grid(12, 10, 1);
    one.originX = 2;
    one.originY = -3;
    one.At(5, 5, 0).flags = 0x80 | 0x40;
    one.At(6, 5, 0).price = 400;
    seeds.push_back({"one-layer", MapSeed(one, Header(12, 10), {})});

    MAPWGRID two = Grid(8, 8, 2);
    for (uint32_t y = 2; y < 6; ++y)
        for (uint32_t x = 2; x < 6; ++x) {
            two.At(x, y, 0).topLayer = 1;
            two.At(x, y, 1).tile = 3;
            two.At(x, y, 1).squareKind = 14;
        }
    two.At(3, 3, 1).flags = KIND_BUILDING;
    two.At(3, 3, 1).objectCode = 2;
    seeds.push_back({"two-layers", MapSeed(two, Header(8, 8), {})});

    MAPWGRID animated = Grid(9, 9, 1);
    animated.At(1, 1, 0) = {0, 0, KIND_ANIMATED, 0, 0, BANK};
    animated.At(4, 2, 0) = {0, 1, KIND_ANIMATED, 1, 0, ANIMATION};
    animated.At(6, 6, 0) = {0, 2, KIND_ANIMATED, 2, 0, 0};
    animated.At(7, 7, 0) = {0, 9, KIND_ANIMATED, 0, 0, 0}; // no such animation
    seeds.push_back({"animated", MapSeed(animated, Header(9, 9), {})});

    MAPWGRID built = Grid(10, 10, 1);
    built.At(2, 2, 0) = {0, 0, KIND_FLAT, 0, 300, 0};
    built.At(3, 4, 0) = {0, 1, KIND_BUILDING, 1, 500, 0};
    built.At(4, 4, 0) = {0, 2, KIND_BUILDING, 2, 500, 0};
    built.At(6, 3, 0) = {0, 7, KIND_BUILDING, 0, 0, 0}; // past the pictures
    built.At(5, 5, 0) = {0, 1, KIND_FLAT, 0, 0, 0};
    seeds.push_back({"buildings", MapSeed(built, Header(10, 10), {})});

    std::vector<MAPWSHOP> shops(2);
    shops[0].x = 1;
    shops[0].y = 2;
    shops[0].buy[0] = 100;
    shops[0].sell[0] = 50;
    shops[1].x = 5;
    shops[1].buy[41] = 999;
    MAPWGRID shopGrid = Grid(7, 6, 1);
    shopGrid.At(1, 2, 0).squareKind = 5;
    shopGrid.At(5, 0, 0).squareKind = 5;
    seeds.push_back({"shops", MapSeed(shopGrid, Header(7, 6), shops)});

    seeds.push_back({"element-set", MapSeed(Grid(5, 4, 1), Header(5, 4, 10007), {})});

    // The start squares on the corners, the first view as far off the grid as it may lie.
    const int32_t origins[][2] = {{-32, -32}, {7 + 32, 5 + 32}};
    for (const auto& origin : origins) {
        MAPWGRID corners = Grid(7, 5, 1);
        corners.originX = origin[0];
        corners.originY = origin[1];
        MAPWHEADER header = Header(7, 5);
        header.start[0] = {0, 0, 0};
        header.start[1] = {6, 0, 0};
        header.start[2] = {6, 4, 0};
        header.start[3] = {0, 4, 0};
        seeds.push_back(
            {origin[0] < 0 ? "start-corners-origin-before" : "start-corners-origin-after",
             MapSeed(corners, header, {})});
    }

    // Damaged: a grid cut short, an element pack without its palette, and no overlays.
    BYTES cutGrid = BuildMapGrid(Grid(6, 6, 1));
    cutGrid.resize(cutGrid.size() - 40);
    BYTES cut = BuildPack({cutGrid, {}, BuildMapHeader(Header(6, 6)), BuildShopRecords({})}, {});
    seeds.push_back({"grid-cut", Seed(cut, BuildMapElements(FixtureElements()))});
    MAPWELEMENTS noPalette = FixtureElements();
    noPalette.palette.resize(700);
    seeds.push_back({"short-palette", MapSeed(Grid(4, 4, 1), Header(4, 4), {}, noPalette)});
    MAPWELEMENTS noOverlays = FixtureElements();
    noOverlays.overlays.clear();
    seeds.push_back({"no-overlays", MapSeed(Grid(4, 4, 1), Header(4, 4), {}, noOverlays)});

    for (int i = 2; i < argc; ++i)
        AddSamples(argv[i], &seeds);
    if (argc > 2) {
        rmdir((UserDir() + "/registry").c_str());
        rmdir(UserDir().c_str());
    }
    for (const auto& [name, bytes] : seeds) {
        if (!WriteBytesFile(dir + "/" + name + ".map", bytes)) {
            fprintf(stderr, "board_corpus: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
