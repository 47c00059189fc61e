// A human player's tool use: the use-tool menu, and the chosen tool's use sequence run a frame
// at a time; the turn ends 30 frames after the sequence has finished, without a roll.
#include <cstdio>

#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "players/turn_work.h"
#include "rules/tool_obj.h"
#include "rules/use_tool_panel.h"

namespace {
enum : uint32_t {
    TOOL_PALETTE = 5, // changes the board's colours while it is used
};

void DropToolPanel() {
    if (!g_TurnWork.toolPanel) return;
    g_TurnWork.toolPanel->Close();
    delete g_TurnWork.toolPanel;
    g_TurnWork.toolPanel = nullptr;
}

// The used tool goes unless someone holds it or it stands on the board; a sequence cut short
// tidies up its state first.
void DropUsedTool() {
    TOOLOBJ* tool = g_TurnWork.tool;
    g_TurnWork.tool = nullptr;
    if (!tool) return;
    if (!g_TurnWork.finished && tool->GetMachine()) tool->GetMachine()->Stop();
    if (!tool->IsHeldOrPlaced()) delete tool;
}
} // namespace

uint32_t PLAYER::UseTool(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        DropToolPanel();
        g_TurnWork.toolPanel = new USETOOLPANEL();
        g_TurnWork.toolPanel->Open(this, m_Controller);
        return 1;
    case SM_PHASE_UPDATE: {
        USETOOLPANEL* panel = g_TurnWork.toolPanel;
        if (!panel) {
            machine->request = TURN_REQ_RETURN;
            return 1;
        }
        if (!panel->Run()) return 1;
        if (!panel->IsChosen()) {
            machine->request = TURN_REQ_RETURN;
            return 1;
        }
        int32_t id = panel->GetChosenId();
        SmSetArgWord(machine, 0, (uint32_t)id);
        if ((uint32_t)id < CARRIED_TOOL_KINDS && m_ToolCounts[id]) --m_ToolCounts[id];
        TurnChangeTo(machine, TURN_TOOL_DONE);
        return 1;
    }
    case SM_PHASE_EXIT: DropToolPanel(); return 1;
    default: return 1;
    }
}

uint32_t PLAYER::ToolDone(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        ClearFlags(PF_AUTO_IDLE);
        DropUsedTool();
        g_TurnWork.endCountdown = TURN_END_FRAMES;
        g_TurnWork.finished = 0;
        int32_t id = (int32_t)SmGetArgWord(machine, 0);
        g_TurnWork.tool = CreateTool(id);
        if (!g_TurnWork.tool) {
            // Nothing to use: the turn ends as after a tool.
            fprintf(stderr, "Tool %d cannot be made; its use is skipped\n", id);
            g_TurnWork.finished = 1;
            return 1;
        }
        g_TurnWork.tool->SetUser(this);
        g_TurnWork.tool->Start(TOOL_MODE_USE);
        return 1;
    }
    case SM_PHASE_UPDATE: {
        if (g_TurnWork.finished) {
            if (g_TurnWork.endCountdown == 0)
                m_TurnOver = 1;
            else
                --g_TurnWork.endCountdown;
        }
        TOOLOBJ* tool = g_TurnWork.tool;
        // The tool steps on after it has finished, as the sequence may still tidy up.
        if (tool && tool->Step() && !g_TurnWork.finished) {
            ShowEffectIcons(1);
            g_TurnWork.finished = 1;
            if (tool->IsId(TOOL_PALETTE)) {
                if (g_Map) g_Map->ApplyPalette();
                SetFlags(PF_TOOL_USED);
            }
        }
        return 1;
    }
    case SM_PHASE_EXIT: DropUsedTool(); return 1;
    default: return 1;
    }
}
