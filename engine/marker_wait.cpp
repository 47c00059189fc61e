// The bounded wait for an animation's marker.
#include "engine/marker_wait.h"

#include <cstdio>

void SayMarkerGaveUp(const char* wait) {
    fprintf(stderr, "%s raised no marker in %d frames\n", wait, (int)MARKER_WAIT_FRAMES);
}

void MARKERWAIT::Restart() {
    m_Frames = 0;
    m_GaveUp = false;
}

bool MARKERWAIT::Over(ANIMSEQ* animation, uint32_t marker) {
    const uint32_t taken = animation ? animation->TakeMarker() : 0;
    if (taken != 0 && (marker == 0 || taken == marker)) {
        m_GaveUp = false;
        return true;
    }
    return RunsOut();
}

bool MARKERWAIT::AwaitEnd(ANIMSEQ* animation, const char* wait) {
    if (!Over(animation)) return false;
    if (m_GaveUp) SayMarkerGaveUp(wait);
    Restart();
    return true;
}

bool MARKERWAIT::RunsOut() {
    // The count stops at the limit: a wait stepped on after it gave up stays given up.
    if (m_Frames < MARKER_WAIT_FRAMES) ++m_Frames;
    m_GaveUp = m_Frames >= MARKER_WAIT_FRAMES;
    return m_GaveUp;
}
