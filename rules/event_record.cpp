// Reading a held event's saved record: every field little-endian, each checked against what it
// names before anything is made of it.
#include <cstdio>

#include "engine/le_bytes.h"
#include "players/player.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"

namespace {
int Refuse(const char* why, uint32_t value) {
    fprintf(stderr, "Saved event refused: %s (%u)\n", why, value);
    return 0;
}
} // namespace

int ReadEventRecord(const uint8_t* bytes, uint32_t size, EVENTRECORD* out) {
    return ReadEventRecordFor(bytes, size, SeatsWithPlayers(), out);
}

int ReadEventRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, EVENTRECORD* out) {
    if (!bytes || size < EVENT_RECORD_SIZE) return Refuse("record too short", size);
    EVENTRECORD record = {LeGet32(bytes), LeGet32(bytes + 4), LeGet32(bytes + 8),
                          LeGet32(bytes + 12)};
    const EVENTKINDROW* row = GetEventKindRow(record.kind);
    if (!row) return Refuse("no such kind", record.kind);
    if (record.seat != EVENT_NO_SEAT && (record.seat >= 4 || !((seats >> record.seat) & 1)))
        return Refuse("no player in the seat", record.seat);
    // Only lasting kinds are ever held.
    if (!row->duration) return Refuse("kind that does not last", record.kind);
    if (record.group != row->group) return Refuse("group of another kind", record.group);
    if (!record.daysLeft) return Refuse("no days left", record.daysLeft);
    if (out) *out = record;
    return 1;
}
