// The symbol duel's sample packs: "MGAME05.BG" (the play field: four lanes with their lamps,
// rivals' windows, figures' spots and trays, the rule drawn as a ring and the buttons' help),
// "MGAME05.SPR" (the animations' images) and "MGAME05.DAT" (the lamps' tick and cross, the
// trays' symbols in each seat's colour, the rivals holding a symbol up and lowering it, the
// figures throwing a symbol and stepping back); and their checker.
#pragma once
#include <string>
#include <vector>

#include "tools/sample_set.h"

enum : int {
    MG05_SAMPLE_ANIMS = 28,
    MG05_CHOICE = 4,        // + seat + 4 s: the tray's symbol s
    MG05_RIVAL_RAISED = 17, // + 2 s: the rival holding symbol s up
};

// The three packs as the sample set holds them.
void AddSampleMgame05Packs(std::vector<SAMPLEPACK>* packs);
// One line per fault of the three packs (pools, picture forms and colours, the play field's
// size, the animations' images and the waits they end, each tray's shape in the colour of the
// rival's board that shows it); empty when they are sound.
std::vector<std::string> CheckSampleMgame05Files(const std::vector<SAMPLEFILE>& files);
