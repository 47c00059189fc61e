// The resource cache over a pack file: stored entries kept in a fixed pool of the cache's own
// with least-recently-used eviction, every caller handed a fresh decoded copy.
#pragma once
#include <cstdint>

#include "engine/lzw_decoder.h"
#include "engine/pack_file.h"

enum : uint32_t {
    RESPACK_ERR_NOPACK = 0x8001,  // no pack attached
    RESPACK_ERR_INDEX = 0x8002,   // index below 0 or not below the count
    RESPACK_ERR_NOMEM = 0x8004,   // no memory, or the pool cannot make room for the entry
    RESPACK_ERR_OPEN = 0x8005,    // the pack file cannot be opened
    RESPACK_ERR_BUFFERS = 0x8006, // the shared decoder tables are missing
    RESPACK_ERR_DATA = 0x8007,    // a stored entry is short or does not decode to its size
};

enum : uint32_t {
    RESPACK_BLOCK_HEADER = 12,        // size word, previous block, next block
    RESPACK_FLAG_NO_SCAN = 0x10000,   // keep the given pool size without finding the largest entry
    RESPACK_BLOCK_USED = 0x80000000u, // bit of the size word of a block in use
};

struct RESENTRY {
    uint8_t* block; // the stored bytes in the pool, or null
    uint32_t size;  // stored size (the member's size)
    uint32_t stamp; // use clock of the latest successful Get
};

class RESPACK {
public:
    RESPACK();
    RESPACK(const char* name, uint32_t poolSize);
    ~RESPACK();
    RESPACK(const RESPACK&) = delete;
    RESPACK& operator=(const RESPACK&) = delete;

    // PackOpen, then Attach. 0 and RESPACK_ERR_OPEN when the file cannot be opened.
    int Open(const char* name, uint32_t poolSize, uint32_t flags);
    // Takes ownership of `pack` (closed by the destructor, or at once on failure).
    int Attach(PACKFILE* pack, uint32_t poolSize, uint32_t flags);
    // A new MemAlloc block holding the decoded entry, which the caller frees; 0 on failure.
    uint8_t* Get(int index);
    // Decodes or copies into `buffer`, which holds GetSize(index) bytes. 1 or 0.
    int GetInto(void* buffer, int index);
    // The decoded size without decoding; 0 and RESPACK_ERR_INDEX for a bad index.
    uint32_t GetSize(int index);
    uint32_t GetCount() const { return m_Count; }
    uint32_t GetHitRate() const { return m_UseClock ? m_Hits * 100 / m_UseClock : 0; }
    uint32_t GetError() const { return m_LastError; }
    // Loads the entry into the pool without handing out a copy. 1 or 0.
    int Preload(int index);

    // For tests: the pool and its bookkeeping.
    uint32_t GetHits() const { return m_Hits; }
    uint32_t GetPoolSize() const { return m_PoolSize; }
    int IsCached(int index) const;
    uint32_t PoolLargestFree() const;
    // Number of blocks in the pool and the data size of block n (bit 31 marks a used block).
    uint32_t PoolBlockCount() const;
    uint32_t PoolBlockWord(uint32_t n) const;
    uint8_t* PoolAlloc(uint32_t n);
    void PoolFree(uint8_t* data);
    int EvictOldest();

private:
    void Reset();
    void Close();
    // Finds room for and reads entry `index` into the pool; the block or null, error set.
    uint8_t* Load(int index);
    // The cached stored bytes of `index`, loading them when needed; counts hits.
    uint8_t* Fetch(int index);
    // Writes the decoded entry into `out` (of GetSize bytes). 1 or 0, error set.
    int Decode(const uint8_t* stored, uint32_t storedSize, uint8_t* out, uint32_t outSize);
    int CheckIndex(int index);

    PACKFILE* m_Pack = nullptr;
    RESENTRY* m_Entries = nullptr;
    uint32_t m_Count = 0;
    uint32_t m_PoolSize = 0;
    uint8_t* m_PoolBase = nullptr;
    uint32_t m_UseClock = 0;
    uint32_t m_Hits = 0;
    uint32_t m_LastError = 0;
    uint32_t m_Flags = 0;
    uint32_t m_Compressed = 0;
};
