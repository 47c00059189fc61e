// The mini-game chooser of debug play.
#include "players/select_game_dialog.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/pick_dialog.h"
#include "players/debug_dialog_names.h"
#include "players/minigame_link.h"
#include "players/minigame_square.h"

namespace {
void GameName(uint32_t index, char* out, size_t size) {
    // The index goes straight into the table, so g_MiniGameNames needs an entry for every index
    // below MINIGAME_KINDS; a name longer than the buffer is cut to fit.
    snprintf(out, size, "%s", g_MiniGameNames[index]);
}
} // namespace

// The pick is rebuilt from the globals for each message, so nothing has to outlive the call.
intptr_t SelectGameDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    // The square's random pick shows selected; Cancel keeps it.
    const DLGPICK pick = {MINIGAME_KINDS,      GameName,          g_SelectedMiniGame,
                          &g_SelectedMiniGame, &g_MiniGameSelect, 0};
    return PickDialogMessage(pick, d, message, w);
}

void AskForMiniGame() {
    // With either switch off, g_SelectedMiniGame stays as it was.
    if (g_MiniGameSelect && g_DebugMode) OpenGameDialog("SELECTGAME", nullptr, SelectGameDlgProc);
}
