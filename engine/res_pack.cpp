// The resource cache: the pool of stored entries (first fit, 12-byte block headers, free
// neighbours merged), least-recently-used eviction and the decoded copies.
#include "engine/res_pack.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "platform/little_endian.h"

namespace {
// The decoder tables are shared by every cache: made by the first one, freed by the last.
LZWTABLES* s_Tables = nullptr;
// Counts the live caches; the constructor and destructor use it to tell the first from the last.
uint32_t s_Instances = 0;

// Block headers are three 32-bit words: size (bit 31 = in use), previous and next block as
// offsets from the pool base, NO_BLOCK for none. The pool is a chain in address order.
constexpr uint32_t NO_BLOCK = 0xFFFFFFFFu;
// Strips the in-use bit from a size word, and is also the largest pool size that Attach accepts.
constexpr uint32_t SIZE_MASK = 0x7FFFFFFFu;
enum { WORD_SIZE = 0, WORD_PREV = 1, WORD_NEXT = 2 };

// Copied with memcpy because a header may lie at any offset: after a 5-byte block at offset 0 the
// next header starts at 17.
uint32_t GetWord(const uint8_t* pool, uint32_t block, int word) {
    uint32_t v;
    memcpy(&v, pool + block + 4 * word, 4);
    return v;
}

void SetWord(uint8_t* pool, uint32_t block, int word, uint32_t v) {
    memcpy(pool + block + 4 * word, &v, 4);
}

uint32_t StoredSize(const PACKFILE* pack, int index) {
    return pack->table[index].size;
}
} // namespace

// If the tables cannot be made the object still exists, and CheckIndex answers RESPACK_ERR_BUFFERS
// for each request.
RESPACK::RESPACK() {
    if (s_Instances++ == 0) s_Tables = LzwTablesCreate();
}

// Delegates first, so that the instance is counted even when Open fails; the failure shows only in
// m_LastError.
RESPACK::RESPACK(const char* name, uint32_t poolSize) : RESPACK() {
    Open(name, poolSize, 0);
}

RESPACK::~RESPACK() {
    Close();
    if (--s_Instances == 0) {
        LzwTablesFree(s_Tables);
        s_Tables = nullptr;
    }
}

// Frees the pack, the entries and the pool together, since the entries point into the pool. The
// zero count keeps IsCached from reading the freed entries.
void RESPACK::Close() {
    PackClose(m_Pack);
    MemFree(m_Entries);
    MemFree(m_PoolBase);
    m_Pack = nullptr;
    m_Entries = nullptr;
    m_PoolBase = nullptr;
    m_Count = 0;
    m_PoolSize = 0;
}

// Clears the entries but leaves the pool's headers alone; Attach calls it before the pool exists,
// when no block can be in use.
void RESPACK::Reset() {
    memset(m_Entries, 0, sizeof(RESENTRY) * (m_Count ? m_Count : 1));
    m_Hits = 0;
    m_UseClock = 0;
}

// A failed open also closes the pack that was attached before. The error is set after Close.
int RESPACK::Open(const char* name, uint32_t poolSize, uint32_t flags) {
    PACKFILE* pack = PackOpen(name);
    if (!pack) {
        Close();
        m_LastError = RESPACK_ERR_OPEN;
        return 0;
    }
    return Attach(pack, poolSize, flags);
}

// Takes over the pack, which Close later closes. The low 16 bits of the flags are kept; a bit set
// in the high 16 makes the pool size binding, and otherwise a pool smaller than the largest stored
// entry is enlarged.
int RESPACK::Attach(PACKFILE* pack, uint32_t poolSize, uint32_t flags) {
    Close();
    m_Flags = flags & 0xFFFF;
    if (!pack) {
        m_LastError = RESPACK_ERR_OPEN;
        return 0;
    }
    m_Pack = pack;
    m_Count = pack->count;
    m_Compressed = (uint32_t)PackIsCompressed(pack);
    m_Entries = (RESENTRY*)MemAlloc(sizeof(RESENTRY) * (m_Count ? m_Count : 1));
    if (!m_Entries) {
        Close();
        m_LastError = RESPACK_ERR_NOMEM;
        return 0;
    }
    Reset();
    // Held in 64 bits so that doubling a large entry cannot wrap before the limit check.
    uint64_t pool = poolSize;
    if (!(flags & 0xFFFF0000u)) {
        uint32_t largest = 0;
        for (uint32_t i = 0; i < m_Count; ++i)
            if (StoredSize(pack, (int)i) > largest) largest = StoredSize(pack, (int)i);
        // With a largest entry of 3000 bytes, a request for 1000 becomes 6012: one header and 6000
        // bytes for data and further headers.
        if (pool < largest) pool = 2 * (uint64_t)largest + RESPACK_BLOCK_HEADER;
    }
    // A pool too small for one block header holds nothing; one past 31 bits cannot be described
    // by the block size words.
    if (pool < RESPACK_BLOCK_HEADER) pool = 0;
    if (pool > SIZE_MASK) {
        Close();
        m_LastError = RESPACK_ERR_NOMEM;
        return 0;
    }
    // Without a pool the attach still succeeds and GetSize works, but PoolAlloc finds no room and
    // loads fail with RESPACK_ERR_NOMEM.
    if (pool) {
        m_PoolBase = (uint8_t*)MemAlloc((size_t)pool);
        if (!m_PoolBase) {
            Close();
            m_LastError = RESPACK_ERR_NOMEM;
            return 0;
        }
        m_PoolSize = (uint32_t)pool;
        // The pool starts as one free block at offset 0 whose size leaves out its own header: 988
        // for a pool of 1000.
        SetWord(m_PoolBase, 0, WORD_SIZE, m_PoolSize - RESPACK_BLOCK_HEADER);
        SetWord(m_PoolBase, 0, WORD_PREV, NO_BLOCK);
        SetWord(m_PoolBase, 0, WORD_NEXT, NO_BLOCK);
    }
    return 1;
}

// Must pass before m_Entries is indexed; the first check that fails decides m_LastError.
int RESPACK::CheckIndex(int index) {
    if (!s_Tables) {
        m_LastError = RESPACK_ERR_BUFFERS;
        return 0;
    }
    if (!m_Pack) {
        m_LastError = RESPACK_ERR_NOPACK;
        return 0;
    }
    if (index < 0 || (uint32_t)index >= m_Count) {
        m_LastError = RESPACK_ERR_INDEX;
        return 0;
    }
    return 1;
}

int RESPACK::IsCached(int index) const {
    return index >= 0 && (uint32_t)index < m_Count && m_Entries[index].block != nullptr;
}

// The largest request that PoolAlloc could meet now, so the header for the rest is taken off: a
// free block of 988 gives 976. Blocks of 12 bytes or less are skipped, which also keeps the
// subtraction from wrapping.
uint32_t RESPACK::PoolLargestFree() const {
    uint32_t largest = 0;
    if (!m_PoolBase) return 0;
    for (uint32_t b = 0; b != NO_BLOCK; b = GetWord(m_PoolBase, b, WORD_NEXT)) {
        uint32_t size = GetWord(m_PoolBase, b, WORD_SIZE);
        if (!(size & RESPACK_BLOCK_USED) && size > RESPACK_BLOCK_HEADER &&
            size - RESPACK_BLOCK_HEADER > largest)
            largest = size - RESPACK_BLOCK_HEADER;
    }
    return largest;
}

uint32_t RESPACK::PoolBlockCount() const {
    uint32_t n = 0;
    if (!m_PoolBase) return 0;
    for (uint32_t b = 0; b != NO_BLOCK; b = GetWord(m_PoolBase, b, WORD_NEXT))
        ++n;
    return n;
}

// The raw size word of block n in address order, with the in-use bit still set. Past the end it is
// 0, as it is for a free block of size 0.
uint32_t RESPACK::PoolBlockWord(uint32_t n) const {
    if (!m_PoolBase) return 0;
    uint32_t b = 0;
    while (n-- && b != NO_BLOCK)
        b = GetWord(m_PoolBase, b, WORD_NEXT);
    return b == NO_BLOCK ? 0 : GetWord(m_PoolBase, b, WORD_SIZE);
}

// Takes the first free block that is large enough and splits it. In a fresh pool of 1000, a
// request for 100 uses offset 0, returns the data at 12 and leaves a free block at 112 with 988 -
// 100 - 12 = 876 bytes.
uint8_t* RESPACK::PoolAlloc(uint32_t n) {
    if (!m_PoolBase) return nullptr;
    for (uint32_t b = 0; b != NO_BLOCK; b = GetWord(m_PoolBase, b, WORD_NEXT)) {
        uint32_t size = GetWord(m_PoolBase, b, WORD_SIZE);
        // A free block of n .. n + 11 bytes is passed over: the rest always gets a header.
        if ((size & RESPACK_BLOCK_USED) || (uint64_t)size < (uint64_t)n + RESPACK_BLOCK_HEADER)
            continue;
        uint32_t rest = b + RESPACK_BLOCK_HEADER + n;
        // Read before the links change: the rest takes over the old successor, whose back link
        // must then point to the rest.
        uint32_t next = GetWord(m_PoolBase, b, WORD_NEXT);
        SetWord(m_PoolBase, rest, WORD_SIZE, size - n - RESPACK_BLOCK_HEADER);
        SetWord(m_PoolBase, rest, WORD_PREV, b);
        SetWord(m_PoolBase, rest, WORD_NEXT, next);
        if (next != NO_BLOCK) SetWord(m_PoolBase, next, WORD_PREV, rest);
        SetWord(m_PoolBase, b, WORD_NEXT, rest);
        SetWord(m_PoolBase, b, WORD_SIZE, n | RESPACK_BLOCK_USED);
        return m_PoolBase + b + RESPACK_BLOCK_HEADER;
    }
    return nullptr;
}

// Frees a block by the data pointer that PoolAlloc returned and merges it with free neighbours, so
// that no two free blocks ever stay side by side.
void RESPACK::PoolFree(uint8_t* data) {
    if (!data || !m_PoolBase) return;
    uint8_t* pool = m_PoolBase;
    uint32_t b = (uint32_t)(data - pool) - RESPACK_BLOCK_HEADER;
    uint32_t size = GetWord(pool, b, WORD_SIZE) & SIZE_MASK;
    SetWord(pool, b, WORD_SIZE, size);
    // Absorbs `from`'s successor into `from` when that successor is free.
    auto absorbNext = [pool](uint32_t from) {
        uint32_t next = GetWord(pool, from, WORD_NEXT);
        if (next == NO_BLOCK || (GetWord(pool, next, WORD_SIZE) & RESPACK_BLOCK_USED)) return;
        uint32_t after = GetWord(pool, next, WORD_NEXT);
        // The absorbed header becomes data as well: 100 freed before a free 876 gives 100 + 876 +
        // 12 = 988.
        SetWord(pool, from, WORD_SIZE,
                GetWord(pool, from, WORD_SIZE) + GetWord(pool, next, WORD_SIZE) +
                    RESPACK_BLOCK_HEADER);
        SetWord(pool, from, WORD_NEXT, after);
        if (after != NO_BLOCK) SetWord(pool, after, WORD_PREV, from);
    };
    // The successor goes first; a free predecessor then absorbs the already merged block in one
    // step.
    absorbNext(b);
    uint32_t prev = GetWord(pool, b, WORD_PREV);
    if (prev != NO_BLOCK && !(GetWord(pool, prev, WORD_SIZE) & RESPACK_BLOCK_USED))
        absorbNext(prev);
}

// Drops the cached entry with the smallest stamp, the lowest index on a tie. Load sets no stamp,
// so an entry that was only preloaded has stamp 0 and is among the first to go. Returns 0 when
// nothing is cached.
int RESPACK::EvictOldest() {
    int oldest = -1;
    for (uint32_t i = 0; i < m_Count; ++i) {
        if (m_Entries[i].block && (oldest < 0 || m_Entries[i].stamp < m_Entries[oldest].stamp))
            oldest = (int)i;
    }
    if (oldest < 0) return 0;
    PoolFree(m_Entries[oldest].block);
    m_Entries[oldest].block = nullptr;
    m_Entries[oldest].stamp = 0;
    return 1;
}

// Brings the stored bytes into the pool, still compressed if the pack is. The entry is recorded
// only after a full read, so a failure leaves it uncached.
uint8_t* RESPACK::Load(int index) {
    PACKSTREAM* s = PackStreamOpen(index, m_Pack);
    if (!s) {
        m_LastError = RESPACK_ERR_OPEN;
        return nullptr;
    }
    uint32_t n = PackStreamSize(s);
    // Evicts until some free block holds n bytes and a header for the rest.
    uint8_t* block = PoolAlloc(n);
    // One eviction may not be enough, as the freed space must be contiguous. The loop ends at the
    // latest when the cache is empty.
    while (!block && EvictOldest())
        block = PoolAlloc(n);
    if (!block) {
        PackStreamClose(s);
        m_LastError = RESPACK_ERR_NOMEM;
        return nullptr;
    }
    uint32_t got = PackStreamRead(s, block, n);
    PackStreamClose(s);
    if (got != n) {
        printf("pack %s: entry %d is cut short (%u of %u bytes)\n", m_Pack->name, index, got, n);
        PoolFree(block);
        m_LastError = RESPACK_ERR_DATA;
        return nullptr;
    }
    m_Entries[index].block = block;
    m_Entries[index].size = n;
    return block;
}

// The index must have passed CheckIndex. The pointer leads into the pool and holds only until the
// entry is evicted, which any later load may do.
uint8_t* RESPACK::Fetch(int index) {
    if (m_Entries[index].block) {
        ++m_Hits; // a load does not count as a hit
        return m_Entries[index].block;
    }
    return Load(index);
}

// A compressed entry starts with its 4-byte decoded size, which is skipped here. DecodedSize must
// have accepted the entry first, or storedSize - 4 could wrap.
int RESPACK::Decode(const uint8_t* stored, uint32_t storedSize, uint8_t* out, uint32_t outSize) {
    if (!m_Compressed) {
        memcpy(out, stored, outSize);
        return 1;
    }
    if (LzwDecode(s_Tables, stored + 4, storedSize - 4, out, outSize)) return 1;
    printf("pack %s: a compressed entry does not decode to its %u bytes\n", m_Pack->name, outSize);
    m_LastError = RESPACK_ERR_DATA;
    return 0;
}

// The decoded size that the stored bytes claim, checked against what they can give.
static int DecodedSize(const uint8_t* stored, uint32_t storedSize, uint32_t compressed,
                       uint32_t* size) {
    if (!compressed) {
        *size = storedSize;
        return 1;
    }
    if (storedSize < 4) return 0;
    *size = GetLE32(stored);
    // Refuses a claim that the data could not fill, before Get allocates memory for it.
    return *size <= LzwMaxDecodedSize(storedSize - 4);
}

// Returns a decoded copy from MemAlloc that belongs to the caller and outlives any eviction; the
// pool keeps the stored form.
uint8_t* RESPACK::Get(int index) {
    if (!CheckIndex(index)) return nullptr;
    uint8_t* stored = Fetch(index);
    if (!stored) return nullptr;
    uint32_t storedSize = m_Entries[index].size, size = 0;
    if (!DecodedSize(stored, storedSize, m_Compressed, &size)) {
        printf("pack %s: entry %d has a bad decoded size\n", m_Pack->name, index);
        m_LastError = RESPACK_ERR_DATA;
        return nullptr;
    }
    // An empty entry still gets one byte, so that null can mean failure.
    uint8_t* copy = (uint8_t*)MemAlloc(size ? size : 1);
    if (!copy) {
        m_LastError = RESPACK_ERR_NOMEM;
        return nullptr;
    }
    if (!Decode(stored, storedSize, copy, size)) {
        MemFree(copy);
        return nullptr;
    }
    // Only a successful Get or GetInto renews the stamp that EvictOldest compares.
    m_Entries[index].stamp = m_UseClock++;
    return copy;
}

// The buffer must have room for the whole decoded entry, as GetSize reports it; no length is
// passed to check against.
int RESPACK::GetInto(void* buffer, int index) {
    if (!CheckIndex(index)) return 0;
    uint8_t* stored = Fetch(index);
    if (!stored) return 0;
    uint32_t storedSize = m_Entries[index].size, size = 0;
    if (!DecodedSize(stored, storedSize, m_Compressed, &size)) {
        m_LastError = RESPACK_ERR_DATA;
        return 0;
    }
    if (!Decode(stored, storedSize, (uint8_t*)buffer, size)) return 0;
    m_Entries[index].stamp = m_UseClock++;
    return 1;
}

// Finds the decoded size without decoding, loading or evicting anything, and leaves the stamp as
// it is.
uint32_t RESPACK::GetSize(int index) {
    if (!m_Pack || index < 0 || (uint32_t)index >= m_Count) {
        m_LastError = RESPACK_ERR_INDEX;
        return 0;
    }
    uint32_t storedSize = StoredSize(m_Pack, index);
    if (!m_Compressed) return storedSize;
    uint8_t word[4];
    if (m_Entries[index].block && storedSize >= 4) {
        memcpy(word, m_Entries[index].block, 4);
    } else {
        // Only the size word is read from the pack, so the pool is not touched.
        PACKSTREAM* s = PackStreamOpen(index, m_Pack);
        uint32_t got = PackStreamRead(s, word, 4);
        PackStreamClose(s);
        if (got != 4) {
            m_LastError = RESPACK_ERR_DATA;
            return 0;
        }
    }
    return GetLE32(word);
}

// Caches the stored bytes without decoding them; an entry already cached succeeds at once, with no
// hit counted and no new stamp.
int RESPACK::Preload(int index) {
    if (!CheckIndex(index)) return 0;
    return m_Entries[index].block || Load(index);
}
