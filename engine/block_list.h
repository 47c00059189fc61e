// Block lists: a sequence of length-prefixed byte blocks packed into one allocation, as the
// saved game is assembled. Layout: u32 total length L of what follows, then per block a u32
// length n and n bytes, without gaps. A block pointer points at a block's length word.
#pragma once
#include <cstdint>

// Each result is a new MemAlloc block that the caller frees with MemFree; 0 without memory.

// n empty blocks: total 4n, every length word 0.
uint8_t* BlockListCreate(uint32_t n);
// n block pointers into `list`; pointers past the list's total length stay null.
const uint8_t** BlockListIndex(const uint8_t* list, uint32_t n);
// Stores `block` into pointers[i], then builds a list of the n blocks pointers[0..n-1].
uint8_t* BlockListBuild(const uint8_t* block, const uint8_t** pointers, uint32_t i, uint32_t n);
// A list of n + 1 blocks: pointers[0..i-1], `block`, pointers[i..n-1].
uint8_t* BlockListInsert(const uint8_t* block, const uint8_t* const* pointers, uint32_t i,
                         uint32_t n);
// A list of the n - 1 blocks other than block i.
uint8_t* BlockListDelete(const uint8_t* const* pointers, uint32_t i, uint32_t n);
// The number of blocks that the total length holds.
uint32_t BlockListCount(const uint8_t* list);
// 1 when a list read from a file of `size` bytes is whole: its total length fits in `size`
// and its blocks fill that length exactly.
int BlockListValid(const uint8_t* list, uint32_t size);

uint32_t BlockLength(const uint8_t* block);
