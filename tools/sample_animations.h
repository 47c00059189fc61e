// The sample animation packs ("anime.dat", "interface.dat", "Tools.dat", "Building.dat",
// "Events.dat") and "sprite1.dat", the image bank their frames are drawn from.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sprite_bank.h"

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

// Frames revealing `face` from the top, played once and held on the whole face; the hot spot
// is the top-left.
std::vector<uint8_t> UnrollingAnimation(SPRITEBANK* bank, const std::string& key,
                                        const IMAGE8& face);
