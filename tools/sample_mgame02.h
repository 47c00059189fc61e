// The sample packs of the mashing race: "MGame02.SPR" (the course's five tiles with their four
// lanes, the finish line on tile 0, the signposts 1..10, the runners' faces, a bush and a crowd
// of spectators for the roadside, and the runners' images) and "MGame02.DAT" (each seat's runner
// standing and running, numbered in the seat's colour, a footstep at every stride); the pictures
// the race under the flyer shares; and the checker of both packs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"
#include "tools/sample_set.h"

enum : int {
    RACE_SPR_TILES = 0,
    RACE_SPR_MARKERS = 5,
    RACE_SPR_FACES = 16,
    RACE_TILE_WIDTH = 640,
    RACE_TILE_HEIGHT = 112,
    RACE_MARKER_WIDTH = 60,
    RACE_FACE_SIZE = 40,
    RACE_STRIDE_FRAMES = 7,
    RACE_FOOTSTEP_EFFECT = 42, // "sfx.dat": a runner's footstep
    MG02_SPR_ROADSIDE = 75,    // 75 a bush, 76 spectators
    MG02_SPR_FIRST_IMAGE = 77, // the runners' images from here on
    MG02_DAT_COUNT = 8,
};

// Course tile t (0 the finish), 640 x 112, opaque.
IMAGE8 RaceTile(int t);
// The signpost reading k, 60 x 112, keyed; `mirrored` for the right side of the course.
IMAGE8 RaceSignpost(int k, bool mirrored);
// A runner of seat s in its colour with its number: pose 0 standing, 1 and 2 the two strides;
// `arms` 1 with its arms crossed over its head, `dazed` with stars round its head.
IMAGE8 RaceRunner(int seat, int pose, int arms = 0, int dazed = -1);

class SPRITEBANK;

// Seat s's runner standing (one image) and running (two strides with a footstep at each).
void AddRaceRunnerAnimations(SPRITEBANK* bank, int seat, std::vector<uint8_t>* standing,
                             std::vector<uint8_t>* running);

// What the checkers of both races share. A race pack's members decoded; false (a fault) when the
// file is missing or is not a pack; a fault for each member past the pool or not decoding.
bool ReadRacePack(const std::vector<SAMPLEFILE>& files, const char* name, uint32_t pool,
                  std::vector<std::vector<uint8_t>>* members, std::vector<std::string>* faults);
// Member `id` as a PCX picture; false with a fault when it is none.
bool RacePcxAt(const std::vector<std::vector<uint8_t>>& spr, const char* pack, int id,
               IMAGE8* image, std::vector<std::string>* faults);
bool IsRaceRunLength(const std::vector<uint8_t>& bytes);
// Tiles 0..4 of 640 x 112.
void CheckRaceTiles(const std::vector<std::vector<uint8_t>>& spr, const char* pack,
                    std::vector<std::string>* faults);
// The eleven signposts from `firstMarker`, no more than 60 wide.
void CheckRaceSignposts(const std::vector<std::vector<uint8_t>>& spr, const char* pack,
                        int firstMarker, std::vector<std::string>* faults);
// At least `count` animations, each drawing run-length images of the picture pack only.
void CheckRaceAnimations(const std::vector<std::vector<uint8_t>>& dat, const char* datName,
                         const std::vector<std::vector<uint8_t>>& spr, const char* sprName,
                         size_t count, std::vector<std::string>* faults);

// Both packs as the sample set holds them.
void AddSampleMGame02Packs(std::vector<SAMPLEPACK>* packs);
// One line per fault of "MGame02.SPR" and "MGame02.DAT"; empty when they are sound.
std::vector<std::string> CheckSampleMGame02Files(const std::vector<SAMPLEFILE>& files);
