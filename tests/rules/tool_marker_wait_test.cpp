// The tools' marker waits: the frame on which TakeToolMarker and NextMarker end, by the marker
// or by the marker wait's limit, for the awaited marker, another one, none and no object, and
// NextMarker's restart for the marker after.
#include <gtest/gtest.h>

#include "board/map_obj.h"
#include "engine/marker_wait.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_shows.h"

namespace {
// A board object whose marker the test raises itself.
class RAISINGOBJ : public MAPOBJ {
public:
    void Raise(uint16_t code) { m_Marker = ANIM_MARKER_PENDING | code; }
};

struct CASE {
    const char* what;
    bool object;
    int at; // the frame (from 1) on which the object raises `code`; 0: never
    uint16_t code;
    int ends; // the frame the wait is over on
};

// Frames until TakeToolMarker answers true; 0 when it never does.
int TakeToolMarkerEnds(const CASE& c, RAISINGOBJ* object, MARKERWAIT* wait) {
    for (int frame = 1; frame <= 2 * MARKER_WAIT_FRAMES; ++frame) {
        if (frame == c.at) object->Raise(c.code);
        if (TakeToolMarker(c.object ? object : nullptr, ANIM_MARKER_END, wait)) return frame;
    }
    return 0;
}

TEST(ToolMarkerWaitTest, TakeToolMarkerEndsOnItsMarkerOrWhenTheWaitRunsOut) {
    const CASE cases[] = {
        {"the awaited marker", true, 5, ANIM_MARKER_END, 5},
        {"another marker is dropped", true, 5, ANIM_MARKER_HIT, MARKER_WAIT_FRAMES},
        {"no marker", true, 0, 0, MARKER_WAIT_FRAMES},
        {"no object", false, 0, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RAISINGOBJ object;
        MARKERWAIT wait;
        EXPECT_EQ(TakeToolMarkerEnds(c, &object, &wait), c.ends);
        EXPECT_FALSE(object.HasMarker()) << "a marker that came is taken";
    }
}

// Frames until NextMarker answers a marker, and the marker.
std::pair<int, int32_t> NextMarkerEnds(const CASE& c, RAISINGOBJ* object, MARKERWAIT* wait) {
    for (int frame = 1; frame <= 2 * MARKER_WAIT_FRAMES; ++frame) {
        if (frame == c.at) object->Raise(c.code);
        const int32_t marker = NextMarker(c.object ? object : nullptr, wait);
        if (marker != SHOW_NO_MARKER) return {frame, marker};
    }
    return {0, SHOW_NO_MARKER};
}

TEST(ToolMarkerWaitTest, NextMarkerAnswersEachMarkerAndEndsAWaitThatRunsOut) {
    const CASE cases[] = {
        {"a hit", true, 5, ANIM_MARKER_HIT, 5},
        {"no marker", true, 0, 0, MARKER_WAIT_FRAMES},
        {"no object", false, 0, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RAISINGOBJ object;
        MARKERWAIT wait;
        const auto [frame, marker] = NextMarkerEnds(c, &object, &wait);
        EXPECT_EQ(frame, c.ends);
        EXPECT_EQ(marker, c.at ? (int32_t)c.code : (int32_t)ANIM_MARKER_END);
        // The wait for the next marker starts again, whatever ended this one.
        const CASE never = {c.what, c.object, 0, 0, 0};
        EXPECT_EQ(NextMarkerEnds(never, &object, &wait).first, c.object ? MARKER_WAIT_FRAMES : 1);
    }
}
} // namespace
