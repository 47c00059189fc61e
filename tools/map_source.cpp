// The map source compiler: keyed lines into the map header and shop records, grid characters
// through the legend into cells, then the roads' tiles from their neighbours and the ground
// squares' top layers from the layers above them.
#include "tools/map_source.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tools/sample_map_elements.h"

namespace {
// What one legend character makes of a cell; `variants` consecutive building codes (or the
// flowered grass) are spread over the squares so that a row of trees is not one tree.
struct LEGEND {
    char c;
    uint16_t tile;
    // 0 means bare ground: MakeCell then gives the cell object code 0 and ignores `code` and
    // `variants`.
    uint8_t kind;
    uint16_t code;
    // Must be at least 1 wherever `kind` is set, as MakeCell takes a remainder by it.
    uint8_t variants;
    uint8_t walkway;
    uint8_t square;
    int32_t price;
};

// Each character may appear once, as FindLegend stops at the first match, and a space can't be
// used, as Row takes it for an empty cell. Of the road rows only '#' has the tile and square kind
// that Finish replaces by neighbours; '=' and 'H' keep the tile given here.
const LEGEND kLegend[] = {
    {'.', MAPTILE_GRASS, 0, 0, 0, 0, 0, 0},
    {'~', MAPTILE_WATER, 0, 0, 0, 0, 0, 0},
    {':', MAPTILE_SAND, 0, 0, 0, 0, 0, 0},
    {'_', MAPTILE_RAIL, 0, 0, 0, 0, 0, 0},
    {'o', MAPTILE_PAVING, 0, 0, 0, 0, 0, 0},
    {'*', MAPTILE_SITE_PAVING, 0, 0, 0, 0, 0, 0},
    {'#', MAPTILE_ROAD_JUNCTION, 0, 0, 0, 1, SQUARE_PLAIN, 0},
    {'=', MAPTILE_ROAD_NO_DROP, 0, 0, 0, 1, SQUARE_PLAIN_NODROP, 0},
    {'H', MAPTILE_BRIDGE, 0, 0, 0, 1, SQUARE_PLAIN_NODROP, 0},
    {'r', MAPTILE_SPECIAL_FIRST + 0, 0, 0, 0, 1, 7, 0},
    {'w', MAPTILE_SPECIAL_FIRST + 1, 0, 0, 0, 1, 8, 0},
    {'s', MAPTILE_SPECIAL_FIRST + 2, 0, 0, 0, 1, 9, 0},
    {'+', MAPTILE_SPECIAL_FIRST + 3, 0, 0, 0, 1, 10, 0},
    {'-', MAPTILE_SPECIAL_FIRST + 4, 0, 0, 0, 1, 11, 0},
    {'f', MAPTILE_SPECIAL_FIRST + 5, 0, 0, 0, 1, 12, 0},
    {'j', MAPTILE_SPECIAL_FIRST + 6, 0, 0, 0, 1, 13, 0},
    {'?', MAPTILE_SPECIAL_FIRST + 7, 0, 0, 0, 1, 14, 0},
    {'1', MAPTILE_LOT_FIRST + 0, 0, 0, 0, 0, 0, 100},
    {'2', MAPTILE_LOT_FIRST + 1, 0, 0, 0, 0, 0, 200},
    {'3', MAPTILE_LOT_FIRST + 2, 0, 0, 0, 0, 0, 300},
    {'4', MAPTILE_LOT_FIRST + 3, 0, 0, 0, 0, 0, 400},
    {'5', MAPTILE_LOT_FIRST + 4, 0, 0, 0, 0, 0, 500},
    {'6', MAPTILE_LOT_FIRST + 5, 0, 0, 0, 0, 0, 600},
    {'9', MAPTILE_DEAR_LOT_FIRST + 0, 0, 0, 0, 0, 0, kDearLotPrices[0]},
    {'$', MAPTILE_DEAR_LOT_FIRST + 1, 0, 0, 0, 0, 0, kDearLotPrices[1]},
    {'B', MAPTILE_PAVING, CELL_KIND_ANIMATED, MAPANIM_VAULT, 1, 0, SQUARE_BANK, 0},
    {'T', MAPTILE_PAVING, CELL_KIND_BUILDING, BUILDING_SHOP_TOOLS, 1, 0, SQUARE_TOOLSHOP, 0},
    {'U', MAPTILE_PAVING, CELL_KIND_BUILDING, BUILDING_SHOP_MART, 1, 0, SQUARE_TOOLSHOP, 0},
    {'M', MAPTILE_PAVING, CELL_KIND_BUILDING, BUILDING_ARCADE_GAMES, 1, 0, SQUARE_MINIGAME, 0},
    {'N', MAPTILE_PAVING, CELL_KIND_BUILDING, BUILDING_ARCADE_PLAY, 1, 0, SQUARE_MINIGAME, 0},
    {'A', MAPTILE_PAVING, CELL_KIND_ANIMATED, MAPANIM_FOUNTAIN, 1, 0, SQUARE_ANIMATION, 0},
    {'V', MAPTILE_PAVING, CELL_KIND_ANIMATED, MAPANIM_ROCKET, 1, 0, SQUARE_ANIMATION, 0},
    {'G', MAPTILE_SITE_PAVING, CELL_KIND_ANIMATED, MAPANIM_GATE, 1, 0, SQUARE_ANIMATION, 0},
    {'%', MAPTILE_WATER, CELL_KIND_ANIMATED, MAPANIM_RIPPLE, 1, 0, 0, 0},
    {'!', MAPTILE_GRASS, CELL_KIND_ANIMATED, MAPANIM_FLAG, 1, 0, 0, 0},
    {'t', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_TREE, 6, 0, 0, 0},
    {'p', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_PINE, 4, 0, 0, 0},
    {'k', MAPTILE_GRASS, CELL_KIND_FLAT_BUILDING, SCENERY_ROCK, 4, 0, 0, 0},
    {'b', MAPTILE_GRASS, CELL_KIND_FLAT_BUILDING, SCENERY_BUSH, 4, 0, 0, 0},
    {'F', MAPTILE_GRASS, CELL_KIND_FLAT_BUILDING, SCENERY_FLOWER_BED, 4, 0, 0, 0},
    {'O', MAPTILE_PAVING, CELL_KIND_BUILDING, SCENERY_FOUNTAIN, 2, 0, 0, 0},
    {'S', MAPTILE_PAVING, CELL_KIND_BUILDING, SCENERY_STATUE, 2, 0, 0, 0},
    {'l', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_LAMP, 2, 0, 0, 0},
    {'h', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_HUT, 3, 0, 0, 0},
    {'W', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_WINDMILL, 2, 0, 0, 0},
    {'L', MAPTILE_SAND, CELL_KIND_BUILDING, SCENERY_LIGHTHOUSE, 2, 0, 0, 0},
    {'c', MAPTILE_PAVING, CELL_KIND_FLAT_BUILDING, SCENERY_BENCH, 1, 0, 0, 0},
    {'y', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_HAYSTACK, 1, 0, 0, 0},
    {'i', MAPTILE_GRASS, CELL_KIND_BUILDING, SCENERY_SIGNPOST, 1, 0, 0, 0},
};

// Upper and lower case are different squares. A null result is the caller's to report, as Row does
// with the column.
const LEGEND* FindLegend(char c) {
    for (const LEGEND& l : kLegend)
        if (l.c == c) return &l;
    return nullptr;
}

// A spread of the squares that looks random and stays the same from build to build.
uint32_t Scatter(uint32_t x, uint32_t y) {
    // The result is 0 to 96 and depends on the position alone: (3, 2) gives 21 + 26 + 1 = 48.
    return (x * 7 + y * 13 + (x * y) % 5) % 97;
}

MAPWCELL MakeCell(const LEGEND& l, uint32_t x, uint32_t y, uint8_t layer) {
    MAPWCELL cell;
    cell.topLayer = layer;
    cell.tile = l.tile;
    // Only bare grass can turn to flowers; grass under a tree or a rock stays plain. (3, 2)
    // scatters to 48, a multiple of 6, and gets flowers, while (1, 0) scatters to 7 and does not.
    if (l.tile == MAPTILE_GRASS && !l.kind && Scatter(x, y) % 6 == 0)
        cell.tile = MAPTILE_GRASS_FLOWERS;
    // With 6 variants, a tree at (1, 0) takes 7 % 6 = 1 and so the second picture of its run.
    cell.objectCode = l.kind ? (uint16_t)(l.code + Scatter(x, y) % l.variants) : 0;
    // The kind shares this byte with the flag bits, which is why Finish masks it when it changes a
    // kind later.
    cell.flags = (uint8_t)(l.kind | CELL_NO_OVERLAY | (l.walkway ? CELL_WALKWAY : 0));
    cell.price = l.price;
    cell.squareKind = l.square;
    return cell;
}

// Without the walkway flag such a cell never counts as open, so no road joins up with it.
MAPWCELL EmptyCell(uint8_t layer) {
    MAPWCELL cell;
    cell.topLayer = layer;
    cell.tile = MAPTILE_NONE;
    cell.flags = CELL_NO_OVERLAY;
    return cell;
}

// The square as figures see it: the ground cell names the layer that describes it.
bool Open(const MAPWGRID& grid, int x, int y) {
    // Callers ask about neighbours without checking the edge first, so coordinates may be -1 or
    // one past the end. Squares off the map count as closed, and a road stops there.
    if (x < 0 || y < 0 || x >= (int)grid.width || y >= (int)grid.height) return false;
    const MAPWCELL& top = grid.At(x, y, grid.At(x, y, 0).topLayer);
    return (top.flags & CELL_WALKWAY) && !(top.flags & CELL_BLOCKED);
}

// One lane of a road two squares wide: the road goes on both ways along `along`, and on one
// side only, where the other lane runs beside it.
int LaneSide(const MAPWGRID& grid, int x, int y, int ax, int ay) {
    if (!Open(grid, x - ax, y - ay) || !Open(grid, x + ax, y + ay)) return 0;
    int sx = ay, sy = ax; // across the road
    bool plus = Open(grid, x + sx, y + sy), minus = Open(grid, x - sx, y - sy);
    // Both sides open means a crossing or a wider road, neither means a single lane; in both cases
    // there is no lane to pair with.
    if (plus == minus) return 0;
    int side = plus ? 1 : -1;
    int lx = x + side * sx, ly = y + side * sy;
    // The neighbouring square must itself run on both ways, otherwise the mouth of a side street
    // would pass for a second lane. For (5, 5) along x with (5, 6) open, (4, 6) and (6, 6) must be
    // open too.
    return Open(grid, lx - ax, ly - ay) && Open(grid, lx + ax, ly + ay) ? side : 0;
}

uint16_t RoadTile(const MAPWGRID& grid, int x, int y) {
    bool alongX = Open(grid, x - 1, y) || Open(grid, x + 1, y);
    bool alongY = Open(grid, x, y - 1) || Open(grid, x, y + 1);
    // One open neighbour is enough, so the last square of a dead end still follows its road.
    if (alongX && !alongY) return MAPTILE_ROAD_X;
    if (alongY && !alongX) return MAPTILE_ROAD_Y;
    if (!alongX) return MAPTILE_ROAD_JUNCTION;
    // From here the square has open neighbours along both axes. The two lane tests can't both
    // succeed: this one needs exactly one open square across the x axis, the next needs both of
    // those squares open.
    if (int side = LaneSide(grid, x, y, 1, 0))
        return side < 0 ? MAPTILE_ROAD_X_LANE_UP : MAPTILE_ROAD_X_LANE_DOWN;
    if (int side = LaneSide(grid, x, y, 0, 1))
        return side < 0 ? MAPTILE_ROAD_Y_LANE_LEFT : MAPTILE_ROAD_Y_LANE_RIGHT;
    return MAPTILE_ROAD_JUNCTION;
}

// A building line: the picture `code` as cell kind `kind` on ground square (x, y).
struct PLACED {
    uint32_t x, y;
    uint16_t code;
    uint8_t kind;
};

// Reads the source a line at a time and writes straight into the caller's map. Run sends a line to
// Row while grid rows are due and to Key otherwise; Key picks the method for the line's first
// word. Any method that returns false has already set the message through Fail, and Run stops
// there, leaving the map partly filled. Finish does the work that needs the whole grid. The map
// and error pointers are borrowed and must outlive the object, which serves for one run.
class COMPILER {
public:
    COMPILER(MAPSOURCE* map, std::string* error) : m_Map(map), m_Error(error) {}
    bool Run(const std::string& text);

private:
    // Returns false in every case so that callers can write `return Fail(...)`. Errors found after
    // the last line carry that line's number.
    bool Fail(const std::string& why) {
        *m_Error = "line " + std::to_string(m_Line) + ": " + why;
        return false;
    }
    bool Numbers(std::istringstream& in, uint32_t* out, int count);
    bool Facing(std::istringstream& in, uint32_t* out);
    bool Point(std::istringstream& in, MAPWPOINT* point);
    bool Region(std::istringstream& in, MAPWREGION* region);
    bool Prices(std::istringstream& in, MAPWSHOP* shop);
    // The keyed lines.
    bool Name(std::istringstream& in);
    bool Elements(std::istringstream& in) { return Numbers(in, &m_Map->header.elementSet, 1); }
    bool Size(std::istringstream& in);
    bool Origin(std::istringstream& in);
    bool Start(std::istringstream& in);
    bool Site3(std::istringstream& in);
    bool Site1(std::istringstream& in);
    bool RegionLine(std::istringstream& in);
    bool Runner(std::istringstream& in);
    bool Mover(std::istringstream& in);
    bool Shuttle(std::istringstream& in);
    bool Patrol(std::istringstream& in);
    bool Items(std::istringstream& in) { return Numbers(in, &m_Map->header.itemCount, 1); }
    bool Shop(std::istringstream& in);
    bool Building(std::istringstream& in);
    bool Layer(std::istringstream& in);
    bool Key(const std::string& key, std::istringstream& in);
    bool Row(std::string line);
    void Finish();

    MAPSOURCE* m_Map;
    std::string* m_Error;
    // Counts every line read, blank lines and comments included, so that messages match the source
    // text.
    int m_Line = 0;
    bool m_Sized = false;
    // m_RowsLeft above 0 means the next lines are grid rows for m_Layer, whatever they contain.
    uint32_t m_Layer = 0, m_Row = 0, m_RowsLeft = 0;
    // Held back until Finish because Row replaces whole cells; a building line may therefore stand
    // before or after the ground layer.
    std::vector<PLACED> m_Buildings;
};

bool COMPILER::Numbers(std::istringstream& in, uint32_t* out, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        char* end = nullptr;
        if (!(in >> word)) return Fail("a number is missing");
        unsigned long v = strtoul(word.c_str(), &end, 10);
        // strtoul takes a minus sign and wraps the value round, so the sign is refused by hand.
        // Anything left after the digits, as in "12x", is refused too.
        if (*end || word[0] == '-') return Fail("not a number: " + word);
        out[i] = (uint32_t)v;
    }
    return true;
}

bool COMPILER::Facing(std::istringstream& in, uint32_t* out) {
    static const char* const kNames[4] = {"up", "down", "left", "right"};
    std::string word;
    in >> word;
    // The position in kNames is the stored value, so "left" gives 2 and reordering the names would
    // turn figures in compiled maps. A line that ends before the facing matches nothing and fails.
    for (uint32_t d = 0; d < 4; ++d)
        if (word == kNames[d]) {
            *out = d;
            return true;
        }
    return Fail("a facing is up, down, left or right, not '" + word + "'");
}

bool COMPILER::Point(std::istringstream& in, MAPWPOINT* point) {
    uint32_t v[2];
    if (!Numbers(in, v, 2)) return false;
    // The source names no layer for a point, so it is put on the ground. Site3 relies on this
    // running before it writes its facing.
    point->x = v[0], point->y = v[1], point->layer = 0;
    return true;
}

bool COMPILER::Region(std::istringstream& in, MAPWREGION* region) {
    uint32_t v[4];
    if (!Numbers(in, v, 4)) return false;
    *region = {v[0], v[1], 0, v[2], v[3], 0};
    return true;
}

// "A-B:P+S" words until "sell" or the end of the line: tool ids A..B cost P, P + S, ...
bool COMPILER::Prices(std::istringstream& in, MAPWSHOP* shop) {
    // Words fill the buying prices until "sell" moves the pointer; later words for the same tool
    // replace earlier ones.
    uint32_t* prices = shop->buy;
    std::string word;
    while (in >> word) {
        if (word == "sell") {
            prices = shop->sell;
            continue;
        }
        unsigned first = 0, last = 0, price = 0, step = 0;
        // The number of fields read tells the forms apart. "3-5:100+10" reads four and prices
        // tools 3, 4 and 5 at 100, 110 and 120. "7:50" stops after one, as no '-' follows, and is
        // read again below as a single tool. A step left out stays 0.
        int n = sscanf(word.c_str(), "%u-%u:%u+%u", &first, &last, &price, &step);
        if (n < 3) {
            n = sscanf(word.c_str(), "%u:%u+%u", &first, &price, &step);
            last = first;
            if (n < 2) return Fail("a price is TOOL[-TOOL]:PRICE[+STEP], not " + word);
        }
        // Checked before the loop, which writes to the price table for each id in the range.
        if (first > last || last >= MAPW_SHOP_TOOLS) return Fail("tools are 0..41: " + word);
        for (unsigned t = first; t <= last; ++t)
            prices[t] = price + step * (t - first);
    }
    return true;
}

bool COMPILER::Shop(std::istringstream& in) {
    MAPWSHOP shop;
    std::string buy;
    if (!Numbers(in, &shop.x, 1) || !Numbers(in, &shop.y, 1)) return false;
    // The word is required even when the shop only has selling prices; "buy sell 3:50" is
    // accepted.
    if (!(in >> buy) || buy != "buy") return Fail("a shop line goes on with 'buy'");
    if (!Prices(in, &shop)) return false;
    // Added only once the whole line has been read, so a faulty line leaves no half-filled shop.
    m_Map->shops.push_back(shop);
    return true;
}

bool COMPILER::Name(std::istringstream& in) {
    // Takes the rest of the line, so a name may contain spaces.
    std::getline(in >> std::ws, m_Map->name);
    return true;
}

bool COMPILER::Size(std::istringstream& in) {
    uint32_t v[3];
    if (!Numbers(in, v, 3)) return false;
    if (!v[0] || !v[1] || !v[2] || v[2] > 8) return Fail("a map has 1..8 layers of squares");
    m_Map->grid.width = v[0], m_Map->grid.height = v[1], m_Map->grid.layers = v[2];
    // Starts with empty cells throughout, so layers without a 'layer' line stay empty. A second
    // size line discards the rows read before it.
    m_Map->grid.cells.assign((size_t)v[0] * v[1] * v[2], EmptyCell(0));
    m_Sized = true;
    return true;
}

bool COMPILER::Origin(std::istringstream& in) {
    uint32_t v[2];
    if (!Numbers(in, v, 2)) return false;
    m_Map->grid.originX = (int32_t)v[0], m_Map->grid.originY = (int32_t)v[1];
    return true;
}

bool COMPILER::Start(std::istringstream& in) {
    uint32_t seat;
    if (!Numbers(in, &seat, 1)) return false;
    if (seat >= (uint32_t)SEAT_COUNT) return Fail("seats are 0.." + std::to_string(SEAT_COUNT - 1));
    // The order of the calls is the order of the words: "start 0 12 5 left" puts seat 0 at (12, 5)
    // with facing 2.
    return Point(in, &m_Map->header.start[seat]) && Facing(in, &m_Map->header.startFacing[seat]);
}

bool COMPILER::Site3(std::istringstream& in) {
    // The facing is kept in the point's layer member. Point sets that member to 0, so Facing has
    // to come second.
    return Point(in, &m_Map->header.site3) && Facing(in, &m_Map->header.site3.layer);
}

bool COMPILER::Site1(std::istringstream& in) {
    return Point(in, &m_Map->header.site1Entry) && Point(in, &m_Map->header.site1Exit);
}

bool COMPILER::RegionLine(std::istringstream& in) {
    uint32_t n;
    if (!Numbers(in, &n, 1)) return false;
    if (n > 3) return Fail("regions are 0..3");
    return Region(in, &m_Map->header.regions[n]);
}

// Each ambient figure's line turns it on.
bool COMPILER::Runner(std::istringstream& in) {
    m_Map->header.runnerOn = 1;
    return Numbers(in, m_Map->header.runner, 3);
}

bool COMPILER::Mover(std::istringstream& in) {
    m_Map->header.moverOn = 1;
    return Numbers(in, m_Map->header.mover, 3);
}

bool COMPILER::Shuttle(std::istringstream& in) {
    m_Map->header.shuttleOn = 1;
    return Numbers(in, m_Map->header.shuttle, 3);
}

bool COMPILER::Patrol(std::istringstream& in) {
    m_Map->header.patrolOn = 1;
    return Region(in, &m_Map->header.patrol);
}

bool COMPILER::Building(std::istringstream& in) {
    uint32_t v[3];
    std::string flat;
    if (!Numbers(in, v, 3)) return false;
    in >> flat;
    // The fourth word is optional, and anything other than "flat" gives an ordinary building.
    uint8_t kind = flat == "flat" ? CELL_KIND_FLAT_BUILDING : CELL_KIND_BUILDING;
    m_Buildings.push_back({v[0], v[1], (uint16_t)v[2], kind});
    return true;
}

bool COMPILER::Layer(std::istringstream& in) {
    // The grid's height sets how many rows follow, so it must be known here.
    if (!m_Sized) return Fail("'size' comes before the first layer");
    if (!Numbers(in, &m_Layer, 1)) return false;
    if (m_Layer >= m_Map->grid.layers) return Fail("no such layer");
    // From now on Run passes exactly this many lines to Row, including blank ones and ones that
    // start with "//".
    m_Row = 0, m_RowsLeft = m_Map->grid.height;
    return true;
}

bool COMPILER::Key(const std::string& key, std::istringstream& in) {
    static const struct {
        const char* key;
        bool (COMPILER::*line)(std::istringstream&);
    } kKeys[] = {
        {"name", &COMPILER::Name},         {"elements", &COMPILER::Elements},
        {"size", &COMPILER::Size},         {"origin", &COMPILER::Origin},
        {"start", &COMPILER::Start},       {"site3", &COMPILER::Site3},
        {"site1", &COMPILER::Site1},       {"region", &COMPILER::RegionLine},
        {"runner", &COMPILER::Runner},     {"mover", &COMPILER::Mover},
        {"shuttle", &COMPILER::Shuttle},   {"patrol", &COMPILER::Patrol},
        {"items", &COMPILER::Items},       {"shop", &COMPILER::Shop},
        {"building", &COMPILER::Building}, {"layer", &COMPILER::Layer},
    };
    // Keys must match in full and in case. A new kind of line needs a method and an entry in this
    // table.
    for (const auto& k : kKeys)
        if (key == k.key) return (this->*k.line)(in);
    return Fail("unknown line '" + key + "'");
}

bool COMPILER::Row(std::string line) {
    MAPWGRID& grid = m_Map->grid;
    // An upper layer is mostly nothing: its rows may stop early.
    if (m_Layer > 0 && line.size() < grid.width) line.resize(grid.width, ' ');
    // Ground rows must have the exact width, and an upper row that is too long fails as well.
    if (line.size() != grid.width)
        return Fail("a row of " + std::to_string(line.size()) + " squares, not " +
                    std::to_string(grid.width));
    for (uint32_t x = 0; x < grid.width; ++x) {
        MAPWCELL& cell = grid.At(x, m_Row, m_Layer);
        if (line[x] == ' ') {
            cell = EmptyCell((uint8_t)m_Layer);
            continue;
        }
        const LEGEND* legend = FindLegend(line[x]);
        if (!legend) {
            // Appended piece by piece: GCC 12 takes a literal put before a temporary string for
            // a copy out of bounds.
            std::string why = "no square is written '";
            why += line[x];
            why += "' (column ";
            why += std::to_string(x);
            why += ")";
            return Fail(why);
        }
        cell = MakeCell(*legend, x, m_Row, (uint8_t)m_Layer);
        // The ground cell points at the layer read last with something on this square, so upper
        // layers go in rising order after layer 0. Reading layer 0 later would set its cells back
        // to themselves. A space in an upper layer leaves the ground cell's choice alone.
        if (m_Layer > 0) grid.At(x, m_Row, 0).topLayer = (uint8_t)m_Layer;
    }
    ++m_Row, --m_RowsLeft;
    return true;
}

void COMPILER::Finish() {
    MAPWGRID& grid = m_Map->grid;
    for (const PLACED& p : m_Buildings) {
        // A building off the map is dropped without an error, as the grid is complete only by now.
        if (p.x >= grid.width || p.y >= grid.height) continue;
        MAPWCELL& cell = grid.At(p.x, p.y, 0);
        // Only the kind bits change, so the ground keeps its walkway and overlay flags. When two
        // lines name the same square, the later one wins.
        cell.flags = (uint8_t)((cell.flags & ~CELL_KIND_MASK) | p.kind);
        cell.objectCode = p.code;
    }
    // Tiles can be replaced in place because Open looks at flags and top layers, never at tiles,
    // so squares already done don't alter the answer for their neighbours.
    for (uint32_t layer = 0; layer < grid.layers; ++layer)
        for (uint32_t y = 0; y < grid.height; ++y)
            for (uint32_t x = 0; x < grid.width; ++x) {
                MAPWCELL& cell = grid.At(x, y, layer);
                if (cell.tile == MAPTILE_ROAD_JUNCTION && cell.squareKind == SQUARE_PLAIN &&
                    (cell.flags & CELL_WALKWAY))
                    cell.tile = RoadTile(grid, (int)x, (int)y);
            }
}

bool COMPILER::Run(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        ++m_Line;
        // Tested before anything else, because a row may be blank in an upper layer or look like a
        // keyed line.
        if (m_RowsLeft) {
            if (!Row(line)) return false;
            continue;
        }
        std::istringstream in(line);
        std::string key;
        if (!(in >> key) || key.compare(0, 2, "//") == 0) continue;
        if (!Key(key, in)) return false;
    }
    if (!m_Sized) return Fail("no 'size' line");
    // Reached when the text runs out inside a grid, for example after 9 rows of a map 10 high.
    if (m_RowsLeft) return Fail("the grid of layer " + std::to_string(m_Layer) + " ends early");
    // Roads look at neighbours on all sides and at upper layers, so this waits until the last row
    // is in.
    Finish();
    return true;
}
} // namespace

bool CompileMapSource(const std::string& text, MAPSOURCE* map, std::string* error) {
    *map = MAPSOURCE{};
    COMPILER compiler(map, error);
    return compiler.Run(text);
}
