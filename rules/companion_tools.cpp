// The companions that stay with their holder: tool 1 and tool 23, which react twice when their
// holder is refused what they deny, and tool 14, which stands in for its holder and keeps its
// square and heading with the saved game.
#include "rules/companion_tools.h"

#include "board/map_walker.h"
#include "engine/state_machine.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/tool_kinds.h"
#include "rules/tool_record.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    MESSAGE_HELPER = 64,
    MESSAGE_GUARDIAN = 70,
    AT_SQUARE = 16, // tool 14: its companion's square over the first data words
    AT_HEADING = 64 // and its heading in place of the value
};

const FIGURESET kHelper[5] = {
    {{17, 18, 19, 20}}, {{13, 14, 15, 16}}, {{1, 2, 3, 4}}, {{5, 7, 9, 11}}, {{6, 8, 10, 12}}};
const FIGURESET kGuardian[5] = {{{130, 131, 132, 133}},
                                {{134, 135, 136, 137}},
                                {{126, 127, 128, 129}},
                                {{138, 139, 140, 141}},
                                {{142, 143, 144, 145}}};
const FIGURESET kStandIn[4] = {
    {{113, 114, 115, 116}}, {{117, 118, 119, 120}}, {{109, 110, 111, 112}}, {{121, 122, 123, 124}}};
} // namespace

TOOL1::TOOL1() : PLACEDTOOL(1) {
    SetKind(GetToolRow(1));
    SetFigureSets(kHelper[0], kHelper[1], kHelper[2]);
    m_FaceOnlyOnChange = true;
}

uint32_t TOOL1::StateCountered(STATEMACHINE* machine) {
    return StateTwoSetCounter(machine, kHelper[3], kHelper[4], MESSAGE_HELPER);
}

TOOL23::TOOL23() : PLACEDTOOL(23) {
    SetKind(GetToolRow(23));
    SetFigureSets(kGuardian[0], kGuardian[1], kGuardian[2]);
}

uint32_t TOOL23::StateCountered(STATEMACHINE* machine) {
    return StateTwoSetCounter(machine, kGuardian[3], kGuardian[4], MESSAGE_GUARDIAN);
}

TOOL14::TOOL14() : PLACEDTOOL(14) {
    SetKind(GetToolRow(14));
    SetFigureSets(kStandIn[0], kStandIn[1], kStandIn[2]);
}

uint32_t TOOL14::StateCountered(STATEMACHINE* machine) {
    if (m_FlagWord & STAND_IN_COUNTERED) return TOOLOBJ::StateCountered(machine);
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_ActionMask = STAND_IN_LATER_MASK;
        m_StatusFlags = STAND_IN_LATER_STATUS;
        m_MarkerWait.Restart();
        CompanionTakes(kStandIn[3].ids);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (!CompanionEnded()) return 0;
    CompanionTakes(m_StandingIds);
    // The later masks stay for good; the flag word carries them through a save.
    m_FlagWord |= STAND_IN_COUNTERED;
    ToolStop(machine);
    return 1;
}

uint8_t* TOOL14::Save() const {
    uint8_t* bytes = TOOLOBJ::Save();
    if (!bytes || !m_Attached) return bytes;
    int32_t square[2] = {0, 0};
    m_Attached->GetSquare(square);
    SetLE32(bytes + AT_SQUARE, (uint32_t)square[0]);
    SetLE32(bytes + AT_SQUARE + 4, (uint32_t)square[1]);
    SetLE32(bytes + AT_HEADING, m_Attached->GetFacing());
    return bytes;
}

void TOOL14::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    if (m_FlagWord & STAND_IN_COUNTERED) {
        m_ActionMask = STAND_IN_LATER_MASK;
        m_StatusFlags = STAND_IN_LATER_STATUS;
    }
    // The reader has checked the square and the heading.
    const int32_t square[2] = {(int32_t)GetLE32(m_Data), (int32_t)GetLE32(m_Data + 4)};
    SetAttached(MakeCompanion(square), 1);
    AttachBehind(Holder() ? Holder()->GetWalker() : nullptr);
    // On its own square with its own heading, wherever its holder stands.
    m_Attached->SetFacing((uint32_t)m_Value & 3);
    m_FigureSet = 0;
}
