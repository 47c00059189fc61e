// Row copies shared by the platform's blit and the game's software blitter: a keyed copy that
// moves eight pixels at a time where none of them is transparent.
#pragma once
#include <cstdint>
#include <cstring>

// Copies n pixels, leaving out those in key low..high (usually 255..255).
inline void PixelRowCopyKeyed(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow,
                              uint8_t keyHigh) {
    int i = 0;
    if (keyLow == 255 && keyHigh == 255) {
        for (; i + 8 <= n; i += 8) {
            uint64_t v;
            memcpy(&v, src + i, 8);
            // A byte of 0xFF is a zero byte of ~v: the classic "has a zero byte" test.
            uint64_t inv = ~v;
            uint64_t zero = (inv - 0x0101010101010101ull) & ~inv & 0x8080808080808080ull;
            if (!zero) {
                memcpy(dst + i, &v, 8);
            } else if (v != ~0ull) {
                for (int k = 0; k < 8; ++k)
                    if (src[i + k] != 255) dst[i + k] = src[i + k];
            }
        }
    }
    for (; i < n; ++i)
        if (src[i] < keyLow || src[i] > keyHigh) dst[i] = src[i];
}
