// The animation-entry writer of the data builder.
#include "tools/anim_writer.h"
#include "platform/little_endian.h"

#include <algorithm>

namespace {
// Builds animation entries in memory: the small makers return single records, which the caller
// gathers in an entry, and AnimWriteEntry sorts a copy of them and writes header, image ids and
// records. Each record takes 14 bytes, seven 16-bit fields whose order must stay as it is here.
void PutRecord(std::vector<uint8_t>& out, const ANIMWRITERECORD& r) {
    PutLE16(out, r.frame);
    PutLE16(out, r.image);
    PutLE16(out, (uint16_t)r.x);
    PutLE16(out, (uint16_t)r.y);
    PutLE16(out, r.blend);
    PutLE16(out, (uint16_t)r.scrollX);
    PutLE16(out, (uint16_t)r.scrollY);
}
} // namespace

ANIMWRITERECORD AnimPart(uint16_t frame, uint16_t image, int16_t x, int16_t y, uint16_t blend) {
    // The top bit is cleared, since it would turn the part into a frame code.
    return {frame, (uint16_t)(image & 0x7FFF), x, y, blend, 0, 0};
}

ANIMWRITERECORD AnimScrollPart(uint16_t frame, uint16_t image, int16_t x, int16_t y,
                               int16_t scrollX, int16_t scrollY) {
    ANIMWRITERECORD r = AnimPart(frame, image, x, y);
    r.scrollX = scrollX;
    r.scrollY = scrollY;
    return r;
}

ANIMWRITERECORD AnimMarker(uint16_t frame, uint16_t code) {
    // Codes share one number space: a marker with code 202 gives the same bytes as a pause.
    return {frame, (uint16_t)(0x8000 | (code & 0x7FFF)), 0, 0, 0, 0, 0};
}

ANIMWRITERECORD AnimSound(uint16_t frame, int16_t effect, int16_t pan, bool backward) {
    // A sound has no position, so x holds the effect and y the pan.
    return {frame, (uint16_t)(backward ? 0x8000 | 200 : 0x8000), effect, pan, 0, 0, 0};
}

ANIMWRITERECORD AnimPause(uint16_t frame) {
    return {frame, 0x8000 | 202, 0, 0, 0, 0, 0};
}

std::vector<uint8_t> AnimWriteEntry(const ANIMWRITEENTRY& entry) {
    std::vector<ANIMWRITERECORD> records = entry.records;
    std::stable_sort(
        records.begin(), records.end(),
        [](const ANIMWRITERECORD& a, const ANIMWRITERECORD& b) { return a.frame < b.frame; });
    std::vector<uint8_t> out;
    // Where the records start: five 32-bit fields, then the ids. Two ids give 28.
    PutLE32(out, 20 + 4 * (uint32_t)entry.imageIds.size());
    PutLE32(out, entry.frameCount);
    PutLE32(out, 0);
    PutLE32(out, entry.mode);
    PutLE32(out, (uint32_t)entry.imageIds.size());
    for (uint32_t id : entry.imageIds)
        PutLE32(out, id);
    for (const ANIMWRITERECORD& r : records)
        PutRecord(out, r);
    // Added after the sort, so it closes the list whatever the frames are.
    PutRecord(out, {0xFFFF, 0xFFFF, 0, 0, 0, 0, 0});
    return out;
}
