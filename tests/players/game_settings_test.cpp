// The new-game reset of the economy settings and the date from the system clock.
#include "players/game_settings.h"

#include <gtest/gtest.h>

#include "engine/app_state.h"

TEST(GameSettings, ResetGivesTheNewGameValues) {
    // Stale values go in first, so a setting the reset skipped would keep, say, its 99 days or its
    // bonus of 7 and fail below.
    g_RoundPerDay = 2;
    g_RoundPerDayCounter = 1;
    g_Inflation = 3.5f;
    g_GeneralFlag = 0x1A;
    g_Bonus = 7;
    g_FramePeriod = 0;
    g_DayCount = 99;
    g_AutoSaveIndex = 4;
    ResetGameSettings();
    EXPECT_EQ(g_RoundPerDay, 1u);
    EXPECT_EQ(g_RoundPerDayCounter, 0u);
    EXPECT_EQ(g_Inflation, 1.0f);
    EXPECT_EQ(g_BankInterest, 1.2f);
    EXPECT_EQ(g_GeneralFlag, (uint32_t)GENFLAG_NORMAL_SPEED);
    EXPECT_EQ(g_Bonus, 50u);
    EXPECT_EQ(g_ToolShopDiscount, 100.0f);
    EXPECT_EQ(g_FramePeriod, 4u);
    EXPECT_EQ(g_DayCount, 0u);
    EXPECT_EQ(g_AutoSaveIndex, 0u);
    // The date depends on when the test runs, so only ranges are checked; an unsigned weekday of 0
    // to 6 needs no lower bound.
    EXPECT_GE(g_Month, 1u);
    EXPECT_LE(g_Month, 12u);
    EXPECT_LE(g_Weekday, 6u);
    EXPECT_GE(g_Year, 2000u);
    EXPECT_EQ(g_StartCalendar.day, g_Day);
    EXPECT_EQ(g_StartCalendar.daysElapsed, 0u);
}
