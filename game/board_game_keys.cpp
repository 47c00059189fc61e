// The board game's own keys and the hidden sequences' rewards.
#include "game/board_game_keys.h"

#include "engine/app_state.h"
#include "engine/key_sequence.h"
#include "engine/keyboard.h"
#include "game/select_player_dialog.h"
#include "players/play_limits.h"
#include "players/player.h"

namespace {
enum : uint32_t {
    KEY_F2 = 0x3C,
    KEY_F11 = 0x57,
    KEY_F12 = 0x58,
    CASH_REWARD = 1000,
};

uint32_t s_f2WasDown = 0;
} // namespace

void ApplyControlKeys(PLAYER* current) {
    if (!current) return;
    if (KeyDown(KEY_F11) && current->GetControlType() == CONTROL_HUMAN)
        current->SetControlType(CONTROL_COMPUTER);
    // Only a seat a person chose is given back to a person.
    if (KeyDown(KEY_F12) && current->GetControlType() == CONTROL_COMPUTER &&
        (current->GetFlags() & PF_HUMAN))
        current->SetControlType(CONTROL_HUMAN);
}

void GiveKeySequenceRewards(PLAYER* current) {
    if (!current) return;
    if (g_KeySeqDone & KEYSEQ_CASH) {
        g_KeySeqDone &= ~KEYSEQ_CASH;
        current->AddCash((float)CASH_REWARD); // the counter shows it at the next update
    }
    if (g_KeySeqDone & KEYSEQ_TOOLS) {
        g_KeySeqDone &= ~KEYSEQ_TOOLS;
        uint32_t* counts = current->GetToolCounts();
        for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
            AddToStock(&counts[id]);
    }
}

void PollDebugViewKey() {
    uint32_t down = KeyDown(KEY_F2);
    // A held key opens the view once: it opens on the press, not on every frame it is down.
    bool pressed = down && !s_f2WasDown;
    s_f2WasDown = down;
    if (!g_DebugMode || !pressed) return;
    RunSelectPlayerDialog();
}
