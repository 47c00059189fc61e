// Pictures from image-bank entries: the plain form (width, height, pixels) and the flagged form
// (flags, width, height, an optional hot spot, then pixels keyed by 255 or run-length data).
#include <cstdio>
#include <cstring>

#include "engine/blit/rle_sprite.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/picture_internal.h"
#include "platform/little_endian.h"
#include "platform/surface.h"

namespace {
enum : uint16_t {
    ENTRY_FLAGGED = 0x8000,
    ENTRY_HOT_SPOT = 0x0001,
    ENTRY_RLE = 0x0002,
};

struct EntryLayout {
    int width = 0, height = 0;
    int16_t hotX = 0, hotY = 0;
    uint16_t kind = PIC_OPAQUE;
    uint32_t dataOffset = 0;
};

// Reads the entry's header and checks that its data matches its sizes. 0 for a damaged entry.
int ReadLayout(const uint8_t* b, uint32_t size, EntryLayout* e) {
    if (size < 4) return 0;
    uint16_t first = GetLE16(b);
    if (!(first & ENTRY_FLAGGED)) {
        e->width = first;
        e->height = GetLE16(b + 2);
        e->dataOffset = 4;
    } else {
        if (size < 6) return 0;
        e->width = GetLE16(b + 2);
        e->height = GetLE16(b + 4);
        e->dataOffset = 6;
        if (first & ENTRY_HOT_SPOT) {
            if (size < 10) return 0;
            e->hotX = (int16_t)GetLE16(b + 6);
            e->hotY = (int16_t)GetLE16(b + 8);
            e->dataOffset = 10;
        }
        e->kind = (first & ENTRY_RLE) ? PIC_RLE : PIC_COLORKEY;
    }
    if (e->width < 1 || e->height < 1 || e->width > PICTURE_MAX_SIDE ||
        e->height > PICTURE_MAX_SIDE)
        return 0;
    const uint8_t* data = b + e->dataOffset;
    uint32_t dataSize = size - e->dataOffset;
    if (e->kind == PIC_RLE) return RleValidate(data, dataSize, e->width, e->height);
    return (uint64_t)e->width * (uint64_t)e->height <= dataSize;
}

PICTURE* MemorySprite(uint8_t* block, uint32_t size, const EntryLayout& e) {
    PICTURE* p = NewPictureRecord();
    if (!p) return nullptr;
    p->width = (int16_t)e.width;
    p->height = (int16_t)e.height;
    p->clip = {0, 0, (int16_t)e.width, (int16_t)e.height};
    p->kind = PIC_RLE_MEMORY;
    p->x = e.hotX;
    p->y = e.hotY;
    p->pixels = block + e.dataOffset;
    p->backup = block;
    p->backupSize = size;
    p->backupRle = 1;
    return p;
}

} // namespace

PICTURE* PictureFromEntry(uint8_t* block, uint32_t size, int keepRleInMemory) {
    if (!block) return nullptr;
    EntryLayout e;
    if (!ReadLayout(block, size, &e)) {
        fprintf(stderr, "image entry is damaged (%u bytes)\n", (unsigned)size);
        MemFree(block);
        return nullptr;
    }
    if (keepRleInMemory && e.kind == PIC_RLE) {
        PICTURE* sprite = MemorySprite(block, size, e);
        if (!sprite) MemFree(block);
        return sprite;
    }
    PICTURE* p = CreatePicture(e.width, e.height, PIC_TRANSPARENT);
    if (!p) {
        MemFree(block);
        return nullptr;
    }
    // The entry block becomes the backup, its data moved to the start.
    MemFree(p->backup);
    memmove(block, block + e.dataOffset, size - e.dataOffset);
    p->backup = block;
    p->backupSize = size - e.dataOffset;
    p->kind = e.kind;
    p->backupRle = e.kind == PIC_RLE;
    p->x = e.hotX;
    p->y = e.hotY;
    if (p->surface) {
        // The data, now at the start of the backup, is drawn into the surface by its kind.
        RestorePictureFromBackup(p);
        if (e.kind == PIC_RLE) PlatSurfaceSetColorKey(p->surface, 255, 255);
    }
    return p;
}
