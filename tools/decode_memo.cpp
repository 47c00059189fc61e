// The decode memo's hash: eight bytes a step, mixed as they come.
#include "tools/decode_memo.h"

uint64_t DecodeMemoHash(const uint8_t* bytes, size_t size) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}
