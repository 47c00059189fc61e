// The LZW decoder of compressed pack entries: fixed 14-bit codes packed most significant bit
// first, literals 0..255, dictionary codes from 256, 16383 ends the entry.
#pragma once
#include <cstdint>

enum : uint32_t {
    LZW_CODE_BITS = 14,
    LZW_FIRST_CODE = 256,
    LZW_END_CODE = 16383,  // ends an entry; no code is defined at or past it
    LZW_MAX_STRING = 4000, // longest string one code may stand for
    LZW_TABLE_CODES = 16384,
};

// Working tables of one decode: where each code's string first appeared in the output and its
// length. One set is shared by all caches.
struct LZWTABLES {
    uint32_t* start;  // LZW_TABLE_CODES
    uint16_t* length; // LZW_TABLE_CODES
};

LZWTABLES* LzwTablesCreate();
void LzwTablesFree(LZWTABLES* tables);

// Decodes the code stream `in` (the stored entry after its size word) into exactly `outSize`
// bytes. 1 on success; 0 when the stream ends without its end code, needs bits past `inSize`,
// holds a code not yet defined, a string longer than LZW_MAX_STRING, or yields more or fewer
// than `outSize` bytes. A decoded size of 0 needs no codes.
int LzwDecode(LZWTABLES* tables, const uint8_t* in, uint32_t inSize, uint8_t* out,
              uint32_t outSize);

// The most bytes that `inSize` bytes of codes can decode to; a larger stored size is corrupt.
uint64_t LzwMaxDecodedSize(uint32_t inSize);
