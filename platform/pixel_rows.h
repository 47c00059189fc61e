// Row copies shared by the platform's blit and the game's software blitter: a keyed copy that
// handles sixteen pixels at a time, transparent or not, without a branch per pixel.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copies n pixels, leaving out those in key low..high (usually 255..255).
inline void PixelRowCopyKeyed(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow,
                              uint8_t keyHigh) {
    int i = 0;
#if defined(__SSE2__)
    if (keyLow == 255 && keyHigh == 255) {
        // Each destination byte is rewritten with itself where the source is transparent.
        const __m128i key = _mm_set1_epi8((char)0xFF);
        for (; i + 16 <= n; i += 16) {
            __m128i s = _mm_loadu_si128((const __m128i*)(src + i));
            __m128i d = _mm_loadu_si128((const __m128i*)(dst + i));
            __m128i clear = _mm_cmpeq_epi8(s, key);
            __m128i out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, s));
            _mm_storeu_si128((__m128i*)(dst + i), out);
        }
    }
#endif
    for (; i < n; ++i)
        if (src[i] < keyLow || src[i] > keyHigh) dst[i] = src[i];
}
