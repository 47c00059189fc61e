// The whole sample data set: every pack and file the program opens at start-up, built in memory,
// checked, and written into a data folder only when the check passes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/unifont_hex.h"

// A pack before it is laid out: leaf members, or nested packs (then `members` is unused).
struct SAMPLEPACK {
    std::string name; // file name; empty for a nested pack
    bool compressed = false;
    std::vector<std::vector<uint8_t>> members;
    std::vector<SAMPLEPACK> nested;
};

// A file of the set: a name under the data folder ("music/track02.wav") and its bytes.
struct SAMPLEFILE {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct SAMPLESET {
    std::vector<SAMPLEPACK> packs;
    std::vector<SAMPLEFILE> files; // everything that is not a pack
};

// The set, its texts drawn with `font`; CD tracks `trackMs` long.
SAMPLESET BuildSampleSet(const UNIFONT& font, uint32_t trackMs);
// The pack of that name, or null.
SAMPLEPACK* FindSamplePack(SAMPLESET* set, const std::string& name);
// The bytes of every pack and file.
std::vector<SAMPLEFILE> LayOutSampleSet(const SAMPLESET& set);
// Checks the files and writes them under `folder` (made when missing); false, with every fault
// or the write error in `error`, and nothing written when the check fails.
bool WriteSampleSet(const std::string& folder, const std::vector<SAMPLEFILE>& files,
                    std::string* error);
