// The animation-entry writer of the data builder.
#include "tools/anim_writer.h"

#include <algorithm>

namespace {
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutRecord(std::vector<uint8_t>& out, const ANIMWRITERECORD& r) {
    Put16(out, r.frame);
    Put16(out, r.image);
    Put16(out, (uint16_t)r.x);
    Put16(out, (uint16_t)r.y);
    Put16(out, r.blend);
    Put16(out, (uint16_t)r.scrollX);
    Put16(out, (uint16_t)r.scrollY);
}
} // namespace

ANIMWRITERECORD AnimPart(uint16_t frame, uint16_t image, int16_t x, int16_t y, uint16_t blend) {
    return {frame, (uint16_t)(image & 0x7FFF), x, y, blend, 0, 0};
}

ANIMWRITERECORD AnimMarker(uint16_t frame, uint16_t code) {
    return {frame, (uint16_t)(0x8000 | (code & 0x7FFF)), 0, 0, 0, 0, 0};
}

ANIMWRITERECORD AnimSound(uint16_t frame, int16_t effect, int16_t pan, bool backward) {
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
    Put32(out, 20 + 4 * (uint32_t)entry.imageIds.size());
    Put32(out, entry.frameCount);
    Put32(out, 0);
    Put32(out, entry.mode);
    Put32(out, (uint32_t)entry.imageIds.size());
    for (uint32_t id : entry.imageIds)
        Put32(out, id);
    for (const ANIMWRITERECORD& r : records)
        PutRecord(out, r);
    PutRecord(out, {0xFFFF, 0xFFFF, 0, 0, 0, 0, 0});
    return out;
}
