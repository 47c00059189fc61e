// The soak's count of the events drawn.
#include "tests/soak/soak_events.h"

#include "rules/event_scene.h"

namespace {
enum : uint32_t {
    STEP_SHOWN = 8, // the card drawn and its text on the way: the event is in the scene's hand
    STEP_APPLIED = EVENT_SCENE_LAST_STEP, // past it the turn applies the event, which may go
};
} // namespace

void SOAKEVENTS::AfterFrame() {
    const EVENTSCENE* scene = g_EventScene;
    // A step before the draw marks a new scene, even one made where the last one stood.
    if (!scene || scene->GetStep() < STEP_SHOWN) {
        m_Counted = false;
        return;
    }
    // Read before the last step, while the scene still holds the event it drew.
    if (m_Counted || scene->GetStep() >= STEP_APPLIED) return;
    m_Counted = true;
    const EVENTOBJ* event = scene->GetEvent();
    if (event && event->GetKind() < EVENT_KIND_COUNT) ++m_Counts[event->GetKind()];
}

std::string SOAKEVENTS::Line() const {
    std::string line = "events";
    for (uint32_t kind = 0; kind < EVENT_KIND_COUNT; ++kind)
        line += (kind ? "," : " ") + std::to_string(m_Counts[kind]);
    return line;
}
