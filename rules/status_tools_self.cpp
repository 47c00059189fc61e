// The status tools their user holds: plain statuses the rules read (9, 19, 28, 34), those that
// answer a refused action with a line (22, 29), the see-through figure (11, 18) and the doubled
// rounds of a game day (16).
#include "board/map_walker.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/status_tools.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    BLEND_OPAQUE = 0,
    BLEND_SEE_THROUGH = 1,
    LINE_ROUNDS_ALREADY_DOUBLED = 36,
    LINE_NO_RENT_PAID = 67,
    LINE_NO_EVENT = 69,
    LINE_RENT_FROZEN = 72,
};
} // namespace

SELFSTATUSTOOL::SELFSTATUSTOOL(int32_t id) : STATUSTOOL(id) {
    SetKind(GetToolRow(id));
}

uint32_t SELFSTATUSTOOL::StateApply(STATEMACHINE* machine) {
    return HoldOn(machine, m_User, FIRST_CONFLICT_MATRIX);
}

uint32_t ANSWERINGTOOL::StateCountered(STATEMACHINE* machine) {
    return m_Line ? ReactWith(machine, m_Line) : STATUSTOOL::StateCountered(machine);
}

TOOL9::TOOL9() : SELFSTATUSTOOL(9) {}
TOOL19::TOOL19() : SELFSTATUSTOOL(19) {}
TOOL28::TOOL28() : SELFSTATUSTOOL(28) {}
TOOL34::TOOL34() : SELFSTATUSTOOL(34) {}
TOOL22::TOOL22() : ANSWERINGTOOL(22, LINE_NO_EVENT) {}
TOOL29::TOOL29() : ANSWERINGTOOL(29, LINE_RENT_FROZEN) {}
TOOL11::TOOL11() : SEETHROUGHTOOL(11, 0) {}
TOOL18::TOOL18() : SEETHROUGHTOOL(18, LINE_NO_RENT_PAID) {}

SEETHROUGHTOOL::~SEETHROUGHTOOL() {
    // The figure is solid again once the tool is gone, however it went.
    SeeThrough(BLEND_OPAQUE);
}

void SEETHROUGHTOOL::SeeThrough(uint32_t on) {
    MAPWALKER* walker = m_Target ? m_Target->GetWalker() : nullptr;
    if (walker) walker->SetBlendMode(on);
}

uint32_t SEETHROUGHTOOL::StateApply(STATEMACHINE* machine) {
    uint32_t result = HoldOn(machine, m_Target, FIRST_CONFLICT_MATRIX);
    if (MachinePhase(machine) == SM_PHASE_ENTER) SeeThrough(BLEND_SEE_THROUGH);
    return result;
}

int SEETHROUGHTOOL::ConsumeUse() {
    int left = TOOLOBJ::ConsumeUse();
    if (!left) SeeThrough(BLEND_OPAQUE);
    return left;
}

void SEETHROUGHTOOL::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    SeeThrough(BLEND_SEE_THROUGH);
}

void SEETHROUGHTOOL::OnHolderOnBoard(uint32_t on) {
    if (on) SeeThrough(BLEND_SEE_THROUGH);
}

TOOL16::TOOL16() : SELFSTATUSTOOL(16) {}

int TOOL16::CanUse(PLAYER* user) {
    if (g_RoundPerDay == 1) return 1;
    Refuse(user, LINE_ROUNDS_ALREADY_DOUBLED);
    return 0;
}

uint32_t TOOL16::StateApply(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        // The days run down with the calendar, not with the tool's own uses.
        g_RoundPerDay = DOUBLED_ROUNDS;
        g_RoundPerDayDays = DOUBLED_ROUND_DAYS;
    }
    return HoldOn(machine, m_User, FIRST_CONFLICT_MATRIX, false);
}
