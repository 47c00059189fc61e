// Little-endian words of records that meet a file, read from and written to byte buffers, or
// appended to a growing one.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

inline uint16_t GetLE16(const uint8_t* p) {
    return (uint16_t)(p[0] | p[1] << 8);
}
inline uint32_t GetLE32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
// A 32-bit float as its bit pattern in a little-endian word.
inline float GetLEF32(const uint8_t* p) {
    uint32_t bits = GetLE32(p);
    float f;
    memcpy(&f, &bits, 4);
    return f;
}

inline void SetLE16(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}
inline void SetLE32(uint8_t* p, uint32_t v) {
    SetLE16(p, v & 0xFFFF);
    SetLE16(p + 2, v >> 16);
}
inline void SetLEF32(uint8_t* p, float f) {
    uint32_t bits;
    memcpy(&bits, &f, 4);
    SetLE32(p, bits);
}

inline void PutLE16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}
inline void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
    PutLE16(out, v & 0xFFFF);
    PutLE16(out, v >> 16);
}
