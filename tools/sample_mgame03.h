// The sample packs of mini-game 3, alternating presses: "MGAME03.BG" (the field of four ladder
// columns under a sunset, in a palette whose sunset block is the game's own), "MGAME03.SPR" (the
// images) and "MGAME03.DAT" (the seats' "1 2" pulses and their figures climbing a ladder), and
// their checker.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG03_SUNSET_FIRST = 160, // 160..167: the palette block only the field uses
    MG03_SUNSET_COUNT = 8,
    MG03_DAT_REST = 0,
    MG03_DAT_FLASH = 1,
    MG03_DAT_FIGURE = 2, // + seat
    MG03_DAT_COUNT = 6,
    MG03_FIGURE_FRAMES = 11,
};

// The field's palette: the master's with the sunset block.
std::vector<uint8_t> Mg03Palette();

// The three packs as the sample set holds them.
void AddSampleMgame03Packs(std::vector<SAMPLEPACK>* packs);
// One line per fault of the three packs (nothing when none of them is in the files): each in its
// pool, the field a PCX in the master palette but for the sunset block, which no picture of the
// mini-game frame uses, the animations drawing run-length images only, the figures 11 frames
// long, no colour of the cycling band.
std::vector<std::string> CheckSampleMgame03Files(const std::vector<SAMPLEFILE>& files);
