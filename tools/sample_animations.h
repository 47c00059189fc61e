// The sample animation packs ("anime.dat", "interface.dat", "Tools.dat", "Building.dat",
// "Events.dat") and "sprite1.dat", the image bank their frames are drawn from.
#pragma once
#include <cstdint>
#include <vector>

enum : int {
    SAMPLE_ANIME_COUNT = 646,
    SAMPLE_INTERFACE_COUNT = 67,
    SAMPLE_TOOLS_COUNT = 285,
    SAMPLE_BUILDING_COUNT = 18,
    SAMPLE_EVENTS_COUNT = 19,
};

struct SAMPLEANIMATIONS {
    std::vector<std::vector<uint8_t>> sprite1;
    std::vector<std::vector<uint8_t>> anime, interface, tools, building, events;
};

SAMPLEANIMATIONS BuildSampleAnimations();
