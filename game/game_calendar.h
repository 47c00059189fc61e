// The game date moving on by one day, and the game years completed on a date since the start.
#pragma once
#include <cstdint>

// The live date one day on: months of their lengths, February of 29 days in every year divisible
// by four, the weekday after it; the days elapsed are not counted here.
void StepCalendar();
// The game years completed on the live date: the live year minus the start year when the date
// is the start date's anniversary, else 0. A start on 29 February has its anniversary on
// 28 February of the years without that day.
uint32_t YearsCompletedToday();
// Whether the live date is the last one the calendar's words keep (the days elapsed or the year
// at their limit): a game of no limited length stays on it, as nothing else ends such a game.
bool CalendarAtItsLimit();
