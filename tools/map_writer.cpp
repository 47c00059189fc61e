// The map and element pack writers.
#include "tools/map_writer.h"

#include "platform/little_endian.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Writes three little-endian words in a row. The third goes out as it stands, so site 3 can carry
// its facing through the same call.
void SetPoint(uint8_t* at, const MAPWPOINT& p) {
    SetLE32(at, p.x);
    SetLE32(at + 4, p.y);
    SetLE32(at + 8, p.layer);
}
void SetRegion(uint8_t* at, const MAPWREGION& r) {
    SetPoint(at, {r.x0, r.y0, r.layer0});
    SetPoint(at + MAP_POINT_SIZE, {r.x1, r.y1, r.layer1});
}
// A moving figure's switch and its words.
void SetMover(uint8_t* at, uint32_t on, const uint32_t words[MAP_MOVER_WORDS]) {
    // The switch takes the first four bytes and word i follows at 4 + 4 * i, so word 2 lies at
    // byte 12.
    SetLE32(at, on);
    for (uint32_t i = 0; i < MAP_MOVER_WORDS; ++i)
        SetLE32(at + 4 + 4 * i, words[i]);
}

// The grid is written in place into a buffer of its whole size.
void SetAt(BYTES* out, size_t at, uint32_t v, int bytes) {
    // Low byte first, and only `bytes` of them: 0x0123 in two bytes becomes 23 01. Nothing grows
    // here, so the buffer must already reach past `at`.
    for (int i = 0; i < bytes; ++i)
        (*out)[at + (size_t)i] = (uint8_t)(v >> (8 * i));
}
} // namespace

BYTES BuildMapGrid(const MAPWGRID& grid) {
    size_t cells = (size_t)grid.width * grid.height;
    size_t perLayer = MAPW_LAYER_HEADER_SIZE + cells * MAPW_CELL_SIZE;
    // The zero fill does real work: it supplies the layer headers, which nothing below writes, and
    // every square that `cells` does not reach.
    BYTES out(MAPW_GRID_HEADER_SIZE + grid.layers * perLayer, 0);
    SetAt(&out, GRIDHEADER_AT_WIDTH, grid.width, 4);
    SetAt(&out, GRIDHEADER_AT_HEIGHT, grid.height, 4);
    // The cast keeps a negative origin's bit pattern, so it is stored in two's complement.
    SetAt(&out, GRIDHEADER_AT_VIEW_X, (uint32_t)grid.originX, 4);
    SetAt(&out, GRIDHEADER_AT_VIEW_Y, (uint32_t)grid.originY, 4);
    SetAt(&out, GRIDHEADER_AT_LAYERS, grid.layers, 4);
    // A short `cells` leaves the remaining squares zero and a long one is cut off. With no squares
    // in a layer the loop never runs, so the divisions by `cells` are never reached.
    for (size_t i = 0; i < grid.layers * cells && i < grid.cells.size(); ++i) {
        const MAPWCELL& c = grid.cells[i];
        // i / cells is the layer and i % cells the square within it. On a 48 x 40 board (1920
        // squares) i = 1925 is square 5 of layer 1, so one whole layer, header included, is
        // stepped over first.
        size_t at = MAPW_GRID_HEADER_SIZE + (i / cells) * perLayer + MAPW_LAYER_HEADER_SIZE +
                    (i % cells) * MAPW_CELL_SIZE;
        SetAt(&out, at + MAPCELL_AT_TOP_LAYER, c.topLayer, 1);
        SetAt(&out, at + MAPCELL_AT_OBJECT, c.objectCode, 2);
        SetAt(&out, at + MAPCELL_AT_FLAGS, c.flags, 1);
        SetAt(&out, at + MAPCELL_AT_TILE, c.tile, 2);
        SetAt(&out, at + MAPCELL_AT_PRICE, (uint32_t)c.price, 4);
        SetAt(&out, at + MAPCELL_AT_SQUARE_KIND, c.squareKind, 1);
    }
    return out;
}

BYTES BuildMapHeader(const MAPWHEADER& h) {
    BYTES out(MAPHEADER_FILE_SIZE, 0);
    uint8_t* b = out.data();
    SetLE32(b + MAPHEADER_AT_ELEMENT_SET, h.elementSet);
    // Starts and facings are two separate tables, each indexed by seat, not one record per seat.
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        SetPoint(b + MAPHEADER_AT_START + MAP_POINT_SIZE * s, h.start[s]);
        SetLE32(b + MAPHEADER_AT_START_FACING + 4 * s, h.startFacing[s]);
    }
    SetPoint(b + MAPHEADER_AT_SITE3, h.site3);
    SetPoint(b + MAPHEADER_AT_SITE1_ENTRY, h.site1Entry);
    SetPoint(b + MAPHEADER_AT_SITE1_EXIT, h.site1Exit);
    for (uint32_t r = 0; r < MAP_REGION_COUNT; ++r)
        SetRegion(b + MAPHEADER_AT_REGIONS + MAP_REGION_SIZE * r, h.regions[r]);
    SetMover(b + MAPHEADER_AT_RUNNER, h.runnerOn, h.runner);
    SetMover(b + MAPHEADER_AT_MOVER, h.moverOn, h.mover);
    // The patrol's switch is followed by a region's two corners, not by mover words, so it is
    // written apart from the other three figures.
    SetLE32(b + MAPHEADER_AT_PATROL, h.patrolOn);
    SetRegion(b + MAPHEADER_AT_PATROL + 4, h.patrol);
    SetMover(b + MAPHEADER_AT_SHUTTLE, h.shuttleOn, h.shuttle);
    SetLE32(b + MAPHEADER_AT_ITEM_COUNT, h.itemCount);
    return out;
}

BYTES BuildShopRecords(const std::vector<MAPWSHOP>& shops) {
    // Without shops the result is still four bytes, a count of 0.
    BYTES out(4 + SHOPRECORD_FILE_SIZE * shops.size(), 0);
    SetLE32(out.data(), (uint32_t)shops.size());
    for (size_t i = 0; i < shops.size(); ++i) {
        const MAPWSHOP& s = shops[i];
        uint8_t* b = out.data() + 4 + SHOPRECORD_FILE_SIZE * i;
        SetLE32(b + SHOPRECORD_AT_X, s.x);
        SetLE32(b + SHOPRECORD_AT_Y, s.y);
        // Buying and selling prices are two tables side by side; entry k of both belongs to the
        // same tool kind.
        for (uint32_t k = 0; k < CARRIED_TOOL_KINDS; ++k) {
            SetLE32(b + SHOPRECORD_AT_BUY + 4 * k, s.buy[k]);
            SetLE32(b + SHOPRECORD_AT_SELL + 4 * k, s.sell[k]);
        }
    }
    return out;
}

BYTES BuildMapPack(const MAPWGRID& grid, const BYTES& preview, const MAPWHEADER& header,
                   const std::vector<MAPWSHOP>& shops) {
    // Readers find members by position, so this order is part of the format: grid 0, preview 1,
    // map header 2, shops 3.
    return BuildPack({BuildMapGrid(grid), preview, BuildMapHeader(header), BuildShopRecords(shops)},
                     PACKOPTIONS{});
}

std::vector<BYTES> BuildMapElementMembers(const MAPWELEMENTS& e) {
    std::vector<BYTES> members;
    // The order fixes the member numbers, tiles 0 to animation entries 4, each bank becoming a
    // nested pack of its own.
    for (const std::vector<BYTES>* bank :
         {&e.tiles, &e.overlays, &e.buildings, &e.animImages, &e.anims}) {
        members.push_back(BuildPack(*bank, PACKOPTIONS{}));
        // A bank without entries still packs to a count word, header and offset table, so an empty
        // result can only mean that BuildPack refused it.
        if (members.back().empty()) return {};
    }
    // The palette comes last, as member 5, in its raw bytes and not as a nested pack.
    members.push_back(e.palette);
    return members;
}

BYTES BuildMapElements(const MAPWELEMENTS& e) {
    std::vector<BYTES> members = BuildMapElementMembers(e);
    // Without this test a failure would turn into a valid pack of no members.
    if (members.empty()) return {};
    return BuildPack(members, PACKOPTIONS{});
}
