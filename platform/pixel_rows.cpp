// The keyed row copies. Each wide path merges a step of pixels whole, without a branch per pixel
// or per block (the SSE2 and word paths pass over a wholly transparent step with one test): rows
// of long runs and rows of scattered pixels cost the same, and far less than a per-pixel loop.
#include "platform/pixel_rows.h"

#include <cstring>
#if defined(PIXEL_ROWS_SSE2)
#include <emmintrin.h>
#endif
#if defined(PIXEL_ROWS_AVX2)
#include <immintrin.h>
#endif

namespace {
// 0x80 in each byte of `v` that is 0xFF, 0 in the others: adding one to the low seven bits
// carries into the top bit only when they are all set, and never into the next byte.
uint64_t Key255Bytes(uint64_t v) {
    return ((v & 0x7F7F7F7F7F7F7F7Full) + 0x0101010101010101ull) & v & 0x8080808080808080ull;
}

#if defined(PIXEL_ROWS_SSE2)
// Sixteen pixels of `s`: the destination keeps its bytes where they are 255. A transparent
// source byte has all bits set, so s & (d | ~clear) is d there and s elsewhere: two plain
// operations, ~(~d & clear) & s. Always inlined, so that in the AVX2 path it is built with VEX
// codes like the rest of that path.
__attribute__((always_inline)) inline void Merge16(uint8_t* dst, __m128i s) {
    const __m128i clear = _mm_cmpeq_epi8(s, _mm_set1_epi8((char)0xFF));
    __m128i d = _mm_loadu_si128((const __m128i*)dst);
    _mm_storeu_si128((__m128i*)dst, _mm_andnot_si128(_mm_andnot_si128(d, clear), s));
}

// The pixels from i to a row's end of n (16 or more) in blocks of 16, the last one laid over the
// last pixels: merging a pixel twice gives what merging it once gives. Always inlined, like
// Merge16, so that the AVX2 path keeps its own VEX-coded copy.
__attribute__((always_inline)) inline void MergeTail16(uint8_t* dst, const uint8_t* src, int i,
                                                       int n) {
    for (; i < n; i += 16) {
        if (i + 16 > n) i = n - 16;
        Merge16(dst + i, _mm_loadu_si128((const __m128i*)(src + i)));
    }
}
#endif

#if defined(PIXEL_ROWS_AVX2)
// Always inlined, so that no optimisation level leaves a routine of its own that returns with the
// wide registers' upper halves in use.
__attribute__((target("avx2"), always_inline)) inline void Merge32(uint8_t* dst, __m256i s,
                                                                   __m256i clear) {
    // The same two operations as Merge16: cheaper than a variable blend on many processors.
    __m256i d = _mm256_loadu_si256((const __m256i*)dst);
    _mm256_storeu_si256((__m256i*)dst, _mm256_andnot_si256(_mm256_andnot_si256(d, clear), s));
}
#endif
} // namespace

void PixelRowCopyKeyedPlain(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow,
                            uint8_t keyHigh) {
    for (int i = 0; i < n; ++i)
        if (src[i] < keyLow || src[i] > keyHigh) dst[i] = src[i];
}

void PixelRowCopyKey255Words(uint8_t* dst, const uint8_t* src, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t s, d;
        memcpy(&s, src + i, 8);
        uint64_t clear = Key255Bytes(s);
        if (clear == 0x8080808080808080ull) continue;
        if (clear) {
            uint64_t keep = (clear >> 7) * 0xFF;
            memcpy(&d, dst + i, 8);
            s = (d & keep) | (s & ~keep);
        }
        memcpy(dst + i, &s, 8);
    }
    PixelRowCopyKeyedPlain(dst + i, src + i, n - i, 255, 255);
}

#if defined(PIXEL_ROWS_SSE2)
// A row that does not end on a step ends with blocks of 16, the last one laid over the last
// pixels: merging a pixel twice gives what merging it once gives.
void PixelRowCopyKey255Sse2(uint8_t* dst, const uint8_t* src, int n) {
    if (n < 16) {
        PixelRowCopyKeyedPlain(dst, src, n, 255, 255);
        return;
    }
    const __m128i key = _mm_set1_epi8((char)0xFF);
    int i = 0;
    for (; i + 64 <= n; i += 64) {
        __m128i a = _mm_loadu_si128((const __m128i*)(src + i));
        __m128i b = _mm_loadu_si128((const __m128i*)(src + i + 16));
        __m128i c = _mm_loadu_si128((const __m128i*)(src + i + 32));
        __m128i d = _mm_loadu_si128((const __m128i*)(src + i + 48));
        // All 64 are 255 exactly when their AND is.
        __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(all, key)) == 0xFFFF) continue;
        Merge16(dst + i, a);
        Merge16(dst + i + 16, b);
        Merge16(dst + i + 32, c);
        Merge16(dst + i + 48, d);
    }
    MergeTail16(dst, src, i, n);
}
#endif

#if defined(PIXEL_ROWS_AVX2)
// 64 pixels a step in 32-byte registers, merged without a test: a test to pass over transparent
// steps costs more than it saves at this width. The row's end is merged here too, in blocks of
// 16 laid over the last pixels as the SSE2 path lays them (cheaper than blocks of 32 on
// processors that split the wide registers in halves), and never handed to the SSE2 path: code
// built without AVX that runs while the registers' upper halves are in use is charged heavily
// on some processors. The routine clears the upper halves itself before it returns, since only
// some optimisation levels of some compilers add that on their own, and no call leaves it.
__attribute__((target("avx2"))) void PixelRowCopyKey255Avx2(uint8_t* dst, const uint8_t* src,
                                                            int n) {
    if (n < 16) {
        for (int i = 0; i < n; ++i)
            if (src[i] != 255) dst[i] = src[i];
        return;
    }
    const __m256i key = _mm256_set1_epi8((char)0xFF);
    int i = 0;
    for (; i + 64 <= n; i += 64) {
        __m256i a = _mm256_loadu_si256((const __m256i*)(src + i));
        __m256i b = _mm256_loadu_si256((const __m256i*)(src + i + 32));
        __m256i ca = _mm256_cmpeq_epi8(a, key), cb = _mm256_cmpeq_epi8(b, key);
        Merge32(dst + i, a, ca);
        Merge32(dst + i + 32, b, cb);
    }
    MergeTail16(dst, src, i, n);
    _mm256_zeroupper();
}
#endif

#if defined(PIXEL_ROWS_AVX512)
namespace {
// 64 pixels of `src` over the destination: the destination is read, its bytes kept where the
// source is 255, and written back whole. (A store through a byte mask would not read it, but the
// address sanitizer checks such a store byte by byte, which made it the slowest part of a
// sanitized test run.) Always inlined, like Merge32.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline void Merge64(uint8_t* dst,
                                                                               const uint8_t* src) {
    __m512i s = _mm512_loadu_si512(src);
    __m512i d = _mm512_loadu_si512(dst);
    __mmask64 take = _mm512_cmpneq_epi8_mask(s, _mm512_set1_epi8((char)0xFF));
    _mm512_storeu_si512(dst, _mm512_mask_blend_epi8(take, d, s));
}
} // namespace

// A row of 64 or more ends with a step laid over its last 64 pixels (merging a pixel twice
// gives what merging it once gives); a shorter row is merged in blocks of 16 as the SSE2 path
// merges its end, and one shorter than 16 pixel by pixel. The upper halves are cleared before
// each return, as in the AVX2 path.
__attribute__((target("avx512f,avx512bw"))) void
PixelRowCopyKey255Avx512(uint8_t* dst, const uint8_t* src, int n) {
    if (n < 16) {
        for (int i = 0; i < n; ++i)
            if (src[i] != 255) dst[i] = src[i];
        return;
    }
    if (n < 64) {
        MergeTail16(dst, src, 0, n);
        _mm256_zeroupper();
        return;
    }
    int i = 0;
    for (; i + 64 <= n; i += 64)
        Merge64(dst + i, src + i);
    if (i < n) Merge64(dst + n - 64, src + n - 64);
    _mm256_zeroupper();
}
#endif

bool PixelRowsHaveAvx512() {
#if defined(PIXEL_ROWS_AVX512)
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has;
#else
    return false;
#endif
}

bool PixelRowsHaveAvx2() {
#if defined(PIXEL_ROWS_AVX2)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

void PixelRowCopyKeyed(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow, uint8_t keyHigh) {
    if (keyLow != 255 || keyHigh != 255) {
        PixelRowCopyKeyedPlain(dst, src, n, keyLow, keyHigh);
        return;
    }
#if defined(PIXEL_ROWS_AVX512)
    if (PixelRowsHaveAvx512()) {
        PixelRowCopyKey255Avx512(dst, src, n);
        return;
    }
#endif
#if defined(PIXEL_ROWS_AVX2)
    if (PixelRowsHaveAvx2()) {
        PixelRowCopyKey255Avx2(dst, src, n);
        return;
    }
#endif
#if defined(PIXEL_ROWS_SSE2)
    PixelRowCopyKey255Sse2(dst, src, n);
#else
    PixelRowCopyKey255Words(dst, src, n);
#endif
}
