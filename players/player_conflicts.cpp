// The player's action word and the four conflict checks of an incoming tool or event against
// the effects in force, read from the two conflict tables.
#include "engine/node_list.h"
#include "players/player.h"
#include "rules/conflict_matrices.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    SITE3_DENIED = 0x505,    // no tools, no rent collection, no mini-games, not targetable
    DISABLED_DENIED = 0xD24, // no rent either way, no mini-games, not targetable, no events
};

const CONFLICTMATRIX& Matrix(uint32_t matrix) {
    return matrix ? g_TargetConflictMatrix : g_ItemConflictMatrix;
}

uint32_t Cell(const CONFLICTMATRIX& m, uint32_t held, uint32_t incoming) {
    if (held >= CONFLICT_ITEMS || incoming >= CONFLICT_ITEMS) return CONFLICT_CELL_NONE;
    return m[held * CONFLICT_ITEMS + incoming];
}

uint32_t ToolIndex(const TOOLOBJ* tool) {
    return (uint32_t)tool->GetId();
}

uint32_t EventIndex(const EVENTOBJ* event) {
    return CONFLICT_FIRST_EVENT + event->GetKind();
}

// One scan over a list of held effects: refused at the first refusing cell; otherwise the last
// displaced effect, if any, goes out.
template <class HELD, class INDEX, class SAME>
uint32_t Scan(const NODELIST& list, const CONFLICTMATRIX& m, uint32_t incoming, HELD** out,
              INDEX index, SAME sameUse) {
    if (out) *out = nullptr;
    HELD* displaced = nullptr;
    for (NODEOBJ* e = (NODEOBJ*)list.head; e; e = (NODEOBJ*)e->link.next) {
        HELD* held = static_cast<HELD*>(e);
        if (sameUse(held)) return CONFLICT_REFUSED;
        uint32_t cell = Cell(m, index(held), incoming);
        if (cell == CONFLICT_CELL_REFUSES) {
            if (out) *out = held;
            return CONFLICT_REFUSED;
        }
        if (cell == CONFLICT_CELL_DISPLACED) {
            displaced = held;
            if (out) *out = held;
        }
    }
    return displaced ? CONFLICT_DISPLACE : CONFLICT_NONE;
}
} // namespace

uint32_t PLAYER::GetPermissions() const {
    uint32_t word = m_BaseMask;
    if (m_Flags & PF_IN_SITE3) word &= ~(uint32_t)SITE3_DENIED;
    // In site 1 only the turn itself is left, character marks included.
    if (m_Flags & PF_IN_SITE1) word = PERM_TURN;
    if (m_Disabled == 1) word &= ~(uint32_t)DISABLED_DENIED;
    for (NODEOBJ* e = (NODEOBJ*)m_ToolEffects.head; e; e = (NODEOBJ*)e->link.next)
        static_cast<TOOLOBJ*>(e)->ApplyMasks(&word);
    for (NODEOBJ* e = (NODEOBJ*)m_EventEffects.head; e; e = (NODEOBJ*)e->link.next)
        static_cast<EVENTOBJ*>(e)->ApplyMask(&word);
    return word;
}

EVENTOBJ* PLAYER::GetEventEffect(uint32_t kind) const {
    for (NODEOBJ* e = (NODEOBJ*)m_EventEffects.head; e; e = (NODEOBJ*)e->link.next)
        if (static_cast<EVENTOBJ*>(e)->IsKind(kind)) return static_cast<EVENTOBJ*>(e);
    return nullptr;
}

uint32_t PLAYER::CheckToolVsTools(TOOLOBJ* incoming, TOOLOBJ** held, uint32_t matrix) const {
    // The same tool from the same user is refused whatever the table says.
    auto sameUse = [incoming](TOOLOBJ* h) {
        return h->IsId(incoming->GetId()) && h->GetUser() == incoming->GetUser();
    };
    return Scan<TOOLOBJ>(m_ToolEffects, Matrix(matrix), ToolIndex(incoming), held, ToolIndex,
                         sameUse);
}

uint32_t PLAYER::CheckToolVsEvents(TOOLOBJ* incoming, EVENTOBJ** held, uint32_t matrix) const {
    return Scan<EVENTOBJ>(m_EventEffects, Matrix(matrix), ToolIndex(incoming), held, EventIndex,
                          [](EVENTOBJ*) { return false; });
}

uint32_t PLAYER::CheckEventVsTools(EVENTOBJ* incoming, TOOLOBJ** held) const {
    return Scan<TOOLOBJ>(m_ToolEffects, g_ItemConflictMatrix, EventIndex(incoming), held, ToolIndex,
                         [](TOOLOBJ*) { return false; });
}

uint32_t PLAYER::CheckEventVsEvents(EVENTOBJ* incoming, EVENTOBJ** held) const {
    return Scan<EVENTOBJ>(m_EventEffects, g_ItemConflictMatrix, EventIndex(incoming), held,
                          EventIndex, [](EVENTOBJ*) { return false; });
}
