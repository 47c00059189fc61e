// Stand-in for the event column's part in the effects until the column exists: a held event
// leaves without a show, and no badge is shown or alerted.
#include "players/player.h"
#include "rules/event_obj.h"

void PLAYER::DropEvent(EVENTOBJ* event, int) {
    m_EventEffects.Remove(event);
    delete event;
}

void PLAYER::JoinColumn(EVENTOBJ*) {}

int PLAYER::AlertEvent(EVENTOBJ*) {
    return 0;
}
