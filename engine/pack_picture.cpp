// Pictures, PCX images and BMP images read from entries of a resource pack.
#include "engine/bmp_image.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"

namespace {
// A new copy of the entry and its size; null when the entry cannot be had.
uint8_t* FetchEntry(RESPACK* pack, int index, uint32_t* size) {
    if (!pack || index < 0) return nullptr;
    *size = pack->GetSize(index);
    if (!*size) return nullptr;
    return pack->Get(index);
}
} // namespace

PICTURE* LoadPackPicture(RESPACK* bank, uint32_t id) {
    uint32_t size = 0;
    uint8_t* block = FetchEntry(bank, (int)(id & ~PIC_ID_KEEP_RLE_IN_MEMORY), &size);
    if (!block) return nullptr;
    return PictureFromEntry(block, size, (id & PIC_ID_KEEP_RLE_IN_MEMORY) != 0);
}

uint8_t* LoadPcxPack(RESPACK* pack, int index, PICTURE* picture, int setPalette, int x, int y) {
    uint32_t size = 0;
    uint8_t* data = FetchEntry(pack, index, &size);
    if (!data) return nullptr;
    uint8_t* palette = LoadPcxMemory(data, picture, setPalette, x, y, size);
    MemFree(data);
    return palette;
}

PICTURE* LoadPcxPicture(RESPACK* pack, int index) {
    PICTURE* picture = NewPictureRecord();
    if (!picture) return nullptr;
    uint8_t* palette = LoadPcxPack(pack, index, picture, 0, 0, 0);
    if (!palette) {
        FreePicture(picture);
        return nullptr;
    }
    MemFree(palette);
    return picture;
}

BMPIMAGE::BMPIMAGE(RESPACK* pack, int index) {
    uint32_t size = 0;
    uint8_t* data = FetchEntry(pack, index, &size);
    if (!data) return;
    Load(data, size);
    MemFree(data);
}
