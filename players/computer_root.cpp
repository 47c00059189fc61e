// The computer player's turn root, which decides the whole turn in its first update, and its
// two tool states: the stock is taken down, and the handed-over tool runs until the turn ends 30
// frames after its sequence.
#include "engine/state_machine.h"
#include "players/computer_decision.h"
#include "players/decision_world.h"
#include "players/player.h"
#include "players/turn_states.h"
#include "players/turn_work.h"
#include "rules/tool_obj.h"

uint32_t PLAYER::ComputerRoot(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: EnterRoot(0); return 1;
    case SM_PHASE_EXIT: ClearFlags(PF_IDLE_FIDGET); return 1;
    case SM_PHASE_UPDATE: {
        machine->request = 0;
        // A turn that ended in the entry makes no decision.
        if (m_TurnOver) return 1;
        GAMEDECISIONWORLD world(this);
        TOOLOBJ* tool = DecideTurn(this, world);
        if (!tool) {
            TurnChangeTo(machine, TURN_ROLL);
            return 1;
        }
        SmSetArgPointer(machine, 0, tool);
        TurnChangeTo(machine, TURN_USE_TOOL);
        return 1;
    }
    default: return 1;
    }
}

uint32_t PLAYER::ComputerUseTool(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    int32_t id = g_ComputerToolChoice;
    if (id >= 0 && id < (int32_t)CARRIED_TOOL_KINDS && m_ToolCounts[id]) --m_ToolCounts[id];
    TurnChangeTo(machine, TURN_TOOL_DONE);
    return 1;
}

// The tool's run is the human one's once the tool is in place: the same count after the
// sequence and the same tidying up at the exit.
uint32_t PLAYER::ComputerToolDone(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        ClearFlags(PF_AUTO_IDLE);
        TOOLOBJ* tool = (TOOLOBJ*)SmGetArgPointer(machine, 0);
        g_ComputerToolInUse = tool;
        if (g_ComputerToolObject == tool) g_ComputerToolObject = nullptr;
        g_TurnWork.tool = tool;
        g_TurnWork.endCountdown = TURN_END_FRAMES;
        g_TurnWork.finished = 0;
        if (!tool) {
            g_TurnWork.finished = 1;
            return 1;
        }
        tool->Start(TOOL_MODE_USE);
        return 1;
    }
    case SM_PHASE_UPDATE: machine->request = 0; return ToolDone(machine);
    case SM_PHASE_EXIT: g_ComputerToolInUse = nullptr; return ToolDone(machine);
    default: return 1;
    }
}
