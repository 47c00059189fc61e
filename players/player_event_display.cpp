// The event column's part in the player's effects: a held event's badge leaving the column, a
// new one's badge joining it, and the badge of the event that answers for a blocked action
// drawing attention; each waits until the column is still.
#include "engine/screen.h"
#include "players/event_column.h"
#include "players/player.h"
#include "rules/event_obj.h"

namespace {

// What held the column's layer while the column is raised onto it.
struct LAYERHOLDER {
    void* object;
    uint8_t flags;
};

LAYERHOLDER RaiseColumn(EVENTCOLUMN* column) {
    LAYERHOLDER before = {nullptr, 0};
    if (!g_Screen || g_Screen->GetLayerObject(COLUMN_LAYER) == column) return before;
    before = {g_Screen->GetLayerObject(COLUMN_LAYER), g_Screen->GetLayerFlags(COLUMN_LAYER)};
    g_Screen->SetLayer(COLUMN_LAYER, column, COLUMN_FLAGS);
    return before;
}

void LowerColumn(const LAYERHOLDER& before) {
    // The flags kept include the visible bit, which SetLayer adds again.
    if (g_Screen && before.object) g_Screen->SetLayer(COLUMN_LAYER, before.object, before.flags);
}
} // namespace

void PLAYER::DropEvent(EVENTOBJ* event, int columnOnTop) {
    m_EventEffects.Remove(event);
    EVENTINDICATOR* badge = event->GetIndicator();
    if (badge && m_EventColumn) {
        LAYERHOLDER before = columnOnTop ? RaiseColumn(m_EventColumn) : LAYERHOLDER{nullptr, 0};
        m_EventColumn->Remove(event->GetGroup(), badge, 0);
        m_EventColumn->WaitIdle();
        // However the wait ended, no node of the column outlives its event.
        m_EventColumn->Remove(event->GetGroup(), badge, 1);
        if (columnOnTop) LowerColumn(before);
    }
    delete event;
}

void PLAYER::JoinColumn(EVENTOBJ* event) {
    EVENTINDICATOR* badge = event->GetIndicator();
    if (!badge || !m_EventColumn) return;
    m_EventColumn->Add(event->GetGroup(), badge, 1);
    m_EventColumn->WaitIdle();
}

int PLAYER::AlertEvent(EVENTOBJ* event) {
    EVENTINDICATOR* badge = event->GetIndicator();
    if (!badge) return 0;
    if (m_EventColumn) {
        if (g_Screen && g_Screen->GetLayerObject(COLUMN_LAYER) != m_EventColumn)
            g_Screen->SetLayer(COLUMN_LAYER, m_EventColumn, COLUMN_FLAGS);
        m_EventColumn->ShowAlert(event->GetGroup(), badge);
        m_EventColumn->WaitIdle();
    }
    return 1;
}
