// The map and element pack writers.
#include "tools/map_writer.h"

#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

void Put8(BYTES* out, uint32_t v) {
    out->push_back((uint8_t)v);
}
void Put16(BYTES* out, uint32_t v) {
    Put8(out, v);
    Put8(out, v >> 8);
}
void Put32(BYTES* out, uint32_t v) {
    Put16(out, v);
    Put16(out, v >> 16);
}
void PutZeros(BYTES* out, size_t n) {
    out->insert(out->end(), n, 0);
}
void PutPoint(BYTES* out, const MAPWPOINT& p) {
    Put32(out, p.x);
    Put32(out, p.y);
    Put32(out, p.layer);
}
void PutRegion(BYTES* out, const MAPWREGION& r) {
    for (uint32_t v : {r.x0, r.y0, r.layer0, r.x1, r.y1, r.layer1})
        Put32(out, v);
}
void PutCell(BYTES* out, const MAPWCELL& c) {
    Put8(out, c.topLayer);
    Put8(out, 0);
    Put16(out, c.objectCode);
    Put8(out, c.flags);
    Put8(out, 0);
    Put16(out, c.tile);
    Put32(out, (uint32_t)c.price);
    Put8(out, c.squareKind);
    PutZeros(out, 3);
}
} // namespace

BYTES BuildMapGrid(const MAPWGRID& grid) {
    BYTES out;
    PutZeros(&out, 4);
    Put32(&out, grid.width);
    Put32(&out, grid.height);
    PutZeros(&out, 16);
    Put32(&out, (uint32_t)grid.originX);
    Put32(&out, (uint32_t)grid.originY);
    PutZeros(&out, 16);
    Put32(&out, grid.layers);
    PutZeros(&out, 8);
    size_t perLayer = (size_t)grid.width * grid.height;
    for (uint32_t layer = 0; layer < grid.layers; ++layer) {
        PutZeros(&out, MAPW_LAYER_HEADER_SIZE);
        for (size_t i = 0; i < perLayer; ++i) {
            size_t at = layer * perLayer + i;
            PutCell(&out, at < grid.cells.size() ? grid.cells[at] : MAPWCELL{});
        }
    }
    return out;
}

BYTES BuildMapHeader(const MAPWHEADER& h) {
    BYTES out;
    Put32(&out, h.elementSet);
    for (const MAPWPOINT& p : h.start)
        PutPoint(&out, p);
    for (uint32_t f : h.startFacing)
        Put32(&out, f);
    PutPoint(&out, h.site3);
    PutPoint(&out, h.site1Entry);
    PutPoint(&out, h.site1Exit);
    for (const MAPWREGION& r : h.regions)
        PutRegion(&out, r);
    Put32(&out, h.runnerOn);
    for (uint32_t v : h.runner)
        Put32(&out, v);
    Put32(&out, h.moverOn);
    for (uint32_t v : h.mover)
        Put32(&out, v);
    Put32(&out, h.patrolOn);
    PutRegion(&out, h.patrol);
    Put32(&out, h.shuttleOn);
    for (uint32_t v : h.shuttle)
        Put32(&out, v);
    Put32(&out, h.itemCount);
    return out;
}

BYTES BuildShopRecords(const std::vector<MAPWSHOP>& shops) {
    BYTES out;
    Put32(&out, (uint32_t)shops.size());
    for (const MAPWSHOP& s : shops) {
        Put32(&out, s.x);
        Put32(&out, s.y);
        Put32(&out, 0);
        for (uint32_t v : s.buy)
            Put32(&out, v);
        for (uint32_t v : s.sell)
            Put32(&out, v);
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
