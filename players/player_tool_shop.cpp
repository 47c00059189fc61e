// A human player's visit to a tool shop, passing it on the walk or landing beside it: the shop's
// music and greeting, the shop panel run a frame at a time, then the board's music and the
// player's reaction to what it bought. A seat handed to the computer during its turn still runs
// the person's turn table, so its visit is the computer's own.
#include "board/board_map.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "players/turn_work.h"
#include "players/visit_music.h"
#include "rules/tool_shop_panel.h"

namespace {

void DropShopPanel() {
    if (!g_TurnWork.shopPanel) return;
    g_TurnWork.shopPanel->Close();
    delete g_TurnWork.shopPanel;
    g_TurnWork.shopPanel = nullptr;
}
} // namespace

uint32_t PLAYER::ToolShop(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        DropShopPanel();
        // No panel for a seat that nobody answers for: it would wait for a button for ever.
        g_TurnWork.shopByComputer = m_ControlType == CONTROL_COMPUTER;
        if (g_TurnWork.shopByComputer) return ComputerToolShop(machine);
        // Argument word 0 stays as the walk wrote it: the walk goes on after the visit.
        const SHOPRECORD* shop =
            g_Map ? g_Map->FindShop(SmGetArgWord(machine, 0), SmGetArgWord(machine, 1)) : nullptr;
        if (!shop) return 1; // no shop, no music: the update returns at once
        PlayVisitMusic(MUSIC_TOOL_SHOP);
        PlayVoice(GetCharacterId(), 0, SHOP_GREETING_SAMPLE);
        g_TurnWork.shopPanel = new TOOLSHOPPANEL(shop);
        g_TurnWork.shopPanel->Open(this, m_Controller);
        return 1;
    }
    case SM_PHASE_UPDATE: {
        if (g_TurnWork.shopByComputer) return ComputerToolShop(machine);
        machine->request = 0;
        TOOLSHOPPANEL* panel = g_TurnWork.shopPanel;
        if (!panel) {
            machine->request = TURN_REQ_RETURN;
            return 1;
        }
        if (!panel->Run()) return 1;
        PlayBoardMusic();
        Speak(panel->HasBought() ? SHOP_BOUGHT_REACTION : SHOP_NOTHING_REACTION, 0);
        machine->request = TURN_REQ_RETURN;
        return 1;
    }
    case SM_PHASE_EXIT:
        DropShopPanel();
        if (g_TurnWork.shopByComputer) ComputerToolShop(machine);
        g_TurnWork.shopByComputer = 0;
        return 1;
    default: return 1;
    }
}
