// The game date and the economy settings of a board game, with their new-game values.
#pragma once
#include <cstdint>

// The date block as saved and copied: month 1..12, day 1..31, year, weekday 0..6 (0 Sunday),
// days elapsed.
struct CALENDAR {
    uint32_t month;
    uint32_t day;
    uint32_t year;
    uint32_t weekday;
    uint32_t daysElapsed;
};

enum : uint32_t {
    GENFLAG_NORMAL_SPEED = 0x1,
    GENFLAG_LOAD = 0x2,
    GENFLAG_QUIT = 0x4,         // the game is left for the title
    GENFLAG_RANKING = 0x8,      // a tool asked for its user's statement
    GENFLAG_TOOL_IN_USE = 0x10, // a tool's card is showing
};

enum : uint32_t {
    BONUS_STEP = 50,       // the bonus square's jackpot starts at 50 and grows in steps of 50 ...
    BONUS_TOP = 450,       // ... and starts again at 50 past 450
    SHOP_FULL_PRICE = 100, // the tool shop's discount, in percent of the price, with no sale on
};

// The calendar's lengths: a week of weekdays 0..6, the months 1..12, and a leap year every
// fourth year, whose February has 29 days.
enum : uint32_t { WEEK_DAYS = 7, YEAR_MONTHS = 12, FEBRUARY = 2, LEAP_CYCLE = 4 };

extern uint32_t g_Month, g_Day, g_Year, g_Weekday, g_DayCount;
extern CALENDAR g_StartCalendar;

extern uint32_t g_RoundPerDayDays;
extern uint32_t g_RoundPerDay;
extern uint32_t g_RoundPerDayCounter;
extern float g_Inflation;
extern float g_BankInterest;
extern uint32_t g_SaveReserved;
extern uint32_t g_GeneralFlag;
extern uint32_t g_GeneralData;
// Written only through the money audit's writers (players/money_ledger.h).
extern float g_PaidRentTotal;
extern float g_TotalFine;
extern uint32_t g_Bonus;
extern float g_ToolShopDiscount;
extern uint32_t g_DiscountDays;
extern uint32_t g_BankClosedDays;
extern uint32_t g_AutoSaveIndex;

// The game's calendar: every fourth year a leap year; the days of month 1..12 of a year.
bool IsLeapYear(uint32_t year);
uint32_t DaysInMonth(uint32_t month, uint32_t year);
// Whether the block names a day of that calendar: month 1..12, a day of the month, weekday 0..6.
bool IsCalendarDay(const CALENDAR& date);

// The live date into one block and back (saving and loading copy it whole).
CALENDAR GetLiveCalendar();
void SetLiveCalendar(const CALENDAR& date);

// Month, day, weekday and year from the system's local date, copied into the start date too.
void SetCalendarFromSystemClock();
// The date from the clock and every setting to its new-game value.
void ResetGameSettings();
