// Pack files: reading the count, the optional header and the offset table, checked against the
// size of the file or member that holds them, and reading members through streams.
#include "engine/pack_file.h"

#include <cstring>

#include "engine/memory.h"
#include "platform/files.h"
#include "platform/little_endian.h"

namespace {
// Reads n bytes at `pos` from the start of the pack being parsed; false when short.
using READAT = bool (*)(void* context, uint32_t pos, void* buffer, uint32_t n);

char* CopyName(const char* name) {
    size_t n = strlen(name) + 1;
    char* copy = (char*)MemAlloc(n);
    if (copy) memcpy(copy, name, n);
    return copy;
}

// Reads the entry count: the word at 0, or the header's count when that word is 0. Sets the
// offset where the table starts. False, with a diagnostic, for a negative or truncated count.
bool ReadCount(READAT read, void* context, uint32_t size, const char* name, uint32_t* count,
               uint32_t* tableAt) {
    uint8_t word[2];
    if (size < 2 || !read(context, 0, word, 2)) {
        printf("pack %s: truncated before its entry count\n", name);
        return false;
    }
    int n = (int16_t)GetLE16(word);
    *tableAt = 2;
    if (n == 0) {
        uint8_t header[PACK_HEADER_SIZE];
        if (size < 2 + PACK_HEADER_SIZE || !read(context, 2, header, PACK_HEADER_SIZE)) {
            printf("pack %s: truncated inside its header\n", name);
            return false;
        }
        n = (int16_t)GetLE16(header + PACK_HEADER_COUNT_AT);
        *tableAt = 2 + PACK_HEADER_SIZE;
    }
    if (n < 0) {
        printf("pack %s: negative entry count %d\n", name, n);
        return false;
    }
    *count = (uint32_t)n;
    return true;
}

// Turns the N + 1 offsets into entries made absolute by `base`; every offset must lie within
// the pack's `size` bytes and none may go backwards.
bool MakeEntries(const uint8_t* offsets, uint32_t count, uint32_t size, uint32_t base,
                 const char* name, PACKENTRY* table) {
    uint32_t current = GetLE32(offsets);
    if (current > size) {
        printf("pack %s: entry 0 starts past the end\n", name);
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t next = GetLE32(offsets + 4 * (i + 1));
        if (next < current || next > size) {
            printf("pack %s: entry %u ends %s\n", name, i,
                   next < current ? "before it starts" : "past the end");
            return false;
        }
        table[i].offset = base + current;
        table[i].size = next - current;
        current = next;
    }
    return true;
}

// Parses a pack of `size` bytes into a new PACKFILE with base `base`; null on any fault.
PACKFILE* ParsePack(READAT read, void* context, uint32_t size, uint32_t base, const char* name) {
    uint32_t count = 0, tableAt = 0;
    if (!ReadCount(read, context, size, name, &count, &tableAt)) return nullptr;
    uint32_t tableBytes = 4 * (count + 1);
    if (tableBytes > size - tableAt) {
        printf("pack %s: %u entries do not fit in %u bytes\n", name, count, size);
        return nullptr;
    }
    PACKFILE* pack = (PACKFILE*)MemAlloc(sizeof(PACKFILE));
    uint8_t* offsets = (uint8_t*)MemAlloc(tableBytes);
    PACKENTRY* table = (PACKENTRY*)MemAlloc(sizeof(PACKENTRY) * (count ? count : 1));
    char* copy = CopyName(name);
    bool ok = pack && offsets && table && copy;
    if (ok && !read(context, tableAt, offsets, tableBytes)) {
        printf("pack %s: offset table cannot be read\n", name);
        ok = false;
    }
    ok = ok && MakeEntries(offsets, count, size, base, name, table);
    MemFree(offsets);
    if (!ok) {
        MemFree(pack);
        MemFree(table);
        MemFree(copy);
        return nullptr;
    }
    *pack = PACKFILE{copy, count, table, 0, nullptr, base};
    return pack;
}

bool ReadFileAt(void* context, uint32_t pos, void* buffer, uint32_t n) {
    FILE* f = (FILE*)context;
    return fseek(f, (long)pos, SEEK_SET) == 0 && fread(buffer, 1, n, f) == n;
}

bool ReadStreamAt(void* context, uint32_t pos, void* buffer, uint32_t n) {
    PACKSTREAM* s = (PACKSTREAM*)context;
    PackStreamSeek(s, (int32_t)pos, 0);
    return PackStreamRead(s, buffer, n) == n;
}

// The file's size, or false when it cannot be found or does not fit 32 bits.
bool FileSize(FILE* f, uint32_t* size) {
    if (fseek(f, 0, SEEK_END) != 0) return false;
    long end = ftell(f);
    if (end < 0 || (unsigned long)end > 0xFFFFFFFFul) return false;
    *size = (uint32_t)end;
    return true;
}
} // namespace

PACKFILE* PackOpen(const char* name) {
    if (!name) return nullptr;
    FILE* f = PlatOpenDataRead(name);
    if (!f) {
        printf("pack %s: file not found\n", name);
        return nullptr;
    }
    uint32_t size = 0;
    PACKFILE* pack = nullptr;
    if (FileSize(f, &size))
        pack = ParsePack(ReadFileAt, f, size, 0, name);
    else
        printf("pack %s: size cannot be read\n", name);
    fclose(f);
    return pack;
}

PACKFILE* PackOpenMember(PACKFILE* pack, int index) {
    PACKSTREAM* s = PackStreamOpen(index, pack);
    if (!s) return nullptr;
    PACKFILE* member = ParsePack(ReadStreamAt, s, s->entry.size, s->entry.offset, pack->name);
    PackStreamClose(s);
    return member;
}

int PackIsCompressed(PACKFILE* pack) {
    if (!pack) return 0;
    FILE* f = PlatOpenDataRead(pack->name);
    if (!f) return 0;
    uint8_t bytes[2 + PACK_HEADER_SIZE];
    bool read = ReadFileAt(f, pack->base, bytes, sizeof bytes);
    fclose(f);
    return read && (int16_t)GetLE16(bytes) == 0 && bytes[2 + PACK_HEADER_FLAG_AT] != 0;
}

void PackClose(PACKFILE* pack) {
    if (!pack) return;
    if (pack->handle) fclose(pack->handle);
    MemFree(pack->name);
    MemFree(pack->table);
    MemFree(pack);
}

PACKSTREAM* PackStreamOpen(int index, PACKFILE* pack) {
    if (!pack || index < 0 || (uint32_t)index >= pack->count) return nullptr;
    if (!pack->handle) {
        pack->handle = PlatOpenDataRead(pack->name);
        if (!pack->handle) return nullptr;
    }
    PACKSTREAM* s = (PACKSTREAM*)MemAlloc(sizeof(PACKSTREAM));
    if (!s) {
        if (pack->openStreams == 0) {
            fclose(pack->handle);
            pack->handle = nullptr;
        }
        return nullptr;
    }
    *s = PACKSTREAM{0, pack, pack->table[index]};
    ++pack->openStreams;
    return s;
}

int PackStreamSeek(PACKSTREAM* stream, int32_t offset, int origin) {
    if (!stream) return 0;
    uint32_t from = origin == 1 ? stream->position : origin == 2 ? stream->entry.size : 0;
    stream->position = from + (uint32_t)offset;
    return 1;
}

uint32_t PackStreamRead(PACKSTREAM* stream, void* buffer, uint32_t n) {
    if (!stream || stream->position >= stream->entry.size) return 0;
    uint32_t left = stream->entry.size - stream->position;
    if (n > left) n = left;
    FILE* f = stream->pack->handle;
    if (n == 0 || fseek(f, (long)stream->entry.offset + stream->position, SEEK_SET) != 0) return 0;
    uint32_t got = (uint32_t)fread(buffer, 1, n, f);
    stream->position += got;
    return got;
}

uint32_t PackStreamSize(PACKSTREAM* stream) {
    return stream ? stream->entry.size : 0;
}

void PackStreamClose(PACKSTREAM* stream) {
    if (!stream) return;
    PACKFILE* pack = stream->pack;
    if (--pack->openStreams == 0 && pack->handle) {
        fclose(pack->handle);
        pack->handle = nullptr;
    }
    MemFree(stream);
}
