// The game date and economy settings: their globals, the date from the system clock, and the
// reset for a new game.
#include "players/game_settings.h"

#include <cstdlib>
#include <ctime>

#include "engine/app_state.h"
#include "platform/platform.h"
#include "players/money_ledger.h"

// Holds the live date and economy values as plain globals, with the date the game started on kept
// apart in a calendar record. A new game reads the system clock into both dates and then puts the
// economy values and counters back to their starting values. The calendar helpers check a date or
// move it in and out of the globals as one record.
uint32_t g_Month = 1, g_Day = 1, g_Year = 2000, g_Weekday = 0, g_DayCount = 0;
CALENDAR g_StartCalendar = {1, 1, 2000, 0, 0};

uint32_t g_RoundPerDayDays = 0;
uint32_t g_RoundPerDay = 1;
uint32_t g_RoundPerDayCounter = 0;
float g_Inflation = 1.0f;
float g_BankInterest = 1.2f;
uint32_t g_SaveReserved = 0;
uint32_t g_GeneralFlag = GENFLAG_NORMAL_SPEED;
uint32_t g_GeneralData = 0;
float g_PaidRentTotal = 0.0f;
float g_TotalFine = 0.0f;
uint32_t g_Bonus = BONUS_STEP;
float g_ToolShopDiscount = (float)SHOP_FULL_PRICE;
uint32_t g_DiscountDays = 0;
uint32_t g_BankClosedDays = 0;
uint32_t g_AutoSaveIndex = 0;

namespace {
// Reads one field as a decimal number, so "08" gives 8. A result that does not fit the buffer
// gives 0.
uint32_t DateField(const struct tm& local, const char* format) {
    char buffer[10];
    if (strftime(buffer, sizeof buffer, format, &local) == 0) return 0;
    return (uint32_t)atoi(buffer);
}
} // namespace

bool IsLeapYear(uint32_t year) {
    return year % LEAP_CYCLE == 0;
}

// Any month outside the named ones gives 31, even an invalid one, so callers must check the month
// themselves.
uint32_t DaysInMonth(uint32_t month, uint32_t year) {
    if (month == FEBRUARY) return IsLeapYear(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The month is tested before its length is asked for. The weekday is only checked for range, not
// against the date, and the elapsed days are not checked.
bool IsCalendarDay(const CALENDAR& date) {
    return date.month >= 1 && date.month <= YEAR_MONTHS && date.day >= 1 &&
           date.day <= DaysInMonth(date.month, date.year) && date.weekday < WEEK_DAYS;
}

CALENDAR GetLiveCalendar() {
    return {g_Month, g_Day, g_Year, g_Weekday, g_DayCount};
}

// Replaces the live date only; the start date keeps its value.
void SetLiveCalendar(const CALENDAR& date) {
    g_Month = date.month;
    g_Day = date.day;
    g_Year = date.year;
    g_Weekday = date.weekday;
    g_DayCount = date.daysElapsed;
}

// Going through strftime gives months from 1 and the full year, where the tm fields count from 0
// and from 1900. The elapsed days are left as they were in both dates.
void SetCalendarFromSystemClock() {
    time_t now = (time_t)PlatWallClockSeconds();
    struct tm local;
    localtime_r(&now, &local);
    g_Month = DateField(local, "%m");
    g_Day = DateField(local, "%d");
    g_Weekday = DateField(local, "%w");
    g_Year = DateField(local, "%Y");
    g_StartCalendar.month = g_Month;
    g_StartCalendar.day = g_Day;
    g_StartCalendar.weekday = g_Weekday;
    g_StartCalendar.year = g_Year;
}

void ResetGameSettings() {
    SetCalendarFromSystemClock();
    g_RoundPerDayDays = 0;
    g_RoundPerDay = 1;
    g_Inflation = 1.0f;
    g_BankInterest = 1.2f;
    g_SaveReserved = 0;
    g_GeneralFlag = GENFLAG_NORMAL_SPEED;
    g_GeneralData = 0;
    SetPaidRentTotal(0.0f, MONEY_OTHER);
    SetFineTotal(0.0f, MONEY_OTHER);
    g_Bonus = BONUS_STEP;
    g_ToolShopDiscount = (float)SHOP_FULL_PRICE;
    g_DiscountDays = 0;
    g_BankClosedDays = 0;
    g_FramePeriod = 4;
    g_AutoSaveIndex = 0;
    g_RoundPerDayCounter = 0;
    // The clock reading above does not touch the day count, so it has to be cleared here.
    g_DayCount = 0;
}
