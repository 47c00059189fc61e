// The bounded marker wait: the frame on which it ends, by the marker or by its limit, for the
// awaited marker, any marker, another one and no animation at all, and its restart.
#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/marker_wait.h"

namespace {
// An animation whose marker the test raises itself.
class RAISINGANIM : public ANIMSEQ {
public:
    void Raise(uint16_t code) { m_Marker = ANIM_MARKER_PENDING | code; }
};

// Steps a wait frame by frame, the animation raising `code` on frame `at` (from 1; 0: never),
// until it is over: the frame it ended on and whether it gave up.
struct ENDING {
    int frame;
    bool gaveUp;
};
ENDING WaitUntilOver(MARKERWAIT* wait, RAISINGANIM* animation, uint32_t awaited, int at,
                     uint16_t code) {
    for (int frame = 1; frame <= 2 * MARKER_WAIT_FRAMES; ++frame) {
        if (animation && frame == at) animation->Raise(code);
        if (wait->Over(animation, awaited)) return {frame, wait->GaveUp()};
    }
    return {0, false};
}
} // namespace

TEST(MarkerWait, EndsOnTheMarkerOrOnTheLimitsFrame) {
    struct Case {
        const char* name;
        bool animation;
        uint32_t awaited;
        int at;
        uint16_t code;
        int frame;
        bool gaveUp;
    };
    const Case cases[] = {
        {"end marker on frame 7", true, ANIM_MARKER_END, 7, ANIM_MARKER_END, 7, false},
        {"end marker on the last frame", true, ANIM_MARKER_END, 450, ANIM_MARKER_END, 450, false},
        {"no marker", true, ANIM_MARKER_END, 0, 0, 450, true},
        {"another marker is dropped", true, ANIM_MARKER_END, 3, ANIM_MARKER_HIT, 450, true},
        {"a given marker", true, ANIM_MARKER_HIT, 12, ANIM_MARKER_HIT, 12, false},
        {"any marker", true, 0, 5, ANIM_MARKER_TURN, 5, false},
        {"no animation", false, ANIM_MARKER_END, 0, 0, 450, true},
    };
    for (const Case& c : cases) {
        RAISINGANIM animation;
        MARKERWAIT wait;
        const ENDING end =
            WaitUntilOver(&wait, c.animation ? &animation : nullptr, c.awaited, c.at, c.code);
        EXPECT_EQ(end.frame, c.frame) << c.name;
        EXPECT_EQ(end.gaveUp, c.gaveUp) << c.name;
        EXPECT_EQ(animation.HasMarker(), 0u) << c.name << ": the marker is taken";
    }
}

TEST(MarkerWait, StaysOverAfterItsLimitUntilRestarted) {
    MARKERWAIT wait;
    EXPECT_EQ(WaitUntilOver(&wait, nullptr, ANIM_MARKER_END, 0, 0).frame, 450);
    EXPECT_TRUE(wait.Over(nullptr));
    EXPECT_TRUE(wait.RunsOut());
    EXPECT_TRUE(wait.GaveUp());
    wait.Restart();
    EXPECT_FALSE(wait.GaveUp());
    EXPECT_FALSE(wait.RunsOut());
    EXPECT_EQ(WaitUntilOver(&wait, nullptr, ANIM_MARKER_END, 0, 0).frame, 449)
        << "one frame counted";
}
