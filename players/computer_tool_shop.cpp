// The computer player's tool-shop visit: greeted by the shop, it buys at once what its profile
// wants at the shop's prices of the day, and says how it went.
#include "board/board_map.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/computer_decisions.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "rules/tool_shop_panel.h"

namespace {

// The record of the shop beside the player, found on entry; the board's.
const SHOPRECORD* s_Shop = nullptr;
} // namespace

uint32_t PLAYER::ComputerToolShop(STATEMACHINE* machine) {
    if (!machine) return 1;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        // Argument word 0 stays as the walk wrote it: the walk goes on after the visit.
        s_Shop =
            g_Map ? g_Map->FindShop(SmGetArgWord(machine, 0), SmGetArgWord(machine, 1)) : nullptr;
        if (s_Shop) PlayVoice(GetCharacterId(), 0, SHOP_GREETING_SAMPLE);
        return 1;
    case SM_PHASE_EXIT: s_Shop = nullptr; return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = TURN_REQ_RETURN;
    if (!s_Shop) return 1; // a shop square without its record: nothing to buy, nothing said
    float prices[CARRIED_TOOL_KINDS];
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        prices[id] = ShopBuyingPrice(s_Shop, (int32_t)id);
    uint32_t bought[CARRIED_TOOL_KINDS];
    const uint32_t count = ComputerShopPurchases(m_Parameters, m_ToolPreferences, m_ToolCounts,
                                                 prices, m_Cash, bought);
    for (uint32_t i = 0; i < count; ++i)
        HandOverShopTool(this, (int32_t)bought[i], prices[bought[i]]);
    if (count) UpdateCash();
    WaitVoiceDone();
    Speak(count ? SHOP_BOUGHT_REACTION : SHOP_NOTHING_REACTION, 0);
    WaitVoiceDone();
    return 1;
}
