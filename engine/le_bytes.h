// Little-endian 32-bit words of records that meet a file, read and written byte by byte.
#pragma once
#include <cstdint>
#include <cstring>

inline uint32_t LeGet32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

inline void LePut32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = (uint8_t)(v >> (8 * i));
}

// A 32-bit float as its bit pattern in a little-endian word.
inline float LeGetF32(const uint8_t* p) {
    uint32_t bits = LeGet32(p);
    float f;
    memcpy(&f, &bits, 4);
    return f;
}

inline void LePutF32(uint8_t* p, float f) {
    uint32_t bits;
    memcpy(&bits, &f, 4);
    LePut32(p, bits);
}
