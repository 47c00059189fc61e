// The mini-game frame's packs with one damage each, for the tests of how the game meets them: a
// pack missing, the bottom panel not a PCX, a portrait gone, the start animation gone.
#pragma once
#include <string>

#include "tools/sample_set.h"

enum MINIGAMEDAMAGE {
    MG_DAMAGE_NONE,
    MG_DAMAGE_NO_SPR,        // "MiniGame.Spr" missing
    MG_DAMAGE_NO_DAT,        // "MiniGame.Dat" missing
    MG_DAMAGE_PANEL_NOT_PCX, // picture 64 an image-bank entry
    MG_DAMAGE_PORTRAIT_GONE, // picture 155 (character 2's portrait) an empty entry
    MG_DAMAGE_START_GONE,    // animation 0 an empty entry
};

// The set's mini-game packs damaged in place (a missing pack leaves the set).
void DamageMiniGamePacks(SAMPLESET* set, MINIGAMEDAMAGE damage);
// Writes the two packs of the sample set, damaged, into `folder` (a written sample set) in place
// of the files there (a link is replaced, never written through); a missing pack's file is
// removed. False, with the reason, when a file cannot be written or removed.
bool WriteDamagedMiniGamePacks(const std::string& folder, MINIGAMEDAMAGE damage,
                               std::string* error);
// A data folder `folder` (made beforehand) of links to every file of the sound data folder
// `sound` (the build's), the two mini-game packs then written there damaged in place of theirs.
bool MakeDamagedMiniGameData(const std::string& sound, const std::string& folder,
                             MINIGAMEDAMAGE damage, std::string* error);
