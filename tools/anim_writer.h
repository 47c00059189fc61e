// Writing animation entries for animation packs: image ids, frame records for image parts,
// sounds, markers and pauses, sorted by frame and ended by the end record.
#pragma once
#include <cstdint>
#include <vector>

struct ANIMWRITERECORD {
    uint16_t frame;
    uint16_t image; // image index, or 0x8000 + frame code
    int16_t x, y;
    uint16_t blend;
    int16_t scrollX, scrollY;
};

struct ANIMWRITEENTRY {
    uint32_t frameCount = 0;
    uint32_t mode = 0; // stored for readers that use it: 0 loop, 1 once, 0x8001 hold
    std::vector<uint32_t> imageIds;
    std::vector<ANIMWRITERECORD> records; // in any order; written sorted by frame, stably
};

ANIMWRITERECORD AnimPart(uint16_t frame, uint16_t image, int16_t x, int16_t y, uint16_t blend = 0);
// An image part that also carries the frame's view scroll (the walker reads the scroll from a
// frame's first record, so this one goes first in its frame).
ANIMWRITERECORD AnimScrollPart(uint16_t frame, uint16_t image, int16_t x, int16_t y,
                               int16_t scrollX, int16_t scrollY);
ANIMWRITERECORD AnimMarker(uint16_t frame, uint16_t code);
// A frame sound: effect number and pan, played when stepping forward (or backward).
ANIMWRITERECORD AnimSound(uint16_t frame, int16_t effect, int16_t pan, bool backward = false);
ANIMWRITERECORD AnimPause(uint16_t frame);

// The entry's bytes, little-endian.
std::vector<uint8_t> AnimWriteEntry(const ANIMWRITEENTRY& entry);
