// Fuzz target: arbitrary bytes read as a held event's saved record, with players in seats 0 and
// 2; an accepted record is loaded into a fresh event of its kind, which must save the same four
// words again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/memory.h"
#include "players/player.h"
#include "rules/event_obj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool seated = [] {
        g_Players[0] = new PLAYER(CONTROL_HUMAN, 0);
        g_Players[2] = new PLAYER(CONTROL_COMPUTER, 2);
        return true;
    }();
    (void)seated;
    EVENTRECORD record;
    if (!ReadEventRecord(data, (uint32_t)(size > 0xFFFFFFFFu ? 0xFFFFFFFFu : size), &record))
        return 0;
    EVENTOBJ* event = CreateEvent(record.kind);
    if (!event) abort(); // the reader accepted a kind the factory does not make
    event->Load(&record);
    uint8_t* again = event->Save();
    if (!again || memcmp(again, data, 16) != 0) abort();
    MemFree(again);
    delete event;
    return 0;
}
