// Reading and checking animation entries: nothing outside the entry is ever read, and a record
// that points at an image or a frame that does not exist fails the whole entry.
#include "engine/anim_entry.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "platform/little_endian.h"

namespace {
int Fail(ANIMENTRYINFO* info, const char* why) {
    printf("Animation entry rejected: %s\n", why);
    FreeAnimEntryInfo(info);
    return 0;
}

ANIMFRAME ReadRecord(const uint8_t* p) {
    ANIMFRAME r;
    r.frame = GetLE16(p);
    r.image = GetLE16(p + 2);
    r.x = (int16_t)GetLE16(p + 4);
    r.y = (int16_t)GetLE16(p + 6);
    r.blend = GetLE16(p + 8);
    r.scrollX = (int16_t)GetLE16(p + 10);
    r.scrollY = (int16_t)GetLE16(p + 12);
    return r;
}

// Counts the records up to and including the end record; a list that simply reaches the end of
// the entry ends there. -1 when a record is cut off by the entry's end.
int64_t CountRecords(const uint8_t* entry, uint32_t size, uint32_t offset) {
    int64_t n = 0;
    for (uint64_t at = offset; at < size; at += ANIMFRAME_BYTES) {
        if (at + ANIMFRAME_BYTES > size) return -1;
        ++n;
        if (GetLE16(entry + at + 2) == ANIM_WORD_END) break;
    }
    return n;
}
} // namespace

int ParseAnimEntry(const uint8_t* entry, uint32_t size, ANIMENTRYINFO* out) {
    memset(out, 0, sizeof *out);
    if (!entry || size < ANIMENTRY_HEADER_BYTES) return Fail(out, "shorter than its header");
    uint32_t offset = GetLE32(entry);
    out->frameCount = GetLE32(entry + 4);
    out->mode = GetLE32(entry + 12);
    out->imageCount = GetLE32(entry + 16);
    if (out->frameCount > ANIM_MAX_FRAMES) return Fail(out, "frame count too large");
    if ((uint64_t)ANIMENTRY_HEADER_BYTES + 4ull * out->imageCount > size)
        return Fail(out, "image table runs past the entry");
    if (offset > size) return Fail(out, "frame list starts past the entry");
    int64_t count = CountRecords(entry, size, offset);
    if (count < 0) return Fail(out, "frame record runs past the entry");

    if (out->imageCount) {
        out->imageIds = (uint32_t*)MemAlloc(4u * out->imageCount);
        if (!out->imageIds) return Fail(out, "no memory");
        for (uint32_t i = 0; i < out->imageCount; ++i)
            out->imageIds[i] = GetLE32(entry + ANIMENTRY_HEADER_BYTES + 4 * i);
    }
    // The list always ends with an end record in memory, so that walking a frame stops there.
    out->recordCount = (uint32_t)count;
    bool ended =
        count && GetLE16(entry + offset + (count - 1) * ANIMFRAME_BYTES + 2) == ANIM_WORD_END;
    if (!ended) ++out->recordCount;
    out->records = (ANIMFRAME*)MemAlloc(sizeof(ANIMFRAME) * out->recordCount);
    if (!out->records) return Fail(out, "no memory");
    uint32_t previous = 0;
    for (uint32_t i = 0; i < (uint32_t)count; ++i) {
        ANIMFRAME r = ReadRecord(entry + offset + i * ANIMFRAME_BYTES);
        out->records[i] = r;
        if (r.image == ANIM_WORD_END) break;
        if (r.frame >= out->frameCount) return Fail(out, "frame number not below the frame count");
        if (r.frame < previous) return Fail(out, "frame records out of order");
        if (!(r.image & ANIM_WORD_CODE) && r.image >= out->imageCount)
            return Fail(out, "image index not below the image count");
        previous = r.frame;
    }
    if (!ended) out->records[out->recordCount - 1] = {0xFFFF, ANIM_WORD_END, 0, 0, 0, 0, 0};

    if (out->frameCount) {
        out->frameIndex = (ANIMFRAME**)MemAlloc(sizeof(ANIMFRAME*) * out->frameCount);
        if (!out->frameIndex) return Fail(out, "no memory");
        ANIMFRAME* cursor = out->records;
        for (uint32_t f = 0; f < out->frameCount; ++f) {
            if (cursor->image != ANIM_WORD_END && cursor->frame == f) {
                out->frameIndex[f] = cursor;
                while (cursor->image != ANIM_WORD_END && cursor->frame == f)
                    ++cursor;
            } else {
                out->frameIndex[f] = nullptr;
            }
        }
    }
    return 1;
}

void FreeAnimEntryInfo(ANIMENTRYINFO* info) {
    MemFree(info->imageIds);
    MemFree(info->records);
    MemFree(info->frameIndex);
    memset(info, 0, sizeof *info);
}
