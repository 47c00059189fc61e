// A small store of fixed-size records: a fixed number of 40-byte slots, each free or holding a
// record whose second word is its search key, with a resumable search by key and a saved form
// that is a length-prefixed block.
#pragma once
#include <cstddef>
#include <cstdint>

struct LOADNOTE;

enum : uint32_t {
    RECORD_TABLE_RECORD = 40,
    RECORD_TABLE_HEAD = 16, // length word, capacity, used count, cursor count
};

class RECORDTABLE {
public:
    RECORDTABLE() = default;
    ~RECORDTABLE();
    RECORDTABLE(const RECORDTABLE&) = delete;
    RECORDTABLE& operator=(const RECORDTABLE&) = delete;

    // As many slots as `bytes` holds whole records, all free.
    void Init(uint32_t bytes);
    // Into the first free slot, marked used whatever the record's first word; nothing when full.
    void Add(const uint8_t record[RECORD_TABLE_RECORD]);
    // Frees a used slot; a free slot or an index past the capacity changes nothing.
    void Remove(uint32_t index);
    // The next used record of the key from the cursor (0 starts a search); the cursor becomes
    // (index + 1) | (index << 16) of the record found. Null when there is none.
    uint8_t* FindNext(uint32_t key, uint32_t* cursor);
    // The saved block (MemAlloc; the caller frees it), null without memory.
    uint8_t* Save() const;
    // Takes a saved block of `size` bytes after checking it: its length word against the
    // capacity, the used count within the capacity and equal to the slots marked used. 1, else
    // 0 with the reason and the table as it was.
    int Load(const uint8_t* block, uint32_t size, LOADNOTE* note = nullptr);
    void Clear();

    uint32_t GetCapacity() const { return m_Capacity; }
    uint32_t GetUsed() const { return m_Used; }

private:
    uint8_t* Slot(uint32_t index) const { return m_Slots + (size_t)index * RECORD_TABLE_RECORD; }

    uint8_t* m_Slots = nullptr;
    uint32_t m_ByteSize = 0;
    uint32_t m_CursorCount = 0;
    uint32_t m_Used = 0;
    uint32_t m_Capacity = 0;
};
