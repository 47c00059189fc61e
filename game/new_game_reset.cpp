// The new-game reset: one table of the modules' own resets, run in order.
#include "game/new_game_reset.h"

#include "board/board_map.h"
#include "game/autosave_ring.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_work.h"

namespace {
// In this order: the settings first, since the turn reset's panels may read the economy.
void (*const kResets[])() = {
    ResetGameSettings,      // date, economy, g_Bonus, g_AutoSaveIndex, day count
    ResetTurnWork,          // the turn states, the roll, the walk and the mini-games played
    ResetTargetChooser,     // the chooser of target players
    BOARDMAP::ResetChooser, // the chooser of squares
    DeleteAutoSaveRing,     // an earlier game's autosaves never come back by an event
};
} // namespace

void ResetForNewGame() {
    for (void (*reset)() : kResets)
        reset();
}
