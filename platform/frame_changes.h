// The parts of a frame that differ from the frame shown before it, as a few rectangles, so that
// a present converts and sends to the display only what changed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "platform/video.h"

constexpr PLATRECT kWholeScreen = {0, 0, PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT};

// More changed rectangles than this are sent as the one rectangle that bounds them all.
constexpr size_t kMaxFrameChanges = 16;

// Lists in `out` the rectangles (bytes across, rows down) in which `height` rows of `rowBytes`
// bytes at `now` differ from those at `before`; none when the two are the same. Each rectangle is
// a run of changed rows as wide as the union of their changed bytes; a run ends at a row that is
// the same or whose changed bytes neither overlap nor touch the run's.
void PlatFrameChanges(const uint8_t* before, size_t beforePitch, const uint8_t* now,
                      size_t nowPitch, int rowBytes, int height, std::vector<PLATRECT>* out);
