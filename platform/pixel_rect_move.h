// Rectangles of pixel rows moved within one buffer or between two, opaque or keyed, shared by the
// platform's surface blit and the game's software blitter.
#pragma once
#include <cstddef>
#include <cstdint>

// Moves `h` rows of `w` bytes from `src` (a row every `srcPitch` bytes) to `dst` (a row every
// `dstPitch` bytes). When `keyed`, 8-bit pixels inside key low..high are left out. Rectangles that
// share bytes lie in one buffer with one pitch, as a surface or picture blitted onto itself has:
// their rows are read before they are covered, in either direction (the rows go from the bottom
// when the destination lies below the source, and a keyed row is held whole first). Rectangles
// that share bytes at two pitches are not moved (no order of rows reads each one first), and the
// answer is false; otherwise true.
bool PixelRectMove(uint8_t* dst, ptrdiff_t dstPitch, const uint8_t* src, ptrdiff_t srcPitch, int w,
                   int h, bool keyed, uint8_t keyLow, uint8_t keyHigh);
