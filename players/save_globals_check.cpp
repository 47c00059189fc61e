// The saved globals checked field by field: each word against the values the game's own steps
// give it (a new game's reset, the tools and events that change a setting, the day's count-down),
// so that a damaged file is refused before anything of it is carried into the game or into the
// next save.
#include "players/save_globals_check.h"

#include <cmath>

#include "engine/controller.h"
#include "engine/controller_layout.h"
#include "engine/game_counts.h"
#include "engine/load_note.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/save_file.h"
#include "rules/bad_events.h"
#include "rules/good_events.h"
#include "rules/status_tools.h"

namespace {
enum : uint32_t {
    // Bits a save keeps: the load, quit and ranking requests of the saving frame are not written,
    // and a tool's card is never showing when the round end or the system menu saves.
    SAVED_FLAG_BITS = GENFLAG_NORMAL_SPEED,
};

// Days from a fixed origin to the date in the game's calendar (month and day checked before).
uint64_t DayNumber(const CALENDAR& c) {
    const uint64_t year = c.year;
    uint64_t days = 365 * year + (year + LEAP_CYCLE - 1) / LEAP_CYCLE;
    for (uint32_t m = 1; m < c.month; ++m)
        days += DaysInMonth(m, c.year);
    return days + c.day - 1;
}

bool SameDay(const CALENDAR& a, const CALENDAR& b) {
    return a.month == b.month && a.day == b.day && a.year == b.year && a.weekday == b.weekday &&
           a.daysElapsed == b.daysElapsed;
}

int CheckCalendars(const CALENDAR& live, const CALENDAR& start, LOADNOTE* note) {
    if (!IsCalendarDay(live))
        return LoadRefuse(note,
                          "save file: live date %u-%u-%u (weekday %u), a day of the calendar "
                          "expected",
                          live.year, live.month, live.day, live.weekday);
    // A start no calendar reaches would never see the game's length come round.
    if (!IsCalendarDay(start))
        return LoadRefuse(note,
                          "save file: start date %u-%u-%u (weekday %u), a day of the calendar "
                          "expected",
                          start.year, start.month, start.day, start.weekday);
    // Room for the days play adds: the years and the days elapsed stay far from their words' end.
    if (live.year > CALENDAR_YEAR_LIMIT || start.year > CALENDAR_YEAR_LIMIT)
        return LoadRefuse(note, "save file: live year %u and start year %u, 0..%u expected",
                          live.year, start.year, (unsigned)CALENDAR_YEAR_LIMIT);
    const uint64_t from = DayNumber(start), to = DayNumber(live);
    if (to < from)
        return LoadRefuse(note,
                          "save file: start date %u-%u-%u after the live date %u-%u-%u, at most "
                          "the live date expected",
                          start.year, start.month, start.day, live.year, live.month, live.day);
    return 1;
}

// The start date is the day the game began (day 0); the live date has moved on one day, one
// weekday and one elapsed day at a time since.
int CheckDaysElapsed(const CALENDAR& live, const CALENDAR& start, LOADNOTE* note) {
    if (start.daysElapsed != 0)
        return LoadRefuse(note, "save file: start date's days elapsed %u, 0 expected",
                          start.daysElapsed);
    const uint64_t days = DayNumber(live) - DayNumber(start);
    if (days > CALENDAR_DAYS_LIMIT)
        return LoadRefuse(note,
                          "save file: live date %llu days after the start date, 0..%u expected",
                          (unsigned long long)days, (unsigned)CALENDAR_DAYS_LIMIT);
    if (live.daysElapsed != days)
        return LoadRefuse(note,
                          "save file: live date's days elapsed %u, %llu expected (the days from "
                          "the start date)",
                          live.daysElapsed, (unsigned long long)days);
    const uint32_t weekday = (uint32_t)((start.weekday + days) % WEEK_DAYS);
    if (live.weekday != weekday)
        return LoadRefuse(note,
                          "save file: live date's weekday %u, %u expected (%llu days after the "
                          "start's weekday %u)",
                          live.weekday, weekday, (unsigned long long)days, start.weekday);
    return 1;
}

// A game of limited length ends at the end of the start's anniversary that completes its years
// (a start on 29 February has it on 28 February of a year without that day), before the round
// end saves: a saved live date lies on or before it, and it lies within the year limit, so that
// no accepted game runs its calendar past the limit before it ends.
int CheckGameEnd(const SAVEGLOBALS& g, LOADNOTE* note) {
    if (g.gameLength == GAME_LENGTH_UNLIMITED) return 1;
    const CALENDAR& start = g.start;
    const uint64_t endYear = (uint64_t)start.year + (uint32_t)g.gameLength;
    if (endYear > CALENDAR_YEAR_LIMIT)
        return LoadRefuse(note,
                          "save file: the game's end in year %llu (%d years from the start), at "
                          "most year %u expected",
                          (unsigned long long)endYear, (int)g.gameLength,
                          (unsigned)CALENDAR_YEAR_LIMIT);
    CALENDAR end = start;
    end.year = (uint32_t)endYear;
    if (end.day > DaysInMonth(end.month, end.year)) end.day = DaysInMonth(end.month, end.year);
    if (DayNumber(g.live) <= DayNumber(end)) return 1;
    return LoadRefuse(note,
                      "save file: live date %u-%u-%u after the game's last day %u-%u-%u (%d years "
                      "from the start), on or before it expected",
                      g.live.year, g.live.month, g.live.day, end.year, end.month, end.day,
                      (int)g.gameLength);
}

int CheckDates(const SAVEHEADER& header, const SAVEGLOBALS& g, LOADNOTE* note) {
    if (!CheckCalendars(g.live, g.start, note)) return 0;
    const CALENDAR& h = header.date;
    const CALENDAR& live = g.live;
    if (!SameDay(h, live))
        return LoadRefuse(note,
                          "save file: header date %u-%u-%u (weekday %u, day %u), the globals' "
                          "%u-%u-%u (weekday %u, day %u) expected",
                          h.year, h.month, h.day, h.weekday, h.daysElapsed, live.year, live.month,
                          live.day, live.weekday, live.daysElapsed);
    return CheckDaysElapsed(live, g.start, note) && CheckGameEnd(g, note);
}

// The globals' floats: no NaN or infinity, and within the bounds their fields carry.
int CheckReals(const SAVEGLOBALS& g, LOADNOTE* note) {
    for (const SAVEGLOBALFIELD& r : kSaveGlobalFields) {
        if (!r.real) continue;
        const SAVEDFIELD& f = r.field;
        const float v = g.*r.real, low = (float)f.low, high = (float)f.high;
        if (!std::isfinite(v) || (f.ranged && (v < low || v > high)))
            return LoadRefuse(note, "save file: %s %.9g, %.9g..%.9g expected", f.name, (double)v,
                              (double)low, (double)high);
    }
    return 1;
}

// The words that hold a plain range, in file order.
int CheckWordRanges(const SAVEGLOBALS& g, LOADNOTE* note) {
    for (const SAVEGLOBALFIELD& r : kSaveGlobalFields) {
        if (!r.word || !r.field.ranged) continue;
        const SAVEDFIELD& f = r.field;
        const uint32_t v = g.*r.word, low = (uint32_t)f.low, high = (uint32_t)f.high;
        if (v < low || v > high)
            return LoadRefuse(note, "save file: %s %u, %u..%u expected", f.name, v, low, high);
    }
    return 1;
}

// Two rounds a day last the days tool 16 gives them; the day that ends them sets one round
// again. The rounds done today stay below the day's rounds: the round that reaches them ends
// the day before the save.
int CheckRounds(const SAVEGLOBALS& g, LOADNOTE* note) {
    const bool doubled = g.roundPerDay == DOUBLED_ROUNDS;
    const uint32_t low = doubled ? 1 : 0, high = doubled ? (uint32_t)DOUBLED_ROUND_DAYS : 0;
    if (g.roundPerDayDays < low || g.roundPerDayDays > high)
        return LoadRefuse(note,
                          "save file: days left of the rounds a day %u, %u..%u expected with %u "
                          "rounds a day",
                          g.roundPerDayDays, low, high, g.roundPerDay);
    if (g.roundPerDayCounter >= g.roundPerDay)
        return LoadRefuse(note, "save file: rounds done today %u, 0..%u expected",
                          g.roundPerDayCounter, g.roundPerDay - 1);
    return 1;
}

int CheckEconomy(const SAVEGLOBALS& g, LOADNOTE* note) {
    if (g.bonus < BONUS_STEP || g.bonus > BONUS_TOP || g.bonus % BONUS_STEP)
        return LoadRefuse(note, "save file: bonus %u, a multiple of %u in %u..%u expected", g.bonus,
                          (unsigned)BONUS_STEP, (unsigned)BONUS_STEP, (unsigned)BONUS_TOP);
    // The sale's discount ends with its days: full price exactly when no day is left.
    if ((g.discountDays == 0) != (g.toolShopDiscount == (float)SHOP_FULL_PRICE))
        return LoadRefuse(note,
                          "save file: discount days %u with the tool shop discount %.9g, a full "
                          "price (100) exactly when no day is left expected",
                          g.discountDays, (double)g.toolShopDiscount);
    if (g.generalFlag & ~(uint32_t)SAVED_FLAG_BITS)
        return LoadRefuse(note, "save file: general flag 0x%x, bits of 0x%x expected",
                          g.generalFlag, (unsigned)SAVED_FLAG_BITS);
    const uint32_t data = g.generalData;
    if (data >= SAVE_SLOTS && (data < SAVE_SLOT_RING || data >= SAVE_SLOT_RING + SAVE_RING_SLOTS))
        return LoadRefuse(note, "save file: general data %u, a slot 0..5 or 10..15 expected", data);
    return 1;
}

// A seat's controller as the writer sees it: a keyboard's key set, a joystick's number; a mouse
// has no number and a seat without a controller is filled on load, so their words are ignored.
int CheckControllers(const SAVEGLOBALS& g, LOADNOTE* note) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint32_t kind = g.controllerKinds[seat], device = g.controllerDevices[seat];
        if (kind != CTRL_KEYBOARD && kind != CTRL_JOYSTICK && kind != CTRL_MOUSE &&
            kind != CTRL_NONE)
            return LoadRefuse(note,
                              "save file: controller kind of seat %u is %u, %u (keyboard), %u "
                              "(joystick), %u (mouse) or %u (none) expected",
                              seat, kind, (unsigned)CTRL_KEYBOARD, (unsigned)CTRL_JOYSTICK,
                              (unsigned)CTRL_MOUSE, (unsigned)CTRL_NONE);
        const uint32_t devices = kind == CTRL_KEYBOARD   ? (uint32_t)KEY_SET_COUNT
                                 : kind == CTRL_JOYSTICK ? (uint32_t)LAYOUT_JOYSTICKS
                                                         : 0u;
        if (devices && device >= devices)
            return LoadRefuse(note, "save file: controller device of seat %u is %u, 0..%u expected",
                              seat, device, devices - 1);
    }
    return 1;
}
} // namespace

int CheckSaveGlobals(const SAVEHEADER& header, const SAVEGLOBALS& g, LOADNOTE* note) {
    if (!CheckWordRanges(g, note)) return 0;
    if (g.mapNumber != header.mapNumber)
        return LoadRefuse(note, "save file: map %u in the globals, the header's %u expected",
                          g.mapNumber, header.mapNumber);
    // A game is only ever started on a map that map select offers.
    if (g.mapNumber >= MAP_FILE_LIMIT)
        return LoadRefuse(note, "save file: map %u, 0..%u (the maps map select offers) expected",
                          g.mapNumber, (unsigned)MAP_FILE_LIMIT - 1);
    if (g.gameLength != GAME_LENGTH_UNLIMITED &&
        (g.gameLength < 1 || g.gameLength >= GAME_LENGTH_MAX))
        return LoadRefuse(note, "save file: game length %d, -1 or 1..%u expected",
                          (int)g.gameLength, (unsigned)GAME_LENGTH_MAX - 1);
    if (!CheckReals(g, note) || !CheckRounds(g, note) || !CheckEconomy(g, note) ||
        !CheckControllers(g, note))
        return 0;
    return CheckDates(header, g, note);
}
