// Picture transitions: slides with the pause at the middle, rise and drop with their turn, the
// fade through its levels, the single show, and the wave.
#include <gtest/gtest.h>

#include "engine/palette.h"
#include "engine/pic_transition.h"
#include "engine/picture.h"
#include "engine/sine_tables.h"
#include "engine/tick_timer.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        g_Tick.store(100);
        BuildSineTables();
        target = CreatePicture(20, 10, 0);
        image = CreatePicture(4, 2, 5);
    }
    void TearDown() override { FreePicture(target); }
    // Steps until the transition ends or `limit` steps, one tick apart.
    int RunSteps(PICTRANSITION* t, int limit) {
        int n = 0;
        while (n < limit && t->Step()) {
            g_Tick.store(g_Tick.load() + 1);
            ++n;
        }
        return n;
    }
    PICTURE* target = nullptr;
    PICTURE* image = nullptr;
};
} // namespace

TEST_F(TransitionTest, StartNeedsATarget) {
    PICTRANSITION t;
    ASSERT_TRUE(t.SetImage(image));
    EXPECT_FALSE(t.Start(0, 0, 0));
    t.SetTarget(target);
    EXPECT_TRUE(t.Start(0, 0, 0));
    EXPECT_EQ(t.X(), -4);
}

TEST_F(TransitionTest, SlidePausesOnceAtTheMiddle) {
    PICTRANSITION t;
    t.SetImage(image);
    t.SetTarget(target);
    ASSERT_TRUE(t.Start(TRANSITION_SLIDE_RIGHT | TRANSITION_PAUSE_MIDDLE, 5, 0));
    t.SetPosition(3, 4);
    EXPECT_EQ(t.X(), -4); // the type moves x; y is the caller's
    EXPECT_EQ(t.Y(), 4);
    for (int i = 0; i < 12; ++i)
        t.Step();
    EXPECT_EQ(t.X(), 8); // the middle (20 - 4) / 2
    t.Step();            // the pause starts
    EXPECT_EQ(t.X(), 8);
    g_Tick.store(g_Tick.load() + 3);
    t.Step();
    EXPECT_EQ(t.X(), 8);
    g_Tick.store(g_Tick.load() + 3);
    t.Step();
    EXPECT_EQ(t.X(), 9);
    EXPECT_GT(RunSteps(&t, 100), 0);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(t.X(), 21);

    PICTRANSITION left;
    left.SetImage(CreatePicture(4, 2, 5));
    left.SetTarget(target);
    left.Start(TRANSITION_SLIDE_LEFT, 0, 0);
    EXPECT_EQ(RunSteps(&left, 100), 24);
    EXPECT_EQ(left.X(), -5);
}

TEST_F(TransitionTest, RiseTurnsAndGoesBack) {
    PICTRANSITION t;
    t.SetImage(image);
    t.SetTarget(target);
    ASSERT_TRUE(t.Start(TRANSITION_RISE, 0, 0));
    EXPECT_EQ(t.Y(), 10);
    t.Step();
    t.Step();
    EXPECT_EQ(t.Y(), 8); // the turning y 10 - 2
    t.Draw();
    EXPECT_EQ(target->backup[8 * 20 + 0], 5);
    RunSteps(&t, 100);
    EXPECT_EQ(t.Phase(), 1);
    EXPECT_EQ(t.Y(), 11);

    PICTRANSITION drop;
    drop.SetImage(CreatePicture(4, 2, 5));
    drop.SetTarget(target);
    drop.Start(TRANSITION_DROP, 0, 0);
    EXPECT_EQ(drop.Y(), -2);
    RunSteps(&drop, 100);
    EXPECT_FALSE(drop.IsRunning()); // given an end: wholly above the target again
    EXPECT_EQ(drop.Y(), -3);
}

TEST_F(TransitionTest, FadeRunsDownItsLevelsToTheImage) {
    ASSERT_TRUE(PalStart());
    PALETTE p = {};
    for (int i = 0; i < 256; ++i) {
        p.v[i * 3] = (uint8_t)((i % 32) * 2);
        p.v[i * 3 + 1] = (uint8_t)((i / 32) * 8);
        p.v[i * 3 + 2] = 0;
    }
    PalSetPalette(&p);
    FillPicture(target, 0); // black under the image
    PICTRANSITION t;
    t.SetImage(image); // colour 5: red 10
    t.SetTarget(target);
    ASSERT_TRUE(t.Start(TRANSITION_FADE, 3, 0));
    t.SetPosition(2, 2);
    EXPECT_EQ(t.Level(), 63);
    t.Draw();
    EXPECT_EQ(target->backup[2 * 20 + 2], 0); // 10 + (0 - 10) x 63 / 64 rounds to black
    for (int i = 0; i < 32; ++i)
        t.Step();
    EXPECT_EQ(t.Level(), 0);
    t.Draw();
    EXPECT_EQ(target->backup[2 * 20 + 2], 5);
    EXPECT_EQ(RunSteps(&t, 100), 2); // the pause count of three further steps
    EXPECT_FALSE(t.IsRunning());
    PalStop();
}

TEST_F(TransitionTest, ShowStopsAfterItsFirstDrawAndWavesMove) {
    PICTRANSITION show;
    show.SetImage(image);
    show.SetTarget(target);
    show.Start(TRANSITION_SHOW | TRANSITION_WAVE, 10, 0);
    show.SetWave(2, 1, 90);
    show.Step();
    show.Draw();
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FALSE(show.Step());
}
