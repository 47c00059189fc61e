// The event chooser of debug play.
#include "rules/select_event_dialog.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/dialog/pick_dialog.h"
#include "rules/event_obj.h"

uint32_t g_DebugEventPick = 0;

namespace {
void EventName(uint32_t index, char* out, size_t size) {
    snprintf(out, size, "Event %u", index);
}
} // namespace

intptr_t SelectEventDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    // The first kind shows selected; Cancel ends with 1 too and stores nothing, so the last
    // stored pick is drawn.
    const DLGPICK pick = {EVENT_KIND_COUNT, EventName, 0, &g_DebugEventPick, &g_EventSelection, 1};
    return PickDialogMessage(pick, d, message, w);
}
