// The LZW decoder. Each dictionary string is its prefix code's string plus one byte, which is
// exactly the output written from where the prefix's string appeared up to one byte past it; so
// a code is decoded by copying that earlier stretch of the output instead of unwinding a
// prefix/suffix chain through a stack. The output and the failures are the same.
#include "engine/lzw_decoder.h"

#include <cstring>

#include "engine/memory.h"

namespace {
// The 14-bit code reader: a 32-bit buffer filled a byte at a time from the top, bytes past the
// end of the input reading as 0; `bitsLeft` counts the real bits not yet taken.
struct CODEREADER {
    const uint8_t* in;
    uint32_t inSize;
    uint32_t pos;
    uint32_t buffer;
    uint32_t count;
    uint64_t bitsLeft;

    // False when the code would need bits past the end of the input.
    bool Read(uint32_t* code) {
        if (bitsLeft < LZW_CODE_BITS) return false;
        bitsLeft -= LZW_CODE_BITS;
        while (count <= 24) {
            uint32_t byte = pos < inSize ? in[pos] : 0;
            ++pos;
            buffer |= byte << (24 - count);
            count += 8;
        }
        *code = buffer >> (32 - LZW_CODE_BITS);
        buffer <<= LZW_CODE_BITS;
        count -= LZW_CODE_BITS;
        return true;
    }
};

// Copies the n-byte string found at out + from to dest. Source and destination never overlap
// except for the last byte of the string being defined (`defining`), which is its first byte
// again. Short strings are copied as 16 bytes at once when the output has room for it: both
// halves are loaded before either is stored, and the bytes past n are written over later.
inline void CopyString(uint8_t* out, uint32_t from, uint32_t n, bool defining, uint8_t* dest,
                       uint32_t room) {
    const uint8_t* src = out + from;
    uint8_t first = src[0];
    if (n <= 16 && room >= 16) {
        uint64_t a, b;
        memcpy(&a, src, 8);
        memcpy(&b, src + 8, 8);
        memcpy(dest, &a, 8);
        memcpy(dest + 8, &b, 8);
    } else {
        memcpy(dest, src, n - 1);
        if (!defining) dest[n - 1] = src[n - 1];
    }
    if (defining) dest[n - 1] = first;
}
} // namespace

LZWTABLES* LzwTablesCreate() {
    LZWTABLES* t = (LZWTABLES*)MemAlloc(sizeof(LZWTABLES));
    if (!t) return nullptr;
    t->start = (uint32_t*)MemAlloc(sizeof(uint32_t) * LZW_TABLE_CODES);
    t->length = (uint16_t*)MemAlloc(sizeof(uint16_t) * LZW_TABLE_CODES);
    if (!t->start || !t->length) {
        LzwTablesFree(t);
        return nullptr;
    }
    return t;
}

void LzwTablesFree(LZWTABLES* tables) {
    if (!tables) return;
    MemFree(tables->start);
    MemFree(tables->length);
    MemFree(tables);
}

uint64_t LzwMaxDecodedSize(uint32_t inSize) {
    // The k-th code stands for at most k bytes (each definition adds one byte to a known
    // string), and never more than LZW_MAX_STRING; one code is the end code.
    uint64_t codes = (uint64_t)inSize * 8 / LZW_CODE_BITS;
    if (codes <= 1) return 0;
    --codes;
    if (codes <= LZW_MAX_STRING) return codes * (codes + 1) / 2;
    return (uint64_t)LZW_MAX_STRING * (LZW_MAX_STRING + 1) / 2 +
           (codes - LZW_MAX_STRING) * LZW_MAX_STRING;
}

int LzwDecode(LZWTABLES* tables, const uint8_t* in, uint32_t inSize, uint8_t* out,
              uint32_t outSize) {
    if (outSize == 0) return 1;
    if (!tables || !in) return 0;
    CODEREADER reader{in, inSize, 0, 0, 0, (uint64_t)inSize * 8};
    uint32_t* start = tables->start;
    uint16_t* length = tables->length;
    uint32_t code = 0;
    if (!reader.Read(&code) || code >= LZW_FIRST_CODE) return 0;
    out[0] = (uint8_t)code;
    uint32_t written = 1;
    uint32_t prevStart = 0, prevLength = 1;
    uint32_t next = LZW_FIRST_CODE;
    for (;;) {
        if (!reader.Read(&code)) return 0;
        if (code == LZW_END_CODE) return written == outSize;
        uint32_t from, n;
        if (code < LZW_FIRST_CODE) {
            from = written; // a literal: written below
            n = 1;
        } else if (code < next) {
            from = start[code];
            n = length[code];
        } else if (code == next) {
            // The string being defined: the previous string plus its own first byte.
            from = prevStart;
            n = prevLength + 1;
        } else {
            return 0; // a code that the stream has not defined yet
        }
        if (n > LZW_MAX_STRING || n > outSize - written) return 0;
        uint8_t* dest = out + written;
        if (code < LZW_FIRST_CODE)
            *dest = (uint8_t)code;
        else
            CopyString(out, from, n, code == next, dest, outSize - written);
        if (next < LZW_END_CODE) {
            start[next] = prevStart;
            length[next] = (uint16_t)(prevLength + 1);
            ++next;
        }
        prevStart = written;
        prevLength = n;
        written += n;
    }
}
