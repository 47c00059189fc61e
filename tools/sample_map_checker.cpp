// The map checker. Element sets are read first, each picture through the program's readers and
// each cell animation through its parser; then each map, field by field at the offsets the
// board reads, against the element set its header names.
#include "tools/sample_map_checker.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "board/map_records.h"
#include "engine/game_counts.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/map_writer.h"
#include "tools/picture_decode.h"

namespace {
typedef std::vector<uint8_t> BYTES;
// One message for each fault found. The checkers append to the list and go on, so that a single
// run reports as much as it can; they return early where the checks that follow would have nothing
// sound to read.
typedef std::vector<std::string> FAULTS;

// What the game asks of maps beyond their records' layout.
enum : uint32_t {
    RULE_BUILDINGS = 286,  // the building codes the rules name: 0..285
    MAP_SELECT_MAPS = 20,  // map select looks for maps 0..19
    VIEW_SUMS = 26,        // a view shows sums S - 1 .. S + 24 of its origin
    VIEW_DIFFERENCES = 17, // and differences D .. D + 16
    PREVIEW_W = 148,       // map select's preview frames
    PREVIEW_H = 245,
    GATE_MARKER = 123,    // site 1's gate: the entry waits for it
    LOW_LAND_PRICE = 800, // the computer scores land below it apart
};

// Fills up to three numbers into a message; a format with fewer %u leaves the rest unused, and
// snprintf cuts the text at 95 characters. A message that needs a fourth number, or a string, has
// it joined on by the caller.
std::string Format(const char* format, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    char text[96];
    snprintf(text, sizeof text, format, (unsigned)a, (unsigned)b, (unsigned)c);
    return text;
}

// "map0007.dat" gives 7 for the prefix "map".
bool NumberedName(const std::string& name, const char* prefix, uint32_t* number) {
    size_t n = strlen(prefix);
    if (name.size() != n + 8 || name.compare(0, n, prefix) || name.compare(n + 4, 4, ".dat"))
        return false;
    *number = 0;
    for (size_t i = n; i < n + 4; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        *number = *number * 10 + (uint32_t)(name[i] - '0');
    }
    return true;
}

// ---- Element sets.

struct ELEMENTSET {
    uint32_t tiles = 0, buildings = 0, anims = 0;
    std::vector<MARKERS> markers; // of each cell animation
};

// A picture bank of the element set: every entry a picture of the form the board forces on it
// (run-length, or keyed raw), tiles and overlays as large as tile 0.
void CheckPictures(const std::string& where, const PACKVIEW& bank, bool runLength, int width,
                   int height, FAULTS* faults) {
    for (size_t i = 0; i < bank.members.size(); ++i) {
        BYTES bytes;
        DECODEDPICTURE picture;
        // The reason stays empty when the member itself could not be unpacked, since the decoder
        // that fills it is then not reached.
        std::string error, at = where + " " + std::to_string(i);
        if (!DecodeMember(bank.members[i], bank.compressed, &bytes) ||
            !DecodePicture(bytes, &picture, &error) || picture.form != "image entry") {
            faults->push_back(at + ": not a picture entry " + error);
            // An undecoded picture has no flags or size worth testing, so the loop goes on to the
            // next entry and the rest of the bank is still checked.
            continue;
        }
        uint16_t flags = GetLE16(bytes.data());
        // Run-length needs both bits, 0x8000 and 0x0002; keyed raw needs the first without the
        // second. So flags of 0x8002 pass in a run-length bank and 0x8000 in a keyed one, while
        // 0x0002 alone is a fault in both.
        bool rle = (flags & 0x8002) == 0x8002;
        if (runLength && !rle) faults->push_back(at + ": not run-length");
        if (!runLength && (rle || !(flags & 0x8000))) faults->push_back(at + ": not keyed");
        // A width of 0 turns the size test off. Buildings pass 0 because their heights differ, and
        // tiles and overlays get 0 when tile 0 could not be decoded, which spares them a size
        // fault for each entry.
        if (width && (picture.image.width != width || picture.image.height != height))
            faults->push_back(at +
                              Format(": %u x %u, not the size of tile 0 (%u x ",
                                     picture.image.width, picture.image.height, width) +
                              std::to_string(height) + ")");
    }
}

// Gives the size of tile 0, the measure for all tiles and overlays, or 0 x 0 when the bank is
// empty or its first picture cannot be read. It reports nothing itself: CheckPictures names the
// bad tile and CheckElementPack the empty bank.
void PictureSize(const PACKVIEW& tiles, int* width, int* height) {
    BYTES bytes;
    DECODEDPICTURE picture;
    std::string error;
    *width = *height = 0;
    if (tiles.members.empty() || !DecodeMember(tiles.members[0], tiles.compressed, &bytes) ||
        !DecodePicture(bytes, &picture, &error))
        return;
    *width = picture.image.width;
    *height = picture.image.height;
}

void CheckAnimations(const std::string& name, const PACKVIEW& images, const PACKVIEW& anims,
                     ELEMENTSET* set, FAULTS* faults) {
    for (size_t i = 0; i < anims.members.size(); ++i) {
        BYTES bytes;
        MARKERS markers;
        uint32_t frames = 0;
        std::string error, at = name + " animation " + std::to_string(i);
        if (!DecodeMember(anims.members[i], anims.compressed, &bytes) ||
            !ReadMarkers(bytes, (uint32_t)images.members.size(), &markers, &frames, &error))
            faults->push_back(at + ": " + error);
        if (markers.onLastFrame) faults->push_back(at + ": a data marker on its last frame");
        // Stored even when the animation could not be read. Leaving one out would shift the later
        // entries, and a cell's code would then find the markers of a different animation.
        set->markers.push_back(markers);
    }
    set->anims = (uint32_t)anims.members.size();
}

// The overview map's dots, by palette index: road, the four seats' lots, a free lot, anything
// else, and the four players' markers. Drawn 3 x 3 pixels each, they must be told apart at a
// glance: no two within 10 steps (of 63) of each other.
void CheckOverviewColours(const std::string& name, const uint8_t* rgb, FAULTS* faults) {
    // Indexes into a palette of three bytes a colour, so the highest, 66, reads bytes 198 to 200.
    // The caller has already made sure that the palette is 768 bytes long.
    static const uint8_t kDots[11] = {6, 50, 60, 55, 66, 47, 2, 48, 59, 53, 64};
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b) {
            // The squared distance in red, green and blue, compared with 10 squared to do without
            // a root. Differences of 6, 8 and 0 give 36 + 64 = 100 and pass; 5, 8 and 0 give 89
            // and are reported.
            int d2 = 0;
            for (int k = 0; k < 3; ++k) {
                int d = rgb[kDots[a] * 3 + k] - rgb[kDots[b] * 3 + k];
                d2 += d * d;
            }
            if (d2 < 100)
                faults->push_back(name + Format(" member 5: overview colours %u and %u are too "
                                                "alike to tell apart",
                                                kDots[a], kDots[b]));
        }
}

// Returns false only when the pack or one of its five banks cannot be opened, and the set is then
// unusable to maps. Faults within the banks still give true, so that maps can be checked against
// the counts. The banks are, in order, tiles, overlays, buildings, the animations' images and the
// animations; the palette comes last and is no pack.
bool CheckElementPack(const std::string& name, const BYTES& file, ELEMENTSET* set, FAULTS* faults) {
    PACKVIEW pack, banks[5];
    if (!ReadPack(file.data(), (uint32_t)file.size(), &pack) || pack.members.size() != 6) {
        faults->push_back(name + ": not a pack of 6 members");
        return false;
    }
    if (pack.compressed)
        faults->push_back(name + ": stored compressed, and its members are "
                                 "read in place and as streams");
    for (int m = 0; m < 5; ++m)
        if (!ReadPack(pack.members[m].first, pack.members[m].second, &banks[m])) {
            faults->push_back(name + " member " + std::to_string(m) + ": not a pack");
            return false;
        }
    if (pack.members[5].second != MAPW_PALETTE_SIZE)
        faults->push_back(
            name + Format(" member 5: a palette of %u bytes, not 768", pack.members[5].second));
    else
        CheckOverviewColours(name, pack.members[5].first, faults);
    int width, height;
    // Must come before the tile and overlay checks, which compare each picture with this size.
    PictureSize(banks[0], &width, &height);
    CheckPictures(name + " tile", banks[0], true, width, height, faults);
    CheckPictures(name + " overlay", banks[1], false, width, height, faults);
    CheckPictures(name + " building", banks[2], true, 0, 0, faults);
    if (banks[0].members.empty()) faults->push_back(name + ": no tiles");
    if (banks[1].members.size() < MAPW_OVERLAY_COUNT)
        faults->push_back(
            name + Format(": %u overlays, the board needs 9", (uint32_t)banks[1].members.size()));
    if (banks[2].members.size() < RULE_BUILDINGS)
        faults->push_back(name + Format(": %u building pictures, the rules name codes up to 285",
                                        (uint32_t)banks[2].members.size()));
    CheckAnimations(name, banks[3], banks[4], set, faults);
    set->tiles = (uint32_t)banks[0].members.size();
    set->buildings = (uint32_t)banks[2].members.size();
    return true;
}

// ---- Maps.

struct CELLREAD {
    uint8_t top, flags, square;
    uint16_t code, tile;
    int32_t price;
};

// The grid flattened to one list, layer after layer and row after row within a layer. ReadGrid
// appends in that order and At counts on it: in a 40 x 30 grid, cell (5, 2) of layer 1 is entry (1
// * 30 + 2) * 40 + 5 = 1285.
struct GRIDREAD {
    uint32_t width = 0, height = 0, layers = 0;
    std::vector<CELLREAD> cells;
    // Does no bounds check, so x, y and layer must lie inside the grid. Loops over the grid's own
    // size meet this; coordinates taken from a header or a shop record have to go through Inside
    // first.
    const CELLREAD& At(uint32_t x, uint32_t y, uint32_t layer) const {
        return cells[((size_t)layer * height + y) * width + x];
    }
    // The cell that describes the square: the one its ground cell names.
    const CELLREAD& Top(uint32_t x, uint32_t y) const {
        // A ground cell may name a layer the grid does not have. CheckCells reports it, and the
        // fall back to layer 0 lets the later checks go on without reading past the list.
        uint8_t top = At(x, y, 0).top;
        return At(x, y, top < layers ? top : 0);
    }
    bool Inside(uint32_t x, uint32_t y) const { return x < width && y < height; }
    // A walkway that is not blocked, judged by the square's top cell. Inside stands first because
    // the points of a map header may lie anywhere, and Top must not be asked about a square off
    // the grid.
    bool Open(uint32_t x, uint32_t y) const {
        return Inside(x, y) && (Top(x, y).flags & CELL_WALKWAY) &&
               !(Top(x, y).flags & CELL_BLOCKED);
    }
};

// Two corner squares, read in two ways. Holds takes them as a rectangle with both ends included.
// S0 to D1 take them as the ends of a diamond, in sums and differences of x and y: corners (10,
// 10) and (40, 30) give sums 20 to 70 and differences 0 to 10.
struct REGIONREAD {
    uint32_t x0, y0, x1, y1;
    bool Holds(uint32_t x, uint32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // The play area's diamond, as the view's bounds and the item scattering read it.
    int S0() const { return (int)(x0 + y0); }
    int S1() const { return (int)(x1 + y1); }
    int D0() const { return (int)x0 - (int)y0; }
    int D1() const { return (int)x1 - (int)y1; }
};

// The header's fields the checks use. Points keep three numbers, x and y first; the third is
// looked at only for site 3, where it is the facing. Region 0 is the play area, and regions 1 and
// 3 are sites 1 and 3.
struct HEADERREAD {
    uint32_t elementSet, items;
    uint32_t start[SEAT_COUNT][3], site3[3], site1Entry[3], site1Exit[3];
    REGIONREAD regions[MAP_REGION_COUNT];
};

// Reads the grid only after its size agrees with its own header, so the cell loop can walk the
// member without a test at each step. On false the grid must not be used: its sizes may be set
// while its cells are still empty.
bool ReadGrid(const std::string& where, const std::pair<const uint8_t*, uint32_t>& member,
              GRIDREAD* grid, FAULTS* faults) {
    if (member.second < MAPW_GRID_HEADER_SIZE) {
        faults->push_back(where +
                          Format(": a grid of %u bytes, shorter than its header", member.second));
        return false;
    }
    const uint8_t* p = member.first;
    grid->width = GetLE32(p + GRIDHEADER_AT_WIDTH),
    grid->height = GetLE32(p + GRIDHEADER_AT_HEIGHT),
    grid->layers = GetLE32(p + GRIDHEADER_AT_LAYERS);
    // The exact length the three sizes call for: the grid header, then for each layer a layer
    // header and its cells. It is worked out in 64 bits, since 65536 x 65536 cells would wrap to 0
    // in 32 and could make a wrong size look right.
    uint64_t expected =
        MAPW_GRID_HEADER_SIZE +
        (uint64_t)grid->layers *
            (MAPW_LAYER_HEADER_SIZE + (uint64_t)MAPW_CELL_SIZE * grid->width * grid->height);
    // A grid of no layers would agree with a member that is just a header, so it is refused by
    // itself: every square is looked up through its ground cell in layer 0.
    if (expected != member.second || !grid->layers) {
        faults->push_back(where +
                          Format(": a grid of %u bytes, a %u x %u grid of ", member.second,
                                 grid->width, grid->height) +
                          std::to_string(grid->layers) + " layers takes " +
                          std::to_string(expected));
        return false;
    }
    for (uint32_t layer = 0; layer < grid->layers; ++layer) {
        const uint8_t* c =
            p + MAPW_GRID_HEADER_SIZE +
            (size_t)layer * (MAPW_LAYER_HEADER_SIZE + MAPW_CELL_SIZE * grid->width * grid->height) +
            MAPW_LAYER_HEADER_SIZE;
        for (uint32_t i = 0; i < grid->width * grid->height; ++i, c += MAPW_CELL_SIZE)
            grid->cells.push_back({c[MAPCELL_AT_TOP_LAYER], c[MAPCELL_AT_FLAGS],
                                   c[MAPCELL_AT_SQUARE_KIND], GetLE16(c + MAPCELL_AT_OBJECT),
                                   GetLE16(c + MAPCELL_AT_TILE),
                                   (int32_t)GetLE32(c + MAPCELL_AT_PRICE)});
    }
    return true;
}

void ReadPoint(const uint8_t* p, uint32_t out[3]) {
    for (int k = 0; k < 3; ++k)
        out[k] = GetLE32(p + 4 * k);
}

// Reads at fixed offsets without a length test. CheckMapPack calls it only after CheckMapMembers
// has found the header to be of its full size.
HEADERREAD ReadHeader(const uint8_t* p) {
    HEADERREAD h;
    h.elementSet = GetLE32(p + MAPHEADER_AT_ELEMENT_SET);
    for (int s = 0; s < SEAT_COUNT; ++s)
        ReadPoint(p + MAPHEADER_AT_START + MAP_POINT_SIZE * s, h.start[s]);
    ReadPoint(p + MAPHEADER_AT_SITE3, h.site3);
    ReadPoint(p + MAPHEADER_AT_SITE1_ENTRY, h.site1Entry);
    ReadPoint(p + MAPHEADER_AT_SITE1_EXIT, h.site1Exit);
    for (uint32_t r = 0; r < MAP_REGION_COUNT; ++r) {
        uint32_t from[3], to[3];
        ReadPoint(p + MAPHEADER_AT_REGIONS + MAP_REGION_SIZE * r, from);
        ReadPoint(p + MAPHEADER_AT_REGIONS + MAP_REGION_SIZE * r + MAP_POINT_SIZE, to);
        // A region is stored as two points; their third numbers are dropped here.
        h.regions[r] = {from[0], from[1], to[0], to[1]};
    }
    h.items = GetLE32(p + MAPHEADER_AT_ITEM_COUNT);
    return h;
}

std::string Square(uint32_t x, uint32_t y) {
    return Format(" (%u, %u)", x, y);
}

// Every index a cell holds inside its table: tiles (or none on purpose, past the tile count by
// far), building pictures, cell animations, layers.
void CheckCells(const std::string& name, const GRIDREAD& g, const ELEMENTSET& e, FAULTS* faults) {
    for (uint32_t layer = 0; layer < g.layers; ++layer)
        for (uint32_t y = 0; y < g.height; ++y)
            for (uint32_t x = 0; x < g.width; ++x) {
                const CELLREAD& c = g.At(x, y, layer);
                std::string at = name + Format(" cell (%u, %u, %u)", x, y, layer);
                // The kind decides which table the cell's code points into: building pictures for
                // the two building kinds, animations for the animated kind. For other kinds the
                // code is not tested.
                uint8_t kind = c.flags & CELL_KIND_MASK;
                // The one value that passes as no tile is 0xFFFF. In a set of 200 tiles, 199 is
                // the last good index, and 200 is reported.
                if (c.tile >= e.tiles && c.tile != 0xFFFF)
                    faults->push_back(at +
                                      Format(": tile %u beyond the %u tiles", c.tile, e.tiles));
                if ((kind == CELL_KIND_FLAT_BUILDING || kind == CELL_KIND_BUILDING) &&
                    c.code >= e.buildings)
                    faults->push_back(at + Format(": building code %u beyond the %u pictures",
                                                  c.code, e.buildings));
                if (kind == CELL_KIND_ANIMATED && c.code >= e.anims)
                    faults->push_back(
                        at + Format(": animation %u beyond the %u animations", c.code, e.anims));
                if (c.top >= g.layers)
                    faults->push_back(
                        at + Format(": top layer %u beyond the %u layers", c.top, g.layers));
            }
}

void CheckOpenRoad(const std::string& name, const GRIDREAD& g, const char* what,
                   const uint32_t point[3], FAULTS* faults) {
    if (!g.Open(point[0], point[1]))
        faults->push_back(name + ": " + what + Square(point[0], point[1]) + " is not open road");
}

void CheckPoints(const std::string& name, const GRIDREAD& g, const HEADERREAD& h, FAULTS* faults) {
    for (uint32_t s = 0; s < SEAT_COUNT; ++s)
        CheckOpenRoad(name, g, Format("the start square of seat %u", s).c_str(), h.start[s],
                      faults);
    CheckOpenRoad(name, g, "the site-3 point", h.site3, faults);
    CheckOpenRoad(name, g, "site 1's entry", h.site1Entry, faults);
    CheckOpenRoad(name, g, "site 1's exit", h.site1Exit, faults);
    if (h.site3[2] > 3)
        faults->push_back(name + Format(": the site-3 point's facing %u is not 0..3", h.site3[2]));
}

// The square object the board makes for a bank or animation square: a kind-6 cell of the square
// whose square kind is the bank's or the animation square's, and whose animation exists.
int SquareObject(const GRIDREAD& g, const ELEMENTSET& e, uint32_t x, uint32_t y) {
    for (uint32_t layer = 0; layer < g.layers; ++layer) {
        const CELLREAD& c = g.At(x, y, layer);
        if ((c.flags & CELL_KIND_MASK) == CELL_KIND_ANIMATED && c.code < e.anims &&
            (c.square == SQUARE_BANK || c.square == SQUARE_ANIMATION))
            return c.code;
    }
    return -1;
}

bool HasShop(const std::vector<std::pair<uint32_t, uint32_t>>& shops, uint32_t x, uint32_t y) {
    for (const auto& s : shops)
        if (s.first == x && s.second == y) return true;
    return false;
}

// Banks and animation squares need their animation (a bank's may carry no marker: the bank
// waits for the first one while its door opens); tool shops need a price record.
void CheckFacilities(const std::string& name, const GRIDREAD& g, const ELEMENTSET& e,
                     const std::vector<std::pair<uint32_t, uint32_t>>& shops, FAULTS* faults) {
    for (uint32_t y = 0; y < g.height; ++y)
        for (uint32_t x = 0; x < g.width; ++x) {
            uint8_t square = g.Top(x, y).square;
            int object = SquareObject(g, e, x, y);
            std::string at = name + " square" + Square(x, y);
            if (square == SQUARE_BANK && object < 0)
                faults->push_back(at + ": a bank without its vault animation");
            if (square == SQUARE_BANK && object >= 0 && !e.markers[object].codes.empty())
                faults->push_back(
                    at + Format(": the bank's animation %u carries a marker", (uint32_t)object));
            if (square == SQUARE_ANIMATION && object < 0)
                faults->push_back(at + ": an animation square without its animation");
            if (square == SQUARE_TOOLSHOP && !HasShop(shops, x, y))
                faults->push_back(at + ": a tool shop without its price record");
        }
    for (size_t i = 0; i < shops.size(); ++i) {
        uint32_t x = shops[i].first, y = shops[i].second;
        if (!g.Inside(x, y) || g.Top(x, y).square != SQUARE_TOOLSHOP)
            faults->push_back(name + Format(" shop record %u names", (uint32_t)i) + Square(x, y) +
                              ", which is no tool shop");
    }
}

// Every rule of the computer's can fire on every map: each tool has a buy price in some shop,
// and the map has each of the squares its rules look for.
void CheckToolPrices(const std::string& name, const std::pair<const uint8_t*, uint32_t>& member,
                     FAULTS* faults) {
    const uint32_t count = GetLE32(member.first);
    for (uint32_t tool = 0; tool < MAPW_SHOP_TOOLS; ++tool) {
        bool priced = false;
        // Stops at the first shop with a price for this tool; a price of 0 counts as none. With no
        // records at all, each tool is reported. The reads rely on CheckMapMembers having matched
        // the member's size to its count.
        for (uint32_t i = 0; i < count && !priced; ++i)
            priced =
                GetLE32(member.first + 4 + MAPW_SHOP_SIZE * i + SHOPRECORD_AT_BUY + 4 * tool) != 0;
        if (!priced)
            faults->push_back(name + Format(": tool %u has no buy price in any shop", tool));
    }
}

void CheckSquareKinds(const std::string& name, const GRIDREAD& g, FAULTS* faults) {
    static const struct {
        uint8_t square;
        const char* what;
    } kNeeded[] = {{SQUARE_BANK, "bank"},
                   {SQUARE_TOOLSHOP, "tool shop"},
                   {SQUARE_EVENT, "event square"},
                   {SQUARE_FINE, "fine square"},
                   {SQUARE_WARP_SITE3, "site-3 warp square"}};
    for (const auto& needed : kNeeded) {
        bool found = false;
        for (uint32_t y = 0; y < g.height && !found; ++y)
            for (uint32_t x = 0; x < g.width && !found; ++x)
                found = g.Top(x, y).square == needed.square;
        if (!found) faults->push_back(name + ": no " + needed.what);
    }
}

// The computer's lot score treats land below 800 apart, so each map prices lots on both sides.
void CheckLandPrices(const std::string& name, const GRIDREAD& g, FAULTS* faults) {
    bool below = false, above = false;
    for (uint32_t y = 0; y < g.height; ++y)
        for (uint32_t x = 0; x < g.width; ++x) {
            const int32_t price = g.At(x, y, 0).price; // the board reads the ground cell
            below = below || (price > 0 && price < (int32_t)LOW_LAND_PRICE);
            above = above || price > (int32_t)LOW_LAND_PRICE;
        }
    if (!below) faults->push_back(name + ": no lot priced below 800");
    if (!above) faults->push_back(name + ": no lot priced above 800");
}

// Site 1 is entered through the square object of its first square, row by row, which must
// raise marker 123 before its end.
void CheckSite1(const std::string& name, const GRIDREAD& g, const ELEMENTSET& e,
                const REGIONREAD& r, FAULTS* faults) {
    std::string at = name + ": site 1's first square" + Square(r.x0, r.y0);
    // Both extents must be more than one square, and the corner must be on the grid, before
    // SquareObject may look at it.
    if (r.x0 >= r.x1 || r.y0 >= r.y1 || !g.Inside(r.x0, r.y0)) {
        faults->push_back(name + ": site 1 has no first square");
        return;
    }
    int object = SquareObject(g, e, r.x0, r.y0);
    // Marker 123 may stand anywhere among the animation's markers; other markers beside it do no
    // harm here.
    bool gate = false;
    if (object >= 0)
        for (uint16_t code : e.markers[object].codes)
            gate = gate || code == GATE_MARKER;
    if (!gate)
        faults->push_back(at + " has no animation carrying marker 123");
    else if (e.markers[object].onLastFrame)
        faults->push_back(at + ": its animation carries a marker on its last frame");
}

// Every road inside the play area's diamond, which is wider than a view; and plain open road
// enough for the items strictly inside it, outside sites 1 and 3.
void CheckPlayArea(const std::string& name, const GRIDREAD& g, const HEADERREAD& h,
                   FAULTS* faults) {
    const REGIONREAD& r = h.regions[0];
    // Both ends count, hence the + 1. Corners (10, 10) and (40, 30) give 51 sums, more than the
    // view's 26, but 11 differences, fewer than its 17, so that region is reported.
    if (r.S1() - r.S0() + 1 <= (int)VIEW_SUMS || r.D1() - r.D0() + 1 <= (int)VIEW_DIFFERENCES)
        faults->push_back(name + ": region 0 is no wider than a view");
    uint32_t plain = 0, outside = 0;
    for (uint32_t y = 0; y < g.height; ++y)
        for (uint32_t x = 0; x < g.width; ++x) {
            if (!g.Open(x, y)) continue;
            // The diamond's axes: x + y and x - y. The difference can be negative, so both are
            // taken as signed numbers.
            int s = (int)(x + y), d = (int)x - (int)y;
            if (s < r.S0() || s > r.S1() || d < r.D0() || d > r.D1()) {
                // Names just the first such square, since a misplaced region could leave out
                // hundreds. A square outside is also not counted as room for items.
                if (outside++ == 0)
                    faults->push_back(name + ": the road square" + Square(x, y) +
                                      " lies outside region 0's diamond");
                continue;
            }
            // A square on the diamond's edge is allowed as road but does not count as room for an
            // item.
            bool strict = s > r.S0() && s < r.S1() && d > r.D0() && d < r.D1();
            if (strict && g.Top(x, y).square == SQUARE_PLAIN && !h.regions[1].Holds(x, y) &&
                !h.regions[3].Holds(x, y))
                ++plain;
        }
    // Having exactly as many squares as items is enough: 12 items pass with 12 squares and fail
    // with 11.
    if (plain < h.items)
        faults->push_back(name +
                          Format(": %u plain road squares for %u square items", plain, h.items));
}

void CheckPreview(const std::string& name, const std::pair<const uint8_t*, uint32_t>& member,
                  FAULTS* faults) {
    DECODEDPICTURE picture;
    std::string error;
    BYTES bytes(member.first, member.first + member.second);
    if (!DecodePicture(bytes, &picture, &error) || picture.form != "pcx") {
        faults->push_back(name + " member 1: the preview is not a PCX " + error);
        return;
    }
    if (picture.image.width > (int)PREVIEW_W || picture.image.height > (int)PREVIEW_H)
        faults->push_back(name + Format(" member 1: a preview of %u x %u, larger than the frame "
                                        "of 148 x 245",
                                        picture.image.width, picture.image.height));
}

// Returns false when the member count, the header's size or the shop records' size is wrong, as
// the later checks read these at fixed offsets. A bad preview or a compressed pack is reported
// without changing the result.
bool CheckMapMembers(const std::string& name, const PACKVIEW& pack, FAULTS* faults) {
    if (pack.members.size() != 4) {
        faults->push_back(name + Format(": %u members, not 4", (uint32_t)pack.members.size()));
        return false;
    }
    if (pack.compressed)
        faults->push_back(name + ": stored compressed, and the board reads its members as streams");
    CheckPreview(name, pack.members[1], faults);
    bool ok = true;
    if (pack.members[2].second != MAPW_HEADER_SIZE) {
        faults->push_back(
            name + Format(" member 2: a map header of %u bytes, not 280", pack.members[2].second));
        ok = false;
    }
    const auto& shops = pack.members[3];
    // The count may be read only once the member is known to have its first 4 bytes, so the length
    // test stands first. Two records make 4 + 2 * 348 = 700 bytes.
    if (shops.second < 4 || shops.second != 4 + MAPW_SHOP_SIZE * GetLE32(shops.first)) {
        faults->push_back(name + Format(" member 3: shop records of %u bytes, not 4 + 348 x their "
                                        "count",
                                        shops.second));
        ok = false;
    }
    return ok;
}

// `played`: a map that map select offers, on which games are played.
void CheckMapPack(const std::string& name, const BYTES& file,
                  const std::map<uint32_t, ELEMENTSET>& sets, bool played, FAULTS* faults) {
    PACKVIEW pack;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &pack)) {
        faults->push_back(name + ": not a pack");
        return;
    }
    GRIDREAD grid;
    // CheckMapMembers runs first so that its faults are recorded even for a compressed pack, which
    // then stops here because the grid would be read from packed bytes.
    if (!CheckMapMembers(name, pack, faults) || pack.compressed ||
        !ReadGrid(name + " member 0", pack.members[0], &grid, faults))
        return;
    HEADERREAD header = ReadHeader(pack.members[2].first);
    std::vector<std::pair<uint32_t, uint32_t>> shops;
    for (uint32_t i = 0; i < GetLE32(pack.members[3].first); ++i) {
        const uint8_t* record = pack.members[3].first + 4 + MAPW_SHOP_SIZE * i;
        shops.push_back({GetLE32(record + SHOPRECORD_AT_X), GetLE32(record + SHOPRECORD_AT_Y)});
    }
    // A set is found here only if CheckElementPack accepted it, so a map whose set could not be
    // opened gets this message as well.
    auto set = sets.find(header.elementSet);
    if (set == sets.end()) {
        faults->push_back(
            name + Format(": its element set mapElem%04u.dat is missing", header.elementSet));
        return;
    }
    CheckCells(name, grid, set->second, faults);
    CheckPoints(name, grid, header, faults);
    CheckFacilities(name, grid, set->second, shops, faults);
    if (played) {
        CheckToolPrices(name, pack.members[3], faults);
        CheckSquareKinds(name, grid, faults);
        CheckLandPrices(name, grid, faults);
    }
    CheckSite1(name, grid, set->second, header.regions[1], faults);
    CheckPlayArea(name, grid, header, faults);
}
} // namespace

// Goes through the files twice, so a map may stand before its element set in the list. Files whose
// names fit neither pattern are passed over without a message. The result is empty when no check
// found a fault.
std::vector<std::string> CheckSampleMapFiles(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    std::map<uint32_t, ELEMENTSET> sets;
    for (const SAMPLEFILE& file : files) {
        uint32_t number;
        ELEMENTSET set;
        if (NumberedName(file.name, "mapElem", &number) &&
            CheckElementPack(file.name, file.bytes, &set, &faults))
            sets[number] = set;
    }
    bool offered = false;
    for (const SAMPLEFILE& file : files) {
        uint32_t number;
        if (!NumberedName(file.name, "map", &number)) continue;
        // The name alone counts, whether or not the map passes its checks. A map numbered 20 or
        // above is still checked, but without the rules for played maps.
        offered = offered || number < MAP_SELECT_MAPS;
        CheckMapPack(file.name, file.bytes, sets, number < MAP_SELECT_MAPS, &faults);
    }
    if (!offered)
        faults.push_back("map0000.dat .. map0019.dat: missing, so map select finds no map");
    return faults;
}
