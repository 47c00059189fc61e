// Fuzz target: arbitrary bytes read as a saved tool, with players in seats 0 and 2; a record the
// reader takes is loaded into a new tool of its id and saved again.
#include <cstddef>
#include <cstdint>

#include "engine/memory.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PLAYER* seated[2] = {new PLAYER(CONTROL_HUMAN, 0), new PLAYER(CONTROL_COMPUTER, 2)};
    g_Players[0] = seated[0];
    g_Players[2] = seated[1];
    TOOLRECORD record;
    if (!ReadToolRecord(data, (uint32_t)size, &record)) return 0;
    TOOLOBJ* tool = CreateTool(record.id);
    if (!tool) __builtin_trap(); // the reader let an id through that no tool has
    tool->Load(&record);
    MemFree(tool->Save());
    tool->DeletingDtor(1);
    return 0;
}
