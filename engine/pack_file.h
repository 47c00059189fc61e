// Pack files: an opened pack's entry table (PACKFILE), nested packs and read positions inside
// one member (PACKSTREAM).
#pragma once
#include <cstdint>
#include <cstdio>

enum : uint32_t {
    PACK_HEADER_SIZE = 100,    // the optional header after a count word of 0
    PACK_HEADER_COUNT_AT = 64, // i16 entry count inside the header
    PACK_HEADER_FLAG_AT = 68,  // compressed flag inside the header
    PACK_MAX_ENTRIES = 32767,  // the count is a signed 16-bit number
};

// One member: its size and its offset from the start of the file (not of a nested pack).
struct PACKENTRY {
    uint32_t size;
    uint32_t offset;
};

struct PACKFILE {
    char* name;           // copy of the file name; a nested pack keeps the outer file's name
    uint32_t count;       // entry count
    PACKENTRY* table;     // count entries
    uint32_t openStreams; // PACKSTREAMs open on this pack
    FILE* handle;         // open while at least one stream is open, else null
    uint32_t base;        // file offset of the pack: 0, or the member's offset for a nested pack
};

struct PACKSTREAM {
    uint32_t position; // from the start of the member; not clamped
    PACKFILE* pack;
    PACKENTRY entry;
};

// Opens a pack file of the data directory and reads its table; null when the file is missing
// or its count, header or offset table is not sound (a diagnostic line says why).
PACKFILE* PackOpen(const char* name);
// Opens member `index` of `pack` as a pack of its own, in place; independent of `pack`.
PACKFILE* PackOpenMember(PACKFILE* pack, int index);
// 1 when the pack has the header and its compressed flag is set, else 0.
int PackIsCompressed(PACKFILE* pack);
// Closes the file if open and frees everything; null is ignored.
void PackClose(PACKFILE* pack);

// A stream at position 0 over member `index`; null for a null pack, a bad index, or a file that
// cannot be opened. The first stream of a pack opens its file.
PACKSTREAM* PackStreamOpen(int index, PACKFILE* pack);
// origin 0: position = offset; 1: position + offset; 2: member size + offset. 1, or 0 for null.
int PackStreamSeek(PACKSTREAM* stream, int32_t offset, int origin);
// Reads up to n bytes, never past the member's end; returns the count read.
uint32_t PackStreamRead(PACKSTREAM* stream, void* buffer, uint32_t n);
uint32_t PackStreamSize(PACKSTREAM* stream);
// Frees the stream; the pack's last stream closes its file.
void PackStreamClose(PACKSTREAM* stream);
