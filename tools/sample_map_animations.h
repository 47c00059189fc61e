// The sample element sets' cell animations (MAPANIM_ order): the frames' images, run-length with
// their hot spot so that a frame stands on its square as a building picture does (element
// member 3), and the animation entries (member 4).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/sample_map_elements.h"

struct SAMPLEMAPANIMATIONS {
    std::vector<std::vector<uint8_t>> images, entries;
};

SAMPLEMAPANIMATIONS BuildSampleMapAnimations(SAMPLEMAPSTYLE style);
