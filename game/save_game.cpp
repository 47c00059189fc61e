// STAND-IN for saving a board game: the slots asked for are recorded, no file is written, until
// the saved-game files are built.
#include "game/save_game.h"

namespace {
std::vector<uint32_t> s_saved;
}

uint32_t SaveGame(uint32_t slot) {
    s_saved.push_back(slot);
    return 1;
}

const std::vector<uint32_t>& SavedSlots() {
    return s_saved;
}

void ClearSavedSlots() {
    s_saved.clear();
}
