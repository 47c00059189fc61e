// The allocator pair through which every buffer and record of the game is allocated and freed.
#pragma once
#include <cstddef>

void* MemAlloc(size_t size);
// A null pointer is ignored.
void MemFree(void* block);
