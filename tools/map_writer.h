// Writing map files: the map pack "map%04d.dat" (grid, preview, map header, tool-shop records)
// and the element pack "mapElem%04d.dat" (tiles, overlays, buildings, cell animations, palette),
// field by field, little-endian, members stored plain.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/map_records.h"
#include "engine/game_counts.h"

// The records' sizes are the board's, which reads them.
enum : uint32_t {
    MAPW_GRID_HEADER_SIZE = GRIDHEADER_FILE_SIZE,
    MAPW_LAYER_HEADER_SIZE = LAYERHEADER_FILE_SIZE,
    MAPW_CELL_SIZE = MAPCELL_FILE_SIZE,
    MAPW_HEADER_SIZE = MAPHEADER_FILE_SIZE,
    MAPW_SHOP_SIZE = SHOPRECORD_FILE_SIZE,
    MAPW_SHOP_TOOLS = CARRIED_TOOL_KINDS,
    MAPW_PALETTE_SIZE = MAP_PALETTE_SIZE,
    MAPW_CHOOSER_OVERLAYS = 2, // the chooser's accepted and refused markers, before overlays 0..6
    MAPW_OVERLAY_COUNT = 9,
};

// The cells' flags and kinds, the square kinds and the directions are the board's (CELL_*,
// SQUARE_* and DIR_* of board/map_records.h).

// One square of one layer, as stored.
struct MAPWCELL {
    uint8_t topLayer = 0;
    uint16_t objectCode = 0;
    uint8_t flags = 0; // cell kind, overlay, blocked, walkway: the board's CELL_* bits
    uint16_t tile = 0;
    int32_t price = 0;
    uint8_t squareKind = 0;
};

struct MAPWGRID {
    uint32_t width = 0, height = 0, layers = 1;
    int32_t originX = 0, originY = 0;
    // layers x height x width cells, layer by layer, each layer row by row.
    std::vector<MAPWCELL> cells;
    MAPWCELL& At(uint32_t x, uint32_t y, uint32_t layer) {
        return cells[((size_t)layer * height + y) * width + x];
    }
    const MAPWCELL& At(uint32_t x, uint32_t y, uint32_t layer) const {
        return cells[((size_t)layer * height + y) * width + x];
    }
};

struct MAPWPOINT {
    uint32_t x = 0, y = 0, layer = 0;
};

struct MAPWREGION {
    uint32_t x0 = 0, y0 = 0, layer0 = 0, x1 = 0, y1 = 0, layer1 = 0;
};

// Every seat's start facing DIR_NONE: the board then leaves the caller's own facing.
constexpr std::array<uint32_t, SEAT_COUNT> NoFacings() {
    std::array<uint32_t, SEAT_COUNT> facings{};
    facings.fill(DIR_NONE);
    return facings;
}

struct MAPWHEADER {
    uint32_t elementSet = 0;
    MAPWPOINT start[SEAT_COUNT];
    std::array<uint32_t, SEAT_COUNT> startFacing = NoFacings();
    MAPWPOINT site3, site1Entry, site1Exit; // site 3's third word is a facing
    MAPWREGION regions[MAP_REGION_COUNT];
    uint32_t runnerOn = 0, runner[MAP_MOVER_WORDS] = {};
    uint32_t moverOn = 0, mover[MAP_MOVER_WORDS] = {};
    uint32_t patrolOn = 0;
    MAPWREGION patrol;
    uint32_t shuttleOn = 0, shuttle[MAP_MOVER_WORDS] = {};
    uint32_t itemCount = 0;
};

struct MAPWSHOP {
    uint32_t x = 0, y = 0;
    uint32_t buy[MAPW_SHOP_TOOLS] = {};  // 0: not sold here
    uint32_t sell[MAPW_SHOP_TOOLS] = {}; // what the shop pays
};

// Member 0: the grid header, then per layer a zero layer header and its cells.
std::vector<uint8_t> BuildMapGrid(const MAPWGRID& grid);
// Member 2: the 280-byte map header.
std::vector<uint8_t> BuildMapHeader(const MAPWHEADER& header);
// Member 3: the shop count, then the records.
std::vector<uint8_t> BuildShopRecords(const std::vector<MAPWSHOP>& shops);
// The map pack of four plain members; `preview` is a PCX file's bytes.
std::vector<uint8_t> BuildMapPack(const MAPWGRID& grid, const std::vector<uint8_t>& preview,
                                  const MAPWHEADER& header, const std::vector<MAPWSHOP>& shops);

// The element pack: tiles, overlays (0 and 1 the chooser's markers, i + 2 overlay i) and
// buildings as image-bank entries, the cell animations' images and entries, and the 768-byte
// 6-bit palette. Empty when a member cannot be packed.
struct MAPWELEMENTS {
    std::vector<std::vector<uint8_t>> tiles, overlays, buildings;
    std::vector<std::vector<uint8_t>> animImages, anims;
    std::vector<uint8_t> palette;
};
std::vector<uint8_t> BuildMapElements(const MAPWELEMENTS& elements);
// The same pack's six members, for callers that lay out packs themselves; empty when a member
// cannot be packed.
std::vector<std::vector<uint8_t>> BuildMapElementMembers(const MAPWELEMENTS& elements);
