// The countdown clock against its numbers: the seconds its digits show, the break of its frame
// in the tick from 301 to 300, the pieces starting to fall at 299 and 219, the hands' pace, the
// digits' rise, and digits that never index past their ten pictures.
#include <gtest/gtest.h>

#include "minigames/mg_clock.h"
#include "tests/minigames/minigame_pack_fixture.h"

namespace {
// Drives MGCLOCK objects by hand and checks both what their getters report and the pixels they
// leave in g_Backdrop1 or in a panel picture. SetTime() gives the start and Tick() counts it down
// by one, while RiseStep() brings the digits up on a count of its own and Draw() puts the present
// state on the screen picture. Each test makes its own clocks, so no time or hand position carries
// over; pictures are cleared before their pixels are read.
class MgClockTest : public MiniGamePackTest {
protected:
    // The clock's digits risen into place and drawn once into a cleared screen picture: the
    // colours at the tens' and the units' places.
    static void DrawnDigits(MGCLOCK* clock, int* tens, int* units) {
        clock->ShowDigits(1);
        // The digits rest at y 387, so the pixels read below at row 388 lie inside them only once
        // the rise is complete.
        while (!clock->HasRisen())
            clock->RiseStep();
        FillPicture(g_Backdrop1, 0);
        // The digit pictures start at 16 with colours that follow one another, so the distance
        // from picture 16's colour is the digit itself: 45 on the clock reads back as 4 and 5.
        clock->Draw();
        *tens = At(g_Backdrop1, 40, 388) - FixtureColour(16);
        *units = At(g_Backdrop1, 81, 388) - FixtureColour(16);
    }
};

TEST_F(MgClockTest, TheDigitsShowTheSecondsLeftAStartedSecondCounted) {
    struct CASE {
        int32_t set, ticks, time, shown;
    };
    // Thirty ticks make a second, and the quotient is rounded up: 1349 / 30 is 44.97 and shows 45,
    // while 1320 / 30 is exactly 44. 2971 would round up to 100 and is held at 99. The case of 5
    // ticks from 1 shows that ticking on after the end leaves the time at 0.
    const CASE cases[] = {
        {1350, 0, 1350, 45},
        {1350, 1, 1349, 45},
        {1350, 30, 1320, 44},
        {2, 1, 1, 1},
        {1, 1, 0, 0},
        {1, 5, 0, 0},
        // A negative time shows 0 and a time past 99 seconds shows 99.
        {-60, 0, -60, 0},
        {3000, 0, 3000, 99},
        {2971, 0, 2971, 99},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set << " less " << c.ticks);
        MGCLOCK clock;
        clock.SetTime(c.set);
        for (int i = 0; i < c.ticks; ++i)
            clock.Tick();
        EXPECT_EQ(clock.GetTime(), c.time);
        EXPECT_EQ(clock.IsTimeUp(), c.time < 1 ? 1 : 0);
        int tens, units;
        DrawnDigits(&clock, &tens, &units);
        EXPECT_EQ(tens, c.shown / 10);
        EXPECT_EQ(units, c.shown % 10);
    }
}

TEST_F(MgClockTest, TheFrameBreaksInTheTickFrom301To300AndOnlyThen) {
    PICTURE* panel = CreatePicture(640, 144, 0);
    // 301 ticks into 300 and breaks the frame; 300 ticks straight to 299 and must stay whole. The
    // break therefore hangs on arriving at 300 by a tick, not on the time being 300 or less.
    for (int32_t start : {301, 300}) {
        SCOPED_TRACE(start);
        // Both starts share one panel, so the corner stamped by the first has to be wiped before
        // the second is checked.
        FillPicture(panel, 0);
        MGCLOCK clock;
        clock.SetPanelPicture(panel);
        clock.ShowHands(1);
        clock.SetTime(start);
        clock.Tick();
        EXPECT_EQ(clock.ArePiecesFalling(), start == 301 ? 1 : 0);
        EXPECT_EQ(clock.AreHandsShown(), start == 301 ? 0 : 1);
        EXPECT_EQ(At(panel, 29, 29), start == 301 ? FixtureColour(179) : 0)
            << "the corner without its frame is stamped into the panel";
        while (!clock.IsTimeUp())
            clock.Tick();
        EXPECT_EQ(clock.AreHandsShown(), start == 301 ? 0 : 1) << "the hands turn to the end";
    }
    FreePicture(panel);
}

TEST_F(MgClockTest, PiecesFirstMoveAt299And219UpFirstThenFaster) {
    MGCLOCK clock;
    clock.SetTime(301);
    clock.Tick();
    clock.Draw();
    EXPECT_EQ(clock.GetPieceY(0), 336) << "at 300 nothing moves yet";
    int32_t last[MGCLOCK_PIECES];
    for (int k = 0; k < MGCLOCK_PIECES; ++k)
        last[k] = clock.GetPieceY(k);
    // Zero stands for "not seen yet" in these arrays. That works because the loop below ends at
    // 200, so a recorded time is never 0.
    int firstMove[MGCLOCK_PIECES] = {}, firstStep[MGCLOCK_PIECES] = {};
    int secondStep[MGCLOCK_PIECES] = {};
    while (clock.GetTime() > 200) {
        clock.Tick();
        clock.Draw();
        for (int k = 0; k < MGCLOCK_PIECES; ++k) {
            // This check comes before the first move is recorded; the other way round, the first
            // step would also be taken as the second.
            if (firstMove[k] && !secondStep[k]) secondStep[k] = clock.GetPieceY(k) - last[k];
            if (clock.GetPieceY(k) != last[k] && !firstMove[k]) {
                firstMove[k] = clock.GetTime();
                firstStep[k] = clock.GetPieceY(k) - last[k];
            }
            last[k] = clock.GetPieceY(k);
        }
    }
    for (int k = 0; k < MGCLOCK_PIECES; ++k) {
        SCOPED_TRACE(k);
        // Pieces let go ten ticks apart: piece 0 at 299, piece 3 at 269, piece 8 at 219.
        EXPECT_EQ(firstMove[k], 299 - 10 * k);
        EXPECT_EQ(firstStep[k], -7);
        EXPECT_EQ(secondStep[k], -6);
    }
    // The time bound ends the loop even if a piece never leaves the screen.
    while (clock.ArePiecesFalling() && clock.GetTime() > 0) {
        clock.Tick();
        clock.Draw();
    }
    EXPECT_EQ(clock.ArePiecesFalling(), 0) << "once the last piece is off the screen";
    EXPECT_GT(clock.GetPieceY(8), 480);
}

TEST_F(MgClockTest, TheFastHandTurnsOnceASecondAndTheSlowHandStepsWithIt) {
    MGCLOCK clock;
    clock.SetTime(1800);
    // The values fit two fifths of a position a tick, cut to a whole number: tick 7 gives 2.8 and
    // reads 2, tick 10 gives 4.
    const int fastAfter[] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4};
    for (int i = 0; i < 10; ++i) {
        clock.Tick();
        EXPECT_EQ(clock.GetFastHand(), fastAfter[i]) << "tick " << i + 1;
    }
    for (int i = 10; i < 30; ++i)
        clock.Tick();
    // Thirty ticks make 12 positions, which brings the fast hand round to 0 and moves the slow
    // hand on by one.
    EXPECT_EQ(clock.GetFastHand(), 0);
    EXPECT_EQ(clock.GetSlowHand(), 1);
    clock.SetTime(900);
    EXPECT_EQ(clock.GetSlowHand(), 0) << "a new time starts the hands again";
}

TEST_F(MgClockTest, TheDigitsRiseInto387In34And32Steps) {
    MGCLOCK clock;
    EXPECT_EQ(clock.GetDigitY(0), 982);
    EXPECT_EQ(clock.GetDigitY(1), 915);
    for (int step = 1; step <= 34; ++step) {
        // HasRisen() waits for both digits: digit 1 is in place after step 32, yet the answer
        // stays false until digit 0 arrives two steps later.
        EXPECT_FALSE(clock.HasRisen());
        clock.RiseStep();
        if (step == 32) {
            EXPECT_EQ(clock.GetDigitY(1), 387);
        }
    }
    EXPECT_TRUE(clock.HasRisen());
    EXPECT_EQ(clock.GetDigitY(0), 387);
    clock.RiseStep();
    EXPECT_EQ(clock.GetDigitY(0), 387);
}
} // namespace
