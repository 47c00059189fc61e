// The board's display around a board mini-game: hidden before it, every piece back after it,
// the current player's debt warning included.
#include <gtest/gtest.h>

#include "engine/hud_globals.h"
#include "players/player.h"
#include "tests/players/speech_fixture.h"

namespace {
using MiniGameHudTest = SpeechTest;

// An object on no layer counts as hidden, just like one whose layer has lost its visible flag; the
// slot check also keeps a negative slot from reaching GetLayerFlags.
bool HudVisible(const void* object) {
    int slot = g_Screen->FindLayer(object);
    return slot >= 0 && (g_Screen->GetLayerFlags(slot) & LAYER_VISIBLE);
}

TEST_F(MiniGameHudTest, TheHudHidesForTheMiniGameAndComesBackAfterIt) {
    PICTURE* top = CreatePicture(640, 40, 1);
    PICTURE* bottom = CreatePicture(640, 40, 2);
    g_Screen->SetLayer(-1, top, 0);
    g_Screen->SetLayer(-1, bottom, 0);
    g_HudPanelTop = top;
    g_HudPanelBottom = bottom;
    PLAYER* player = CreatePlayer(2, CONTROL_HUMAN, 0);
    g_CurrentPlayer = player;
    player->RefreshStatus(); // the portrait on layer 10
    // The debt must be set before UpdateCash, which brings up the warning from a cash of -10;
    // without it the fourth piece would be null.
    MONEYREC debt = {-10, 0, 0, 0};
    player->SetMoney(&debt);
    player->UpdateCash();
    ASSERT_NE(player->GetDebtWarning(), nullptr);
    const void* pieces[] = {top, bottom, player->GetPortrait(), player->GetDebtWarning()};
    // Hiding comes first, so the second pass starts from hidden pieces and proves that the
    // callback brings them back.
    for (uint32_t show : {0u, 1u}) {
        EXPECT_EQ(MiniGameHudCallback(show, player), 1u);
        for (const void* piece : pieces)
            EXPECT_EQ(HudVisible(piece), show == 1) << show << " " << (piece == pieces[3]);
    }
    // The globals let go of the panels and the player before these are freed, so none is left
    // dangling.
    g_HudPanelTop = g_HudPanelBottom = nullptr;
    g_CurrentPlayer = nullptr;
    delete player;
    FreePicture(top);
    FreePicture(bottom);
}
} // namespace
