// Reading the map file's records field by field.
#include "board/map_records.h"

#include <cstring>

#include "platform/little_endian.h"

namespace {
// A sequential reader over one record's bytes.
struct FIELDS {
    // Each read moves this on past what it took, so calls must follow the order of the fields in
    // the file, and the caller must hand over a whole record.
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

// A moving figure's switch and its words.
uint32_t Mover(const uint8_t* at, uint32_t words[MAP_MOVER_WORDS]) {
    // One named reader serves both reads, so the words start right after the switch.
    FIELDS f{at};
    const uint32_t on = f.U32();
    // The words are read whatever the switch says; when it is 0 they still hold what the file has
    // there.
    f.Words(words, MAP_MOVER_WORDS);
    return on;
}
} // namespace

void ReadMapHeader(const uint8_t* b, MAPHEADER* out) {
    out->elementSet = GetLE32(b + MAPHEADER_AT_ELEMENT_SET);
    // Each seat gets a reader of its own at a computed offset: the start of seat 2 stands at 4 +
    // 12 * 2 = 28.
    for (uint32_t s = 0; s < SEAT_COUNT; ++s)
        FIELDS{b + MAPHEADER_AT_START + MAP_POINT_SIZE * s}.Point(&out->start[s]);
    FIELDS{b + MAPHEADER_AT_START_FACING}.Words(out->startFacing, SEAT_COUNT);
    FIELDS{b + MAPHEADER_AT_SITE3}.Point(&out->site3);
    FIELDS{b + MAPHEADER_AT_SITE1_ENTRY}.Point(&out->site1Entry);
    FIELDS{b + MAPHEADER_AT_SITE1_EXIT}.Point(&out->site1Exit);
    for (uint32_t r = 0; r < MAP_REGION_COUNT; ++r)
        FIELDS{b + MAPHEADER_AT_REGIONS + MAP_REGION_SIZE * r}.Region(&out->regions[r]);
    out->runnerOn = Mover(b + MAPHEADER_AT_RUNNER, out->runner);
    out->moverOn = Mover(b + MAPHEADER_AT_MOVER, out->mover);
    out->patrolOn = GetLE32(b + MAPHEADER_AT_PATROL);
    // The + 4 steps over the switch. Mover does not fit here, because a region of six words
    // follows instead of three.
    FIELDS{b + MAPHEADER_AT_PATROL + 4}.Region(&out->patrol);
    out->shuttleOn = Mover(b + MAPHEADER_AT_SHUTTLE, out->shuttle);
    out->itemCount = GetLE32(b + MAPHEADER_AT_ITEM_COUNT);
}

void ReadShopRecord(const uint8_t* b, SHOPRECORD* out) {
    out->x = GetLE32(b + SHOPRECORD_AT_X);
    out->y = GetLE32(b + SHOPRECORD_AT_Y);
    out->reserved = GetLE32(b + SHOPRECORD_AT_RESERVED);
    FIELDS{b + SHOPRECORD_AT_BUY}.Words(out->buy, CARRIED_TOOL_KINDS);
    // The sell prices follow the buy prices without a gap, at 12 + 4 * 42 = 180, which with
    // another 168 bytes makes up the 348 of the record.
    FIELDS{b + SHOPRECORD_AT_SELL}.Words(out->sell, CARRIED_TOOL_KINDS);
}

void ReadMapCell(const uint8_t* b, MAPCELL* out) {
    // The reserved bytes are not read from the file, so they are cleared here to hold a known
    // value.
    memset(out, 0, sizeof *out);
    out->topLayer = b[MAPCELL_AT_TOP_LAYER];
    out->objectCode = GetLE16(b + MAPCELL_AT_OBJECT);
    out->flags = b[MAPCELL_AT_FLAGS];
    out->tile = GetLE16(b + MAPCELL_AT_TILE);
    out->landPrice = (int32_t)GetLE32(b + MAPCELL_AT_PRICE);
    out->squareKind = b[MAPCELL_AT_SQUARE_KIND];
}

void ReadGridHeader(const uint8_t* b, GRIDHEADER* out) {
    // Clears the links and the tile count, which get no value from the file here. The file's words
    // between the height and the view origin, at 12 to 27, are passed over.
    memset(out, 0, sizeof *out);
    out->width = GetLE32(b + GRIDHEADER_AT_WIDTH);
    out->height = GetLE32(b + GRIDHEADER_AT_HEIGHT);
    // The view origin is signed, so a negative one survives the unsigned read.
    out->viewX = (int32_t)GetLE32(b + GRIDHEADER_AT_VIEW_X);
    out->viewY = (int32_t)GetLE32(b + GRIDHEADER_AT_VIEW_Y);
    out->layerCount = GetLE32(b + GRIDHEADER_AT_LAYERS);
}
