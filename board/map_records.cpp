// Reading the map file's records field by field.
#include "board/map_records.h"

#include <cstring>

#include "platform/little_endian.h"

namespace {
// A sequential reader over one record's bytes.
struct FIELDS {
    const uint8_t* at;
    uint32_t U32() {
        uint32_t v = GetLE32(at);
        at += 4;
        return v;
    }
    void Point(MAPPOINT* p) {
        p->x = U32();
        p->y = U32();
        p->layer = U32();
    }
    void Region(MAPREGION* r) {
        r->x0 = U32();
        r->y0 = U32();
        r->layer0 = U32();
        r->x1 = U32();
        r->y1 = U32();
        r->layer1 = U32();
    }
    void Words(uint32_t* out, int n) {
        for (int i = 0; i < n; ++i)
            out[i] = U32();
    }
};
} // namespace

void ReadMapHeader(const uint8_t* bytes, MAPHEADER* out) {
    FIELDS f{bytes};
    out->elementSet = f.U32();
    for (MAPPOINT& p : out->start)
        f.Point(&p);
    f.Words(out->startFacing, 4);
    f.Point(&out->site3);
    f.Point(&out->site1Entry);
    f.Point(&out->site1Exit);
    for (MAPREGION& r : out->regions)
        f.Region(&r);
    out->runnerOn = f.U32();
    f.Words(out->runner, 3);
    out->moverOn = f.U32();
    f.Words(out->mover, 3);
    out->patrolOn = f.U32();
    f.Region(&out->patrol);
    out->shuttleOn = f.U32();
    f.Words(out->shuttle, 3);
    out->itemCount = f.U32();
}

void ReadShopRecord(const uint8_t* bytes, SHOPRECORD* out) {
    FIELDS f{bytes};
    out->x = f.U32();
    out->y = f.U32();
    out->reserved = f.U32();
    f.Words(out->buy, CARRIED_TOOL_KINDS);
    f.Words(out->sell, CARRIED_TOOL_KINDS);
}

void ReadMapCell(const uint8_t* b, MAPCELL* out) {
    memset(out, 0, sizeof *out);
    out->topLayer = b[0];
    out->objectCode = GetLE16(b + 2);
    out->flags = b[4];
    out->tile = GetLE16(b + 6);
    out->landPrice = (int32_t)GetLE32(b + 8);
    out->squareKind = b[12];
}

void ReadGridHeader(const uint8_t* b, GRIDHEADER* out) {
    memset(out, 0, sizeof *out);
    out->width = GetLE32(b + 4);
    out->height = GetLE32(b + 8);
    out->viewX = (int32_t)GetLE32(b + 28);
    out->viewY = (int32_t)GetLE32(b + 32);
    out->layerCount = GetLE32(b + 52);
}
