// The palette manager on the virtual clock: fades in their number of steps, fixed entries,
// colour cycling, and what reaches the screen.
#include "tests/engine/screen_fixture.h"

#include "engine/palette.h"
#include "platform/pump.h"

namespace {
class PaletteTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakeScreen();
        ASSERT_EQ(PalStart(), 1);
        // A flag of 0 over the whole range, here with its ends given high to low, leaves no entry
        // fixed. The test for exact black checks all 768 values and depends on it.
        PalSetFixedRange(255, 0, 0);
        // Entry n is a grey of n % 64. Entries 0 to 63 thus hold their own index, which lets the
        // tests read off where a colour came from.
        for (int i = 0; i < 768; ++i)
            ramp_.v[i] = (uint8_t)((i / 3) % 64);
    }
    void TearDown() override {
        PalStop();
        ScreenTest::TearDown();
    }
    // Runs timer steps until the fade ends; the number of steps taken.
    int StepsUntilIdle() {
        // The limit turns a fade that never ends into a wrong step count instead of a hang.
        int steps = 0;
        while (PalIsFading() && steps < 1000) {
            PlatHeadlessAdvance(PAL_TIMER_PERIOD_MS);
            ++steps;
        }
        return steps;
    }
    PALETTE Shown() {
        PALETTE p;
        PalGetPalette(&p);
        return p;
    }
    PALETTE ramp_;
};

TEST_F(PaletteTest, FadeOutTakesItsStepsAndEndsAtExactBlack) {
    PalSetPalette(&ramp_);
    EXPECT_EQ(Shown().v[63 * 3], 63);
    PalFadeOut();
    // 34 steps fit a step of 0.03: after 33 the level would be 0.01, and the next one ends the
    // fade.
    EXPECT_EQ(StepsUntilIdle(), 34);
    EXPECT_EQ(PalFadeLevel(), 0.0f);
    PALETTE black = Shown();
    for (int i = 0; i < 768; ++i)
        ASSERT_EQ(black.v[i], 0) << i;

    // A second fade-out at level 0 ends at the next step and stores nothing.
    PalFadeOut();
    // The ramp goes straight to the screen, behind the manager's back. If the second fade-out
    // stored its black, entry 63 would no longer read 63.
    PALETTE poke = ramp_;
    g_Screen->StorePalette(&poke);
    EXPECT_EQ(StepsUntilIdle(), 1);
    EXPECT_EQ(Shown().v[63 * 3], 63);
}

TEST_F(PaletteTest, SettingAtLevelZeroShowsBlackUntilTheFadeInCopiesExactly) {
    PalFadeOut();
    StepsUntilIdle();
    PalSetPalette(&ramp_);
    EXPECT_EQ(Shown().v[63 * 3], 0);
    PalFadeIn();
    EXPECT_EQ(StepsUntilIdle(), 34);
    PALETTE shown = Shown();
    // The end of the fade must give the palette itself, not values scaled by a level slightly off
    // 1.
    for (int i = 0; i < 768; ++i)
        ASSERT_EQ(shown.v[i], ramp_.v[i]) << i;
}

TEST_F(PaletteTest, HalfLevelTruncatesAndFixedEntriesKeepTheirOutput) {
    PalSetPalette(&ramp_);
    PalSetFixedRange(10, 12, 1);
    PalSetFadeSpeed(0, 2);
    PalFadeOut();
    for (int i = 0; i < 33; ++i)
        PlatHeadlessAdvance(PAL_TIMER_PERIOD_MS);
    // 1 - 33 x 0.015 is just above one half: 63 x 0.505 = 31.8 gives 31.
    EXPECT_NEAR(PalFadeLevel(), 0.505f, 1e-4);
    PALETTE shown = Shown();
    EXPECT_EQ(shown.v[63 * 3], 31);
    EXPECT_EQ(shown.v[11 * 3], 11); // fixed
    // At this speed the whole fade takes 67 steps, as 66 x 0.015 is only 0.99; 33 are done
    // already.
    EXPECT_EQ(StepsUntilIdle(), 67 - 33);
}

TEST_F(PaletteTest, CycleSlotsAreClaimedLowestFirst) {
    for (int i = 0; i < PAL_CYCLE_SLOTS; ++i)
        EXPECT_EQ(PalAddCycle(i, i + 1, 1), i);
    EXPECT_EQ(PalAddCycle(0, 1, 1), -1);
    PalRemoveCycle(3);
    // Slot 3 is the only free one, so it is the lowest. The third argument packs two values:
    // 0x8005 splits into the flag 0x8000 and a delay of 5.
    EXPECT_EQ(PalAddCycle(20, 30, 0x8005), 3);
    EXPECT_EQ(PalCycleSlot(3)->delay, 5u);
    EXPECT_EQ(PalCycleSlot(3)->flag, 0x8000u);
    PalStartCycle(9);
    PalRemoveCycle(4);
    // Starting a slot that was just removed must not set it running.
    PalStartCycle(4);
    EXPECT_EQ(PalCycleSlot(4)->running, 0u);
    for (int i = 0; i < PAL_CYCLE_SLOTS; ++i)
        PalRemoveCycle(i);
}

TEST_F(PaletteTest, CyclingRotatesItsRangeEveryDelayPlusOneSteps) {
    for (int reversed = 0; reversed < 2; ++reversed) {
        PalSetPalette(&ramp_);
        // Giving the range's ends in reverse order must not reverse the rotation: both passes
        // expect the same results.
        int slot = reversed ? PalAddCycle(13, 10, 2) : PalAddCycle(10, 13, 2);
        PalStartCycle(slot);
        PlatHeadlessAdvance(PAL_TIMER_PERIOD_MS); // rotates on the first step
        PALETTE shown = Shown();
        EXPECT_EQ(shown.v[10 * 3], 13);
        EXPECT_EQ(shown.v[11 * 3], 10);
        EXPECT_EQ(shown.v[13 * 3], 12);
        EXPECT_EQ(shown.v[9 * 3], 9);
        EXPECT_EQ(shown.v[14 * 3], 14);
        // With a delay of 2 the rotations fall on steps 1 and 4. Entries 10 to 13 read 13, 10, 11,
        // 12 up to step 3, and 12, 13, 10, 11 from step 4 on.
        PlatHeadlessAdvance(2 * PAL_TIMER_PERIOD_MS);
        EXPECT_EQ(Shown().v[10 * 3], 13);
        PlatHeadlessAdvance(PAL_TIMER_PERIOD_MS);
        EXPECT_EQ(Shown().v[10 * 3], 12);
        PalRemoveCycle(slot);
    }
}

TEST_F(PaletteTest, ANewPaletteShowsWithoutAPresent) {
    PICTURE* p = CreatePicture(640, 480, 63);
    g_Screen->SetLayer(0, p, 0);
    g_Screen->Present();
    uint32_t frames = PlatHeadlessFramesPresented();
    PalSetPalette(&ramp_);
    PlatHeadlessAdvance(1);
    PlatPump();
    // The frame count stays as it was while the backend already has the new palette. Its 8-bit red
    // is 252, which is 63 x 4.
    EXPECT_EQ(PlatHeadlessFramesPresented(), frames);
    EXPECT_EQ(PlatHeadlessLastPalette()[63].r, 252);
    // The screen still refers to the picture, so it is taken off there before it is freed.
    g_Screen->RemoveObject(p);
    FreePicture(p);
}
} // namespace
