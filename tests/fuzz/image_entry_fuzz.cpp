// Fuzz target: arbitrary bytes as an image-bank entry, loaded both ways (surface picture and
// sprite held in memory) and drawn clipped into a small picture.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "engine/memory.h"
#include "engine/picture.h"

namespace {
void LoadAndDraw(const uint8_t* data, size_t size, int keep) {
    uint8_t* block = (uint8_t*)MemAlloc(size ? size : 1);
    if (size) memcpy(block, data, size);
    PICTURE* p = PictureFromEntry(block, (uint32_t)size, keep);
    if (!p) return;
    PICTURE* canvas = CreatePicture(37, 23, 0);
    for (int16_t dx : {-9, 0, 20}) {
        BLITRECT r = {0, 0, dx, (int16_t)(dx / 2), p->width, p->height};
        BlitPicture(p, canvas, &r);
    }
    FreePicture(canvas);
    FreePicture(p);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    LoadAndDraw(data, size, 0);
    LoadAndDraw(data, size, 1);
    return 0;
}
