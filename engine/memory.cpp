// The allocator pair: the C library's heap.
#include "engine/memory.h"

#include <cstdlib>

void* MemAlloc(size_t size) {
    return malloc(size);
}

void MemFree(void* block) {
    free(block);
}
