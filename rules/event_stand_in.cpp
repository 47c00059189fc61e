// Stand-in for the event kinds and their badge until they are built: no kind is made, no badge
// is drawn and no saved event is accepted.
#include "rules/event_obj.h"

void EVENTOBJ::MakeIndicator() {}

EVENTOBJ* CreateEvent(uint32_t) {
    return nullptr;
}

int ReadEventRecord(const uint8_t*, uint32_t, EVENTRECORD*) {
    return 0;
}
