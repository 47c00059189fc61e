// The turn cycle of one player: the start with the shared machine of its control type, a frame
// of it, the end with the extra turn, the stop; the part of the root's entry both roots share,
// and the day's count-down of held effects at the first turn of a game day.
#include <vector>

#include "board/board_map.h"
#include "board/map_records.h"
#include "board/map_walker.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/hud_globals.h"
#include "engine/number_caption.h"
#include "engine/screen.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    DISABLED_LINE = 76,
    CHAIN_LIMIT = 16, // more figures than a chain can hold
};

void HideMenuTip() {
    if (g_ButtonPanel) g_ButtonPanel->HideTip();
}

// The members of a list as they are now, so that a count-down may unlink and delete them.
template <typename T>
std::vector<T*> Snapshot(NODELIST& list) {
    std::vector<T*> items;
    for (NODEOBJ* e = (NODEOBJ*)list.head; e; e = (NODEOBJ*)e->link.next)
        items.push_back(static_cast<T*>(e));
    return items;
}

bool Holds(NODELIST& list, const NODEOBJ* item) {
    for (NODEOBJ* e = (NODEOBJ*)list.head; e; e = (NODEOBJ*)e->link.next)
        if (e == item) return true;
    return false;
}
} // namespace

void PLAYER::StartTurn() {
    if (!g_HumanTurnStates || !g_ComputerTurnStates) return;
    if (g_ButtonPanel) g_ButtonPanel->SetController(m_Controller);
    STATEMACHINE* machine = m_ControlType == CONTROL_HUMAN      ? g_HumanTurnStates
                            : m_ControlType == CONTROL_COMPUTER ? g_ComputerTurnStates
                                                                : nullptr;
    if (!machine) return;
    m_TurnTable = machine;
    machine->SetUserData(this);
    machine->Enter(TURN_ROOT);
}

uint32_t PLAYER::StepTurn() {
    // A board mini-game reads the controllers itself.
    if (!(m_Flags & PF_IN_MINI_GAME) && m_Controller) m_Controller->Poll();
    return m_TurnTable ? m_TurnTable->RunFrame() : 0;
}

void PLAYER::StopTurn() {
    if (m_Walker) m_Walker->SetViewFollow(0);
    if (m_TurnTable) m_TurnTable->Stop();
}

uint32_t PLAYER::PollTurnOver() {
    uint32_t over = m_TurnOver;
    m_TurnOver = 0;
    if (!over) return 0;
    if (g_Map) {
        uint32_t w = 0, h = 0;
        g_Map->GetSize(&w, &h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                SQUARESLOTS* slots = g_Map->GetSquareSlots(x, y);
                if (!slots) continue;
                for (PLAYER*& slot : slots->players)
                    if (slot == this) slot = nullptr;
            }
        SetOnBoard(1);
    }
    MAPWALKER* figure = m_Walker;
    for (uint32_t n = 0; figure && n < CHAIN_LIMIT; ++n, figure = figure->GetFollower())
        figure->ClearMarkBits(MARK_HANDLED_SQUARE);
    uint32_t word = GetPermissions();
    if ((word & PERM_EXTRA_TURN) && (word & PERM_TURN) && !(m_Flags & PF_EXTRA_TURN_RUNNING) &&
        !m_Disabled) {
        RefreshSprite();
        RefreshStatus();
        ShowEffectIcons(1);
        TriggerEffect(PERM_EXTRA_TURN);
        SetFlags(PF_EXTRA_TURN_RUNNING);
        StopTurn();
        StartTurn();
        return 0;
    }
    ClearFlags(PF_EXTRA_TURN_RUNNING);
    ShowEffectIcons(0);
    SetFlags(PF_TURN_OVER);
    ClearFlags(PF_TURN_ACTIVE);
    SetFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    if (m_Walker) {
        SetFrontmost(0);
        if (g_Map) g_Map->SortObjects();
    }
    if (m_DebtWarning && g_Screen) g_Screen->RemoveObject(m_DebtWarning);
    return 1;
}

int PLAYER::EnterRoot(int human) {
    RefreshSprite();
    RefreshStatus();
    SetFlags(PF_TURN_ACTIVE);
    // The count-down belongs to the first round of a game day.
    if (g_RoundPerDayCounter == 0)
        BeginTurn();
    else
        ShowEffectIcons(1);
    if (human) {
        UpdateCash();
        UpdatePointsDisplay();
    }
    if (m_Disabled) {
        m_TurnOver = 1;
        if (human) HideMenuTip();
        ShowMessage(DISABLED_LINE, nullptr, -1);
        return 0;
    }
    if (!(GetPermissions() & PERM_TURN)) {
        m_TurnOver = 1;
        HideMenuTip();
        // The effect that takes the turn away shows itself.
        TriggerEffect(PERM_TURN);
        return 0;
    }
    SetFrontmost(1);
    if (g_Map) g_Map->SortObjects();
    SetFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    return 1;
}

void PLAYER::BeginTurn() {
    UpdateCash();
    UpdatePointsDisplay();
    ShowEffectIcons(1);
    ClearFlags(PF_WAY_EVENT_DONE);
    if (g_Day == 1 && g_RoundPerDayCounter == 0) MonthlyGift();
    // Only a player who has finished a turn since the last count-down is counted down.
    if (!(m_Flags & PF_TURN_OVER)) return;
    SetFlags(PF_HAS_PLAYED);
    ClearFlags(PF_TURN_OVER);
    CountDownTools();
    CountDownEvents();
}

void PLAYER::CountDownTools() {
    // An end sequence may take other effects off: each is looked at only while still held.
    for (TOOLOBJ* tool : Snapshot<TOOLOBJ>(m_ToolEffects)) {
        if (!Holds(m_ToolEffects, tool) || tool->ConsumeUse()) continue;
        ShowEffectIcons(0);
        EndToolEffect(tool);
        ShowEffectIcons(1);
    }
}

void PLAYER::CountDownEvents() {
    for (EVENTOBJ* event : Snapshot<EVENTOBJ>(m_EventEffects)) {
        if (!Holds(m_EventEffects, event) || event->DayPassed()) continue;
        DropEvent(event, 0);
    }
}
