// Block lists: building new lists from block pointers, and walking a list's length words
// without ever passing its total length.
#include "engine/block_list.h"

#include <cstring>

#include "engine/memory.h"
#include "platform/little_endian.h"

namespace {
// Builds a list from `n` blocks given by `at`(k); a null block counts as an empty one.
template <typename AT>
uint8_t* BuildFrom(uint32_t n, AT at) {
    uint64_t total = 0;
    for (uint32_t k = 0; k < n; ++k)
        total += 4 + (at(k) ? BlockLength(at(k)) : 0);
    if (total > 0xFFFFFFFFull - 4) return nullptr;
    uint8_t* list = (uint8_t*)MemAlloc((size_t)total + 4);
    if (!list) return nullptr;
    SetLE32(list, (uint32_t)total);
    uint8_t* p = list + 4;
    for (uint32_t k = 0; k < n; ++k) {
        const uint8_t* b = at(k);
        uint32_t len = b ? BlockLength(b) : 0;
        SetLE32(p, len);
        if (len) memcpy(p + 4, b + 4, len);
        p += 4 + len;
    }
    return list;
}

// Visits at most `max` blocks, stopping at a length word that would run past the list's total
// length; returns the part of the total length not covered by the blocks visited.
template <typename VISIT>
uint32_t Walk(const uint8_t* list, uint32_t max, VISIT visit) {
    uint32_t left = BlockLength(list), at = 4;
    for (uint32_t k = 0; k < max && left >= 4; ++k) {
        uint32_t len = BlockLength(list + at);
        if (len > left - 4) break;
        visit(k, list + at);
        at += 4 + len;
        left -= 4 + len;
    }
    return left;
}
} // namespace

uint32_t BlockLength(const uint8_t* block) {
    return GetLE32(block);
}

uint8_t* BlockListCreate(uint32_t n) {
    if (n > (0xFFFFFFFFu - 4) / 4) return nullptr;
    uint8_t* list = (uint8_t*)MemAlloc(4 + 4 * (size_t)n);
    if (!list) return nullptr;
    memset(list, 0, 4 + 4 * (size_t)n);
    SetLE32(list, 4 * n);
    return list;
}

const uint8_t** BlockListIndex(const uint8_t* list, uint32_t n) {
    const uint8_t** pointers = (const uint8_t**)MemAlloc(sizeof(uint8_t*) * (n ? n : 1));
    if (!pointers) return nullptr;
    memset(pointers, 0, sizeof(uint8_t*) * (n ? n : 1));
    Walk(list, n, [pointers](uint32_t k, const uint8_t* block) { pointers[k] = block; });
    return pointers;
}

uint8_t* BlockListBuild(const uint8_t* block, const uint8_t** pointers, uint32_t i, uint32_t n) {
    pointers[i] = block;
    return BuildFrom(n, [pointers](uint32_t k) { return pointers[k]; });
}

uint8_t* BlockListInsert(const uint8_t* block, const uint8_t* const* pointers, uint32_t i,
                         uint32_t n) {
    return BuildFrom(n + 1, [=](uint32_t k) {
        return k < i ? pointers[k] : k == i ? block : pointers[k - 1];
    });
}

uint8_t* BlockListDelete(const uint8_t* const* pointers, uint32_t i, uint32_t n) {
    if (n == 0) return nullptr;
    return BuildFrom(n - 1, [=](uint32_t k) { return pointers[k < i ? k : k + 1]; });
}

uint32_t BlockListCount(const uint8_t* list) {
    uint32_t n = 0;
    Walk(list, 0xFFFFFFFFu, [&n](uint32_t, const uint8_t*) { ++n; });
    return n;
}

int BlockListValid(const uint8_t* list, uint32_t size) {
    if (!list || size < 4 || BlockLength(list) > size - 4) return 0;
    return Walk(list, 0xFFFFFFFFu, [](uint32_t, const uint8_t*) {}) == 0;
}
