// Fuzz target: arbitrary bytes checked as a saved game's file, with every map answered as a
// board of 64 x 64 squares, each a lot; a file the reader takes must hold ten chunks inside its
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/load_note.h"
#include "engine/memory.h"
#include "players/save_file.h"

namespace {
int AnyMap(uint32_t, BOARDSQUARES* out) {
    out->width = out->height = 64;
    out->squares.assign(64 * 64, BOARD_SQUARE_ANY);
    return 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 24)) return 0;
    uint8_t* bytes = (uint8_t*)MemAlloc(size ? size : 1);
    if (size) memcpy(bytes, data, size);
    SAVEFILE file;
    LOADNOTE note = {};
    if (!CheckSaveBytes(bytes, (uint32_t)size, AnyMap, &file, &note)) return 0;
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k)
        if (file.chunks[k] < file.bytes || file.chunks[k] + file.chunkSizes[k] > file.bytes + size)
            __builtin_trap(); // a chunk the reader let through lies outside the file
    FreeSaveFile(&file);
    return 0;
}
