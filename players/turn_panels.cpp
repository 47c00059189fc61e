// The three panel states of a turn: the system menu, the players' status page and the overview
// map, each opened over the board for the player and run until it leaves, then back to the menu.
#include "board/overview_panel.h"
#include "engine/popup_panel.h"
#include "engine/status_panel.h"
#include "players/player.h"
#include "players/player_status.h"
#include "players/system_menu_link.h"
#include "players/turn_states.h"
#include "players/turn_work.h"

namespace {
template <typename PANEL>
uint32_t RunPanel(STATEMACHINE* machine, PANEL*& panel, PANEL* (*make)(), PLAYER* player) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        panel = make();
        if (panel) panel->Open(player, player->GetController());
        return 1;
    case SM_PHASE_UPDATE:
        // Without its panel the state has nothing to wait for.
        if (!panel || panel->Run()) machine->request = TURN_REQ_RETURN;
        return 1;
    case SM_PHASE_EXIT:
        if (panel) {
            panel->Close();
            delete panel;
            panel = nullptr;
        }
        return 1;
    default: return 1;
    }
}

POPUPPANEL* MakeSystemPanel() {
    return g_MakeSystemPanel ? g_MakeSystemPanel() : nullptr;
}

POPUPPANEL* MakeOverviewPanel() {
    return new OVERVIEWPANEL();
}

STATUSPANEL* MakeStatusPanel() {
    return new STATUSPANEL(&g_PlayerStatus);
}
} // namespace

uint32_t PLAYER::SystemMenu(STATEMACHINE* machine) {
    return RunPanel(machine, g_TurnWork.systemPanel, MakeSystemPanel, this);
}

uint32_t PLAYER::Status(STATEMACHINE* machine) {
    return RunPanel(machine, g_TurnWork.statusPanel, MakeStatusPanel, this);
}

uint32_t PLAYER::Overview(STATEMACHINE* machine) {
    return RunPanel(machine, g_TurnWork.overviewPanel, MakeOverviewPanel, this);
}
