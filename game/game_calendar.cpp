// The day-by-day calendar of a board game and its anniversaries.
#include "game/game_calendar.h"

#include "players/game_settings.h"
#include "players/play_limits.h"

// Moves the live date globals on by one day and compares them with the start date and the
// calendar's limits. The weekday turns over by itself, apart from day, month and year.
void StepCalendar() {
    if (++g_Day > DaysInMonth(g_Month, g_Year)) {
        g_Day = 1;
        if (++g_Month > YEAR_MONTHS) {
            g_Month = 1;
            ++g_Year;
        }
    }
    if (++g_Weekday >= WEEK_DAYS) g_Weekday = 0;
}

uint32_t YearsCompletedToday() {
    const CALENDAR& start = g_StartCalendar;
    if (start.month != g_Month) return 0;
    bool leapDayStart = start.month == FEBRUARY && start.day == 29 && IsLeapYear(start.year);
    // From a start on 29 February 2000, 28 February 2001 gives 1, while in 2004 only the 29th
    // matches and gives 4.
    bool matches = start.day == g_Day || (leapDayStart && g_Day == 28 && !IsLeapYear(g_Year));
    return matches ? g_Year - start.year : 0;
}

bool CalendarAtItsLimit() {
    return g_DayCount >= CALENDAR_DAYS_LIMIT ||
           (g_Year >= CALENDAR_YEAR_LIMIT && g_Month == YEAR_MONTHS &&
            g_Day == DaysInMonth(YEAR_MONTHS, g_Year));
}
