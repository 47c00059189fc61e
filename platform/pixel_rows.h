// Row copies shared by the platform's blit and the game's software blitter: the keyed copy of
// 8-bit rows, with the wide paths it chooses between and the per-pixel reference they match.
#pragma once
#include <cstdint>

// Copies n pixels, leaving out those in key low..high (usually 255..255), by the widest path
// the machine has. The two rows must not overlap.
void PixelRowCopyKeyed(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow, uint8_t keyHigh);

// Copies n pixels one by one, leaving out those in key low..high: the reference of the wide
// paths below and the path for any key other than 255 alone.
void PixelRowCopyKeyedPlain(uint8_t* dst, const uint8_t* src, int n, uint8_t keyLow,
                            uint8_t keyHigh);

// The wide paths for key 255 alone. Words: eight pixels in a 64-bit word, for any machine.
// Sse2, Avx2 and Avx512: 64 pixels a step in vector registers, each step read from the
// destination and written back whole. Each exists only where the compiler can make it; Avx2 and
// Avx512 run only where PixelRowsHaveAvx2() and PixelRowsHaveAvx512() say the processor has them,
// and clear the wide registers' upper halves before they return.
void PixelRowCopyKey255Words(uint8_t* dst, const uint8_t* src, int n);
#if defined(__SSE2__)
#define PIXEL_ROWS_SSE2 1
void PixelRowCopyKey255Sse2(uint8_t* dst, const uint8_t* src, int n);
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PIXEL_ROWS_AVX2 1
void PixelRowCopyKey255Avx2(uint8_t* dst, const uint8_t* src, int n);
#define PIXEL_ROWS_AVX512 1
void PixelRowCopyKey255Avx512(uint8_t* dst, const uint8_t* src, int n);
#endif
bool PixelRowsHaveAvx2();
bool PixelRowsHaveAvx512();
