// The random sequence and its scaling, the tick counter and its busy wait, the allocator.
#include <gtest/gtest.h>

#include "engine/memory.h"
#include "engine/random.h"
#include "engine/tick_timer.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/timer.h"

// Drives the random generator, the tick timer and the allocator with fixed inputs and compares
// exact results. The timer tests share a fixture on the headless backend, where time moves by
// explicit advances and by waits, so tick counts are exact. Seeds come before draws, because the
// sequence depends on them.
TEST(Random, ClassicSequenceForSeedOne) {
    SeedRandom(1);
    EXPECT_EQ(RandomRaw(), 41);
    EXPECT_EQ(RandomRaw(), 18467);
    EXPECT_EQ(RandomRaw(), 6334);
    EXPECT_EQ(RandomRaw(), 26500);
}

TEST(Random, Scaling) {
    struct Case {
        // The results fit r * n / 32768 rounded down: 16383 * 6 = 98298 gives 2, and 32767 * 6
        // gives 5, where a divisor of 32767 would give 6.
        int r, n, expected;
    } cases[] = {
        {32767, 6, 5}, {0, 6, 0}, {16383, 6, 2}, {32766, 6, 5}, {32767, 1, 0}, {12345, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleRandom(c.r, c.n), c.expected) << c.r << " " << c.n;
}

TEST(Random, StaysInRange) {
    SeedRandom(7);
    for (int i = 0; i < 10000; ++i) {
        int v = Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ASSERT_EQ(Random(1), 0);
    }
}

class TickTimer : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_TRUE(TimerStart());
    }
    void TearDown() override { TimerStop(); }
};

TEST_F(TickTimer, CountsSixMillisecondPeriods) {
    EXPECT_EQ(g_Tick.load(), 0u);
    PlatHeadlessAdvance(60);
    EXPECT_EQ(g_Tick.load(), 10u);
}

TEST_F(TickTimer, WaitTicks) {
    WaitTicks(0);
    EXPECT_EQ(PlatTimeMs(), 0u);
    WaitTicks(288);
    EXPECT_EQ(g_Tick.load(), 288u);
    // 288 ticks of 6 ms each make 1728 ms.
    EXPECT_EQ(PlatTimeMs(), 1728u);
}

TEST_F(TickTimer, OverlappingCallbackCountsNothing) {
    g_TickBusy = 1;
    TimerTick(0, nullptr);
    EXPECT_EQ(g_Tick.load(), 0u);
    g_TickBusy = 0;
    TimerTick(0, nullptr);
    EXPECT_EQ(g_Tick.load(), 1u);
}

TEST_F(TickTimer, WaitSurvivesTheWrap) {
    g_Tick = 0xFFFFFFFEu;
    WaitTicks(5);
    // 0xFFFFFFFE + 5 passes zero and ends at 3 in 32 bits.
    EXPECT_EQ(g_Tick.load(), 3u);
}

TEST(TickAfter, IsStrictAndWrapSafe) {
    EXPECT_TRUE(TickAfter(105, 104));
    EXPECT_FALSE(TickAfter(104, 104));
    EXPECT_FALSE(TickAfter(103, 104));
    // The unsigned difference is 4, so 2 counts as later.
    EXPECT_TRUE(TickAfter(2, 0xFFFFFFFEu));
}

TEST(Memory, FreeOfNullDoesNothing) {
    MemFree(nullptr);
    void* p = MemAlloc(16);
    ASSERT_NE(p, nullptr);
    MemFree(p);
}
