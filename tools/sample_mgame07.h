// The sample packs of mini-game 7, the high bounce: "MGame07.SPR" (the jumpers' and
// springboards' images, the play field with its four shafts, the lane segments of ground, sky,
// clouds and stars, the gold ring of a mark and the fourteen height labels) and "MGame07.DAT"
// (each seat's jumper rising, turning, falling, grabbing, landing and standing on its board),
// with the checker's rules for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG07_SPR_FIELD = 48,
    MG07_SPR_SEGMENT = 49, // 49..52
    MG07_SPR_MARK = 53,
    MG07_SPR_LABEL = 94, // 94..107
    MG07_SPR_COUNT = 108,
    MG07_SPR_IMAGES_BELOW = 48, // the animations' run-length images lie at 0..47
    MG07_DAT_COUNT = 24,        // base + seat, bases 0, 4, .. 20
    MG07_DAT_ACTION = 12,
    MG07_DAT_LANDING = 16,
    MG07_DAT_STANDING = 20,
    MG07_SAMPLE_SEGMENT_WIDTH = 120,
    MG07_SAMPLE_SEGMENT_HEIGHT = 336,
    MG07_SAMPLE_LANDING_FRAMES = 16,
    MG07_SAMPLE_FLIGHT_FRAME = 1,  // the landing's frame that stands while the body flies
    MG07_SAMPLE_ACTION_LEAST = 11, // arms out at frames 6..10
    MG07_SAMPLE_BOING_EFFECT = 100,
};

struct MGAME07PACKS {
    std::vector<std::vector<uint8_t>> spr, dat;
};
MGAME07PACKS BuildSampleMGame07Packs();
// Both packs as the sample set holds them (compressed, with the header).
void AddSampleMGame07Packs(std::vector<SAMPLEPACK>* packs);
// The packs' rules: both there within their pools, PCX pictures at the ids the game loads and
// run-length images for the animations, no colour of the cycling band; a 640 x 336 field; the
// four segments 336 high and of one size; every label and the mark within a segment; landings
// of 16 frames and actions of 11 or more; no jumper in the landing's frames that stand while
// the body flies. One line per fault.
std::vector<std::string> CheckSampleMGame07Files(const std::vector<SAMPLEFILE>& files);
