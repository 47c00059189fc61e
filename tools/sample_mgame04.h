// The sample packs of the race under the flyer: "MGame04.SPR" (the mashing race's course tiles,
// signposts on the left and mirrored on the right, the runners' faces, a black spiked ball, a
// gold coin, an airship, and the runners' images) and "MGame04.DAT" (each seat's runner
// standing, stunned with circling stars, guarding with its arms crossed over its head, and
// running with a footstep at every stride); and the checker of both packs.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG04_SPR_LEFT_MARKERS = 5,
    MG04_SPR_BAD = 23,
    MG04_SPR_GOOD = 24,
    MG04_SPR_FLYER = 25,
    MG04_SPR_RIGHT_MARKERS = 26,
    MG04_SPR_FIRST_IMAGE = 37, // the runners' images from here on
    MG04_DAT_COUNT = 16,
    MG04_STUN_FRAMES = 20,
};

struct MGAME04PACKS {
    std::vector<std::vector<uint8_t>> spr, dat;
};
// The members of both packs.
MGAME04PACKS BuildSampleMGame04Packs();
// Both packs as the sample set holds them.
void AddSampleMGame04Packs(std::vector<SAMPLEPACK>* packs);
// One line per fault of "MGame04.SPR" and "MGame04.DAT"; empty when they are sound.
std::vector<std::string> CheckSampleMGame04Files(const std::vector<SAMPLEFILE>& files);
