// The checker of the mini-game frame's packs: both present and within the pools the game reads
// them through, every entry in the form the game loads it in (PCX pictures at the ids it names,
// run-length images for the animations), the wipe's tiles covering the screen on their grid,
// the results pieces covering the play field, the clock's frame pieces reproducing the frame of
// the bottom panel, the score digits fitting their panel, the start and finish animations ending
// by themselves, no colour of the cycling band, the results rows holding the faces of
// "sprite2.dat" and the digits of "fonts.dat" that stand out from them, and seven portraits that
// differ.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

// One line per fault; empty when the packs are sound.
std::vector<std::string> CheckSampleMiniGameFiles(const std::vector<SAMPLEFILE>& files);
