// Fuzz target: arbitrary bytes loaded into a record table; a table that takes them is searched
// and saved again, and its saved block must load once more.
#include <cstddef>
#include <cstdint>

#include "board/record_table.h"
#include "engine/memory.h"
#include "platform/little_endian.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RECORDTABLE table;
    if (!table.Load(data, (uint32_t)size)) return 0;
    uint32_t cursor = 0;
    for (int i = 0; i < 64 && table.FindNext(size ? data[0] : 0, &cursor); ++i) {
    }
    uint8_t* saved = table.Save();
    RECORDTABLE again;
    if (saved && !again.Load(saved, GetLE32(saved) + 4)) __builtin_trap();
    MemFree(saved);
    return 0;
}
