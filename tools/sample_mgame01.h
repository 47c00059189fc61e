// The sample packs of the copy-the-leader game ("MGAME01.bg" the stage, "MGAME01.SPR" the
// image bank, "MGAME01.DAT" the figures', the leader's, the trapdoors' and the front strip's
// animations), their checker, and the damages that plant one fault each for its tests.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG01_SAMPLE_TURN_FRAMES = 9, // a turn raises or lowers one arm over nine frames
    MG01_SAMPLE_FEINT_FRAME = 4, // where the leader's arm is half raised
    MG01_SAMPLE_TRAPDOOR_FRAMES = 5,
    MG01_SAMPLE_ANIMATIONS = 59,
    MG01_SAMPLE_LEADER = 4,         // the figure number of the leader
    MG01_SAMPLE_FEINT_MARKER = 303, // the marker of the leader's feint, on its turns' feint frame
};

// The three packs as the sample set holds them.
void AddSampleMGame01Packs(std::vector<SAMPLEPACK>* packs);
// One line per fault; empty when the packs are sound.
std::vector<std::string> CheckSampleMGame01Files(const std::vector<SAMPLEFILE>& files);

enum MGAME01DAMAGE {
    MG01_DAMAGE_NONE,
    MG01_DAMAGE_OVER_POOL,       // an animation larger than the pool it is read through
    MG01_DAMAGE_NO_FEINT_MARKER, // the leader's turn 29 without its marker
    MG01_DAMAGE_SHORT_TRAPDOOR,  // trapdoor 3 of three frames
    MG01_DAMAGE_OTHER_PALETTE,   // the stage with a palette of its own
    MG01_DAMAGE_CYCLING_COLOUR,  // a figure's picture with a colour of the cycling band
    MG01_DAMAGE_PCX_IMAGE,       // an image of the bank a PCX
};
// The set's packs of the game with one damage.
void DamageMGame01Packs(std::vector<SAMPLEPACK>* packs, MGAME01DAMAGE damage);
