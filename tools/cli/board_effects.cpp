// Effects put on the viewer's seat 0: tools 7 and 19 from the other seats and from itself, and
// events 2 and 6 (good) and 17 and 19 (bad), shown with the fan and the column.
#include "tools/cli/board_effects.h"

#include "players/player.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

void GiveBoardSeatEffects() {
    PLAYER* holder = g_Players[0];
    if (!holder) return;
    holder->ShowEffectIcons(1);
    const int32_t tools[] = {TOOL_REDIRECT, TOOL_TARGET_GUARD};
    for (int32_t id : tools) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(holder);
        // Tool 7 points at the next seat, whose tools it turns aside.
        if (id == TOOL_REDIRECT && g_Players[1]) tool->SetTarget(g_Players[1]);
        holder->AddToolEffect(tool, 0);
    }
    const uint32_t events[] = {EVENT_ID_2, EVENT_ID_6, EVENT_NO_BUYING, EVENT_NO_SHOP};
    for (uint32_t kind : events) {
        EVENTOBJ* event = CreateEvent(kind);
        if (event && event->CanApply(holder))
            holder->AddEvent(event);
        else
            delete event;
    }
    holder->ShowEffectIcons(1);
}
