// The record table: slots marked used by their first word, the resumable search by key, and the
// saved block written and read field by field.
#include "board/record_table.h"

#include <cstring>

#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"

namespace {
// Keeps records of one size in a single block of slots, where a zero first word means free and
// MARK_USED means taken. Add and Remove keep m_Used equal to the number of marked slots, and
// FindNext relies on that count to stop early. Save copies the block behind a small head, and Load
// accepts it only when head and markers agree.
enum : uint32_t { MARK_USED = RECORD_TABLE_RECORD, AT_KEY = 4, MAX_CAPACITY = 1u << 20 };
} // namespace

RECORDTABLE::~RECORDTABLE() {
    MemFree(m_Slots);
}

// Bytes that do not fill a whole record are dropped. At least one byte is requested, so an empty
// table still has a block; if the allocation fails the capacity is 0 and Add stores nothing.
void RECORDTABLE::Init(uint32_t bytes) {
    MemFree(m_Slots);
    m_Capacity = bytes / RECORD_TABLE_RECORD;
    m_ByteSize = m_Capacity * RECORD_TABLE_RECORD;
    m_Slots = (uint8_t*)MemAlloc(m_ByteSize ? m_ByteSize : 1);
    if (!m_Slots) m_Capacity = m_ByteSize = 0;
    if (m_Slots) memset(m_Slots, 0, m_ByteSize ? m_ByteSize : 1);
    m_CursorCount = m_Used = 0;
}

// Takes the first free slot and replaces the record's first word with the marker, so callers
// cannot keep data there. A full table stays unchanged.
void RECORDTABLE::Add(const uint8_t record[RECORD_TABLE_RECORD]) {
    for (uint32_t i = 0; i < m_Capacity; ++i) {
        uint8_t* slot = Slot(i);
        if (GetLE32(slot)) continue;
        memcpy(slot, record, RECORD_TABLE_RECORD);
        SetLE32(slot, MARK_USED);
        ++m_Used;
        return;
    }
}

void RECORDTABLE::Remove(uint32_t index) {
    // A free slot stays free and the count stays true, so that searches still meet every record.
    if (index >= m_Capacity || !GetLE32(Slot(index))) return;
    SetLE32(Slot(index), 0);
    --m_Used;
}

// A cursor of 0 starts a search. After a match its low 16 bits hold the next index and its high 16
// bits the index found: slot 5 gives 6 + 5 * 65536 = 327686. The count of used slots passed is
// kept in the table, so only one search can run at a time.
uint8_t* RECORDTABLE::FindNext(uint32_t key, uint32_t* cursor) {
    uint32_t index = *cursor & 0xFFFF;
    if (*cursor == 0) m_CursorCount = 0;
    for (; index < m_Capacity && m_CursorCount < m_Used; ++index) {
        uint8_t* slot = Slot(index);
        if (!GetLE32(slot)) continue;
        ++m_CursorCount;
        if (GetLE32(slot + AT_KEY) == key) {
            *cursor = (index + 1) | (index << 16);
            return slot;
        }
    }
    return nullptr;
}

uint8_t* RECORDTABLE::Save() const {
    uint8_t* block = (uint8_t*)MemAlloc((size_t)RECORD_TABLE_HEAD + m_ByteSize);
    if (!block) return nullptr;
    // The length leaves out its own four bytes.
    SetLE32(block, m_ByteSize + RECORD_TABLE_HEAD - 4);
    SetLE32(block + 4, m_Capacity);
    SetLE32(block + 8, m_Used);
    SetLE32(block + 12, m_CursorCount);
    if (m_ByteSize) memcpy(block + RECORD_TABLE_HEAD, m_Slots, m_ByteSize);
    return block;
}

int RECORDTABLE::Load(const uint8_t* block, uint32_t size, LOADNOTE* note) {
    if (!block || size < RECORD_TABLE_HEAD)
        return LoadRefuse(note, "record table: %u bytes, at least %u expected", size,
                          (unsigned)RECORD_TABLE_HEAD);
    const uint32_t capacity = GetLE32(block + 4), used = GetLE32(block + 8);
    const uint32_t cursorCount = GetLE32(block + 12);
    if (capacity > MAX_CAPACITY || GetLE32(block) != capacity * RECORD_TABLE_RECORD + 12 ||
        (uint64_t)size < (uint64_t)capacity * RECORD_TABLE_RECORD + RECORD_TABLE_HEAD)
        return LoadRefuse(note, "record table: length %u does not fit %u slots in %u bytes",
                          GetLE32(block), capacity, size);
    if (used > capacity)
        return LoadRefuse(note, "record table: %u used of %u slots", used, capacity);
    uint32_t marked = 0;
    for (uint32_t i = 0; i < capacity; ++i) {
        const uint32_t marker = GetLE32(block + RECORD_TABLE_HEAD + i * RECORD_TABLE_RECORD);
        if (marker != 0 && marker != MARK_USED)
            return LoadRefuse(note, "record table: slot %u has marker %u", i, marker);
        marked += marker != 0;
    }
    // A count below the number of marked slots would make FindNext stop before the last records.
    if (marked != used)
        return LoadRefuse(note, "record table: %u slots marked used, the count says %u", marked,
                          used);
    const uint32_t bytes = capacity * RECORD_TABLE_RECORD;
    uint8_t* slots = (uint8_t*)MemAlloc(bytes ? bytes : 1);
    if (!slots) return LoadRefuse(note, "record table: no memory for %u slots", capacity);
    if (bytes) memcpy(slots, block + RECORD_TABLE_HEAD, bytes);
    // The old slots go only after every check and the allocation have succeeded, so a refused load
    // leaves the table as it was.
    MemFree(m_Slots);
    m_Slots = slots;
    m_Capacity = capacity;
    m_ByteSize = bytes;
    m_Used = used;
    m_CursorCount = cursorCount > used ? used : cursorCount;
    return 1;
}

// Only the markers are cleared; Add overwrites the rest of a slot when it is reused.
void RECORDTABLE::Clear() {
    for (uint32_t i = 0; i < m_Capacity; ++i)
        SetLE32(Slot(i), 0);
    m_Used = 0;
}
