// The turn states' working values and their reset for a new game.
#include "players/turn_work.h"

#include "engine/popup_panel.h"
#include "engine/status_panel.h"
#include "players/computer_decision.h"
#include "players/minigame_link.h"
#include "players/minigame_square.h"
#include "players/roll_walk_state.h"
#include "rules/tool_obj.h"
#include "rules/tool_shop_panel.h"
#include "rules/use_tool_panel.h"

TURNWORK g_TurnWork = {};

namespace {
template <typename T>
void DropPanel(T*& panel) {
    if (!panel) return;
    panel->Close();
    delete panel;
    panel = nullptr;
}
} // namespace

void ResetTurnWork() {
    DropPanel(g_TurnWork.toolPanel);
    DropPanel(g_TurnWork.systemPanel);
    DropPanel(g_TurnWork.statusPanel);
    DropPanel(g_TurnWork.overviewPanel);
    DropPanel(g_TurnWork.shopPanel);
    // A tool held or standing on the board belongs to its holder or the board.
    // The computer's tool in use is the turn's tool, deleted once, here.
    if (g_ComputerToolInUse == g_TurnWork.tool) g_ComputerToolInUse = nullptr;
    if (g_ComputerToolObject == g_TurnWork.tool) g_ComputerToolObject = nullptr;
    ResetComputerDecision();
    if (g_TurnWork.tool && !g_TurnWork.tool->IsHeldOrPlaced()) delete g_TurnWork.tool;
    g_TurnWork = {};
    // The roll's and the walk's own working values start clean with the turn's.
    ResetRollState();
    ResetWalkState();
    // A new game plays every board mini-game once again before any repeats. (The bonus
    // square's amount starts again with the game settings' reset.)
    delete g_BoardMiniGame;
    g_BoardMiniGame = nullptr;
    g_MiniGamesPlayed = 0;
    g_SelectedMiniGame = 0;
}
