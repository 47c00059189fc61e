// Fuzz target: arbitrary bytes as a PCX entry, decoded into a new picture and at an offset
// into a fixed one.
#include <cstddef>
#include <cstdint>

#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 22)) return 0;
    PICTURE* fresh = NewPictureRecord();
    MemFree(LoadPcxMemory(data, fresh, 0, 0, 0, (uint32_t)size));
    FreePicture(fresh);
    PICTURE* fixed = CreatePicture(64, 32, 0);
    MemFree(LoadPcxMemory(data, fixed, 0, 5, 3, (uint32_t)size));
    FreePicture(fixed);
    return 0;
}
