// The bounded wait for an animation's marker: a marker that never comes (an animation that did
// not load, or data without it) is given up on after a number of frames, as if it had come.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int32_t { MARKER_WAIT_FRAMES = 450 }; // frames a marker is waited for at most

// The line on standard error of a wait that gave up on an animation's marker, naming the wait
// ("The menu panel's opening raised no marker in 450 frames").
void SayMarkerGaveUp(const char* wait);

// One wait, stepped once a frame by its owner; the owner restarts it for every new animation or
// new wait. A null animation raises no marker: its wait runs out.
class MARKERWAIT {
public:
    // The count starts again.
    void Restart();
    // One frame of the wait: true when `animation` raised `marker` (0: any marker), or on the
    // limit's frame and every one after it. A pending marker is taken whatever its code, so one
    // of another code is dropped.
    bool Over(ANIMSEQ* animation, uint32_t marker = ANIM_MARKER_END);
    // Steps one frame of a wait for the end of one animation after another: true as Over is for
    // the end marker, and the wait then starts again for the next. An animation that did not load
    // (null) is waited for as one whose end never comes; a wait given up on says so under the
    // name `wait` (SayMarkerGaveUp).
    bool AwaitEnd(ANIMSEQ* animation, const char* wait);
    // One frame of a wait whose owner looks for the marker itself: true from the limit's frame.
    bool RunsOut();
    // The last frame ended the wait by the limit, not by the marker.
    bool GaveUp() const { return m_GaveUp; }

private:
    int32_t m_Frames = 0;
    bool m_GaveUp = false;
};
