// The catching game's sample packs: "MGame00.BG" (the sky over four lanes and the ground),
// "MGame00.SPR" (the image bank) and "MGame00.DAT" (each seat's catcher walking, standing,
// turning, catching and hit both ways, the coin and the bomb falling and landed); their checker
// rules; and the same packs with one damage each for the tests.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

#define MG00_SAMPLE_BG "MGame00.BG"
#define MG00_SAMPLE_SPR "MGame00.SPR"
#define MG00_SAMPLE_DAT "MGame00.DAT"

struct MGAME00PACKS {
    std::vector<std::vector<uint8_t>> bg, spr, dat;
};
MGAME00PACKS BuildSampleMGame00Packs();
void AddSampleMGame00Packs(std::vector<SAMPLEPACK>* packs);

// The checker: the three packs present and within the pools the game reads them through, the
// backdrop a 640 x 480 PCX, 48 animations drawing run-length images of the bank, and the
// turns, catches, hits and landings ending by themselves within 40 frames, without a data
// marker. One line per fault.
std::vector<std::string> CheckSampleMGame00Files(const std::vector<SAMPLEFILE>& files);

enum MGAME00DAMAGE {
    MG00_DAMAGE_NONE,
    MG00_DAMAGE_NO_BG,       // "MGame00.BG" missing
    MG00_DAMAGE_NO_SPR,      // "MGame00.SPR" missing
    MG00_DAMAGE_NO_DAT,      // "MGame00.DAT" missing
    MG00_DAMAGE_BG_NOT_PACK, // "MGame00.BG" a few bytes that are no pack
    MG00_DAMAGE_BIG_ENTRY,   // "MGame00.BG" entry 1 too large for the pool
    MG00_DAMAGE_LONG_HIT,    // seat 0's hit facing left 500 frames long
    MG00_DAMAGE_TURN_MARKER, // seat 1's turn facing right with a data marker
};

// The set's three packs damaged in place (a missing pack leaves the set; a file that is no
// pack goes into its files).
void DamageSampleMGame00(SAMPLESET* set, MGAME00DAMAGE damage);
// A data folder `folder` (made beforehand) of links to the sound data folder `sound`, with the
// game's three packs written there damaged in place of theirs. False, with the reason, when a
// file cannot be linked, written or removed.
bool MakeDamagedMGame00Data(const std::string& sound, const std::string& folder,
                            MGAME00DAMAGE damage, std::string* error);
