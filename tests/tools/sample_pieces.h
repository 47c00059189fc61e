// Small entries that the sample checkers' tests plant in a pack: a PCX of one colour, and an
// animation of still frames over its first image.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"

inline std::vector<uint8_t> Pcx(int w, int h, uint8_t colour) {
    return BuildPcx(NewImage(w, h, colour), SamplePalette());
}

inline std::vector<uint8_t> Frames(uint32_t frames) {
    ANIMWRITEENTRY entry;
    entry.frameCount = frames;
    entry.imageIds = {0};
    for (uint32_t f = 0; f < frames; ++f)
        entry.records.push_back(AnimPart((uint16_t)f, 0, 0, 0));
    return AnimWriteEntry(entry);
}
