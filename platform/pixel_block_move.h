// The opaque copy of pixel bytes, whole screens included, in pieces that every x86-64 glibc copies
// with its vector loop.
#pragma once
#include <cstddef>
#include <cstdint>

// Bytes moved by one library call at most. glibc copies a block of 2048 bytes or more (2112 on
// processors with fast short moves, which is most of today's) with `rep movsb`, which some
// processors run many times slower than the vector loop it uses below.
enum : size_t { PIXEL_MOVE_PIECE = 1024 };

// Copies `n` bytes from `src` to `dst` as memmove does, overlap included, in pieces of at most
// PIXEL_MOVE_PIECE bytes.
void PixelBlockMove(uint8_t* dst, const uint8_t* src, size_t n);
