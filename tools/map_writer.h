// Writing map files: the map pack "map%04d.dat" (grid, preview, map header, tool-shop records)
// and the element pack "mapElem%04d.dat" (tiles, overlays, buildings, cell animations, palette),
// field by field, little-endian, members stored plain.
#pragma once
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

// Cell flags and kinds, square kinds and board directions, as the files hold them.
enum : uint8_t {
    MAPW_KIND_MASK = 0x07,
    MAPW_KIND_FLAT_BUILDING = 5,
    MAPW_KIND_ANIMATED = 6,
    MAPW_KIND_BUILDING = 7,
    MAPW_OVERLAY_NONE = 0x38,
    MAPW_BLOCKED = 0x40,
    MAPW_WALKWAY = 0x80,
};
enum : uint8_t {
    MAPW_SQUARE_PLAIN = 0,
    MAPW_SQUARE_NO_DROP = 1,
    MAPW_SQUARE_MINIGAME = 4,
    MAPW_SQUARE_TOOLSHOP = 5,
    MAPW_SQUARE_BANK = 6,
    MAPW_SQUARE_ROLL_AGAIN = 7,
    MAPW_SQUARE_SITE3_WARP = 9,
    MAPW_SQUARE_FINE = 11,
    MAPW_SQUARE_EVENT = 14,
    MAPW_SQUARE_ANIMATION = 15,
};
enum : uint32_t { MAPW_UP, MAPW_DOWN, MAPW_LEFT, MAPW_RIGHT }; // y - 1, y + 1, x - 1, x + 1

// One square of one layer, as stored.
struct MAPWCELL {
    uint8_t topLayer = 0;
    uint16_t objectCode = 0;
    uint8_t flags = 0; // bits 0-2 cell kind, 3-5 overlay, 0x40 blocked, 0x80 walkway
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

struct MAPWHEADER {
    uint32_t elementSet = 0;
    MAPWPOINT start[SEAT_COUNT];
    uint32_t startFacing[SEAT_COUNT] = {4, 4, 4, 4}; // no direction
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
