// The soak's count of the events drawn in a game, by kind, read off the event scene as each
// draw is shown.
#pragma once
#include <cstdint>
#include <string>

#include "rules/event_obj.h"

class SOAKEVENTS {
public:
    // After each play-scene frame: an event scene that has drawn its card since the last look
    // counts its kind once.
    void AfterFrame();
    const uint32_t* Counts() const { return m_Counts; }
    // "events N,N,...": the 35 counts in kind order.
    std::string Line() const;

private:
    uint32_t m_Counts[EVENT_KIND_COUNT] = {};
    bool m_Counted = false; // the scene on show has had its draw counted
};
