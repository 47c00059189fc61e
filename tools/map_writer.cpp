// The map and element pack writers.
#include "tools/map_writer.h"

#include "platform/little_endian.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

void PutPoint(BYTES* out, const MAPWPOINT& p) {
    PutLE32(*out, p.x);
    PutLE32(*out, p.y);
    PutLE32(*out, p.layer);
}
void PutRegion(BYTES* out, const MAPWREGION& r) {
    for (uint32_t v : {r.x0, r.y0, r.layer0, r.x1, r.y1, r.layer1})
        PutLE32(*out, v);
}
} // namespace

namespace {
// The grid is written in place into a buffer of its whole size.
void SetAt(BYTES* out, size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        (*out)[at + (size_t)i] = (uint8_t)(v >> (8 * i));
}
} // namespace

BYTES BuildMapGrid(const MAPWGRID& grid) {
    size_t cells = (size_t)grid.width * grid.height;
    size_t perLayer = MAPW_LAYER_HEADER_SIZE + cells * MAPW_CELL_SIZE;
    BYTES out(MAPW_GRID_HEADER_SIZE + grid.layers * perLayer, 0);
    SetAt(&out, 4, grid.width, 4);
    SetAt(&out, 8, grid.height, 4);
    SetAt(&out, 28, (uint32_t)grid.originX, 4);
    SetAt(&out, 32, (uint32_t)grid.originY, 4);
    SetAt(&out, 52, grid.layers, 4);
    for (size_t i = 0; i < grid.layers * cells && i < grid.cells.size(); ++i) {
        const MAPWCELL& c = grid.cells[i];
        size_t at = MAPW_GRID_HEADER_SIZE + (i / cells) * perLayer + MAPW_LAYER_HEADER_SIZE +
                    (i % cells) * MAPW_CELL_SIZE;
        SetAt(&out, at, c.topLayer, 1);
        SetAt(&out, at + 2, c.objectCode, 2);
        SetAt(&out, at + 4, c.flags, 1);
        SetAt(&out, at + 6, c.tile, 2);
        SetAt(&out, at + 8, (uint32_t)c.price, 4);
        SetAt(&out, at + 12, c.squareKind, 1);
    }
    return out;
}

BYTES BuildMapHeader(const MAPWHEADER& h) {
    BYTES out;
    PutLE32(out, h.elementSet);
    for (const MAPWPOINT& p : h.start)
        PutPoint(&out, p);
    for (uint32_t f : h.startFacing)
        PutLE32(out, f);
    PutPoint(&out, h.site3);
    PutPoint(&out, h.site1Entry);
    PutPoint(&out, h.site1Exit);
    for (const MAPWREGION& r : h.regions)
        PutRegion(&out, r);
    PutLE32(out, h.runnerOn);
    for (uint32_t v : h.runner)
        PutLE32(out, v);
    PutLE32(out, h.moverOn);
    for (uint32_t v : h.mover)
        PutLE32(out, v);
    PutLE32(out, h.patrolOn);
    PutRegion(&out, h.patrol);
    PutLE32(out, h.shuttleOn);
    for (uint32_t v : h.shuttle)
        PutLE32(out, v);
    PutLE32(out, h.itemCount);
    return out;
}

BYTES BuildShopRecords(const std::vector<MAPWSHOP>& shops) {
    BYTES out;
    PutLE32(out, (uint32_t)shops.size());
    for (const MAPWSHOP& s : shops) {
        PutLE32(out, s.x);
        PutLE32(out, s.y);
        PutLE32(out, 0);
        for (uint32_t v : s.buy)
            PutLE32(out, v);
        for (uint32_t v : s.sell)
            PutLE32(out, v);
    }
    return out;
}

BYTES BuildMapPack(const MAPWGRID& grid, const BYTES& preview, const MAPWHEADER& header,
                   const std::vector<MAPWSHOP>& shops) {
    return BuildPack({BuildMapGrid(grid), preview, BuildMapHeader(header), BuildShopRecords(shops)},
                     PACKOPTIONS{});
}

std::vector<BYTES> BuildMapElementMembers(const MAPWELEMENTS& e) {
    std::vector<BYTES> members;
    for (const std::vector<BYTES>* bank :
         {&e.tiles, &e.overlays, &e.buildings, &e.animImages, &e.anims}) {
        members.push_back(BuildPack(*bank, PACKOPTIONS{}));
        if (members.back().empty()) return {};
    }
    members.push_back(e.palette);
    return members;
}

BYTES BuildMapElements(const MAPWELEMENTS& e) {
    std::vector<BYTES> members = BuildMapElementMembers(e);
    if (members.empty()) return {};
    return BuildPack(members, PACKOPTIONS{});
}
