// Reading a held event's saved record: every field little-endian, each checked against what it
// names before anything is made of it.
#include <cstdio>

#include "engine/load_note.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"

// Turns the raw bytes of a saved event into an EVENTRECORD, or refuses them with a reason.
// ReadEventRecord supplies the seats in play now and ReadEventRecordFor takes them as a mask; both
// end in CheckEventRecord, whose tests run in a fixed order because later ones use what earlier
// ones proved. The caller's record is written only after the last test, so a refusal leaves it as
// it was.
const SAVEDFIELD kEventRecordFields[] = {
    {EVENT_RECORD_AT_KIND, 4, 1, "kind", true, 0, EVENT_KIND_COUNT - 1},
    {EVENT_RECORD_AT_SEAT, 4, 1, "seat", false, 0, 0},
    {EVENT_RECORD_AT_DAYS_LEFT, 4, 1, "days left", false, 0, 0},
    {EVENT_RECORD_AT_GROUP, 4, 1, "group", false, 0, 0},
};
const SAVEDRECORD kEventRecordLayout = {
    kEventRecordFields, sizeof kEventRecordFields / sizeof *kEventRecordFields, EVENT_RECORD_SIZE};

int ReadEventRecord(const uint8_t* bytes, uint32_t size, EVENTRECORD* out) {
    return ReadEventRecordFor(bytes, size, SeatsWithPlayers(), out);
}

int ReadEventRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, EVENTRECORD* out) {
    LOADNOTE why = {};
    if (CheckEventRecord(bytes, size, seats, out, &why)) return 1;
    fprintf(stderr, "Saved event refused: %s\n", why.text);
    return 0;
}

int CheckEventRecord(const uint8_t* bytes, uint32_t size, uint32_t seats, EVENTRECORD* out,
                     LOADNOTE* why) {
    // A longer buffer is accepted. The size is tested before any field is read, so the four reads
    // below stay inside the bytes.
    if (!bytes || size < EVENT_RECORD_SIZE)
        return LoadReason(why, "event record of %u bytes, %u expected", size,
                          (unsigned)EVENT_RECORD_SIZE);
    EVENTRECORD record = {
        GetLE32(bytes + EVENT_RECORD_AT_KIND), GetLE32(bytes + EVENT_RECORD_AT_SEAT),
        GetLE32(bytes + EVENT_RECORD_AT_DAYS_LEFT), GetLE32(bytes + EVENT_RECORD_AT_GROUP)};
    const EVENTKINDROW* row = GetEventKindRow(record.kind);
    if (!row)
        return LoadReason(why, "event kind %u, 0..%u expected", record.kind,
                          (unsigned)SavedField(kEventRecordLayout, EVENT_RECORD_AT_KIND).high);
    // The range test must come before the shift, which is undefined for a seat of 32 or more. With
    // seats = 0x5, seats 0 and 2 pass and seat 1 is refused.
    if (record.seat != EVENT_NO_SEAT &&
        (record.seat >= SEAT_COUNT || !((seats >> record.seat) & 1)))
        return LoadReason(why, "event %u's seat %u, -1 or a player's seat expected", record.kind,
                          record.seat);
    // Only lasting kinds are ever held.
    if (!row->duration)
        return LoadReason(why, "event kind %u, which does not last; a lasting kind expected",
                          record.kind);
    if (record.group != row->group)
        return LoadReason(why, "event %u's group %u, its kind's %u expected", record.kind,
                          record.group, row->group);
    if (!record.daysLeft)
        return LoadReason(why, "event %u with no days left, at least 1 expected", record.kind);
    // A held event counts its kind's days down, from one more when it came between turns.
    const uint32_t most = row->duration + EVENT_LATE_ARRIVAL_DAYS;
    // For a kind that lasts 7 days, 1 to 8 pass and 9 is refused.
    if (record.daysLeft > most)
        return LoadReason(why, "event %u's days left %u, 1..%u expected (the kind lasts %u)",
                          record.kind, record.daysLeft, most, row->duration);
    // A null `out` is allowed and makes this a pure check.
    if (out) *out = record;
    return 1;
}
