// The tools' marker waits: the frame on which TakeToolMarker and NextMarker end, by the marker
// or by the marker wait's limit, for the awaited marker, another one, none and no object, what
// NextMarker answers, and its restart for the marker after.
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
    bool next;   // NextMarker; else TakeToolMarker, for the end marker
    bool object; // else the helper is given none
    int at;      // the frame (from 1) on which the object raises `code`; 0: never
    uint16_t code;
    int ends;       // the frame the wait is over on
    int32_t answer; // what NextMarker answers then
};

// Steps the case's helper frame by frame until its wait is over: the frame (0: never), and
// NextMarker's answer in `answer`.
int Ends(const CASE& c, RAISINGOBJ* object, MARKERWAIT* wait, int32_t* answer) {
    MAPOBJ* shown = c.object ? object : nullptr;
    for (int frame = 1; frame <= 2 * MARKER_WAIT_FRAMES; ++frame) {
        if (frame == c.at) object->Raise(c.code);
        *answer = c.next ? NextMarker(shown, wait) : SHOW_NO_MARKER;
        if (c.next ? *answer != SHOW_NO_MARKER : TakeToolMarker(shown, ANIM_MARKER_END, wait))
            return frame;
    }
    return 0;
}

TEST(ToolMarkerWaitTest, AWaitEndsOnItsMarkerOrWhenTheMarkerWaitRunsOut) {
    const int32_t none = SHOW_NO_MARKER, end = ANIM_MARKER_END, hit = ANIM_MARKER_HIT;
    const CASE cases[] = {
        {"the awaited marker", false, true, 5, ANIM_MARKER_END, 5, none},
        {"another marker is dropped", false, true, 5, ANIM_MARKER_HIT, MARKER_WAIT_FRAMES, none},
        {"no marker", false, true, 0, 0, MARKER_WAIT_FRAMES, none},
        {"no object", false, false, 0, 0, 1, none},
        {"the next marker", true, true, 5, ANIM_MARKER_HIT, 5, hit},
        {"no next marker", true, true, 0, 0, MARKER_WAIT_FRAMES, end},
        {"no object for the next", true, false, 0, 0, 1, end},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RAISINGOBJ object;
        MARKERWAIT wait;
        int32_t answer = none;
        EXPECT_EQ(Ends(c, &object, &wait, &answer), c.ends);
        EXPECT_EQ(answer, c.answer);
        EXPECT_FALSE(object.HasMarker()) << "a marker that came is taken";
        if (!c.next) continue;
        // NextMarker starts the wait for the marker after again, whatever ended this one.
        const CASE never = {c.what, true, c.object, 0, 0, 0, end};
        EXPECT_EQ(Ends(never, &object, &wait, &answer), c.object ? MARKER_WAIT_FRAMES : 1);
    }
}
} // namespace
