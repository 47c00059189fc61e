// The bounds of the values that grow in play, held in one place for both sides: every step that
// adds to such a value stops at its bound, and the load check holds a saved game's values to the
// same bounds, so that a save taken at a bound and played on still saves values the check takes.
// No game comes near any of them; only an edited file starts there.
#pragma once
#include <cstdint>

// A player's money of every kind (cash in both directions, deposit, accrued interest, points):
// a hundred times the limit cash and deposit are clamped to after each change, so that sums of
// such amounts stay far from the float's large values and from int conversions.
constexpr float kMoneyRange = 1e8f;
// The two totals a game's players pay into, the paid rent and the fines, in both directions.
constexpr float kTotalsRange = 1e9f;
// Inflation rises every month from 1; the bank interest is raised by events a little at a time.
constexpr float kInflationTop = 1e4f;
constexpr float kBankInterestTop = 1e3f;
// A straight run counts squares walked in one direction, never longer than the largest board.
constexpr float kLongestRun = 4096.0f;

enum : int32_t {
    // A turn's decision adds parameters to tool preferences and attitudes a few dozen times, so
    // each is bounded to keep every such sum inside an int. A real game's parameters stay below
    // 50,000 (nothing in play changes them), its preferences and attitudes a few thousand a year.
    COMPUTER_PARAMETER_LIMIT = 100000,
    COMPUTER_PREFERENCE_LIMIT = 10000000,
    COMPUTER_ATTITUDE_LIMIT = 10000000,
};

enum : uint32_t {
    // A player in debt is counted one more day at each day step; the day that counts it past
    // this many leaves it out of the game.
    DEBT_DAYS_ALLOWED = 14,
    // A stock grows by one tool a purchase, find or gift.
    TOOL_STOCK_LIMIT = 99999,
    // The days elapsed since the start and the calendar's years: each day adds one. A game of
    // limited length ends on its last anniversary, which the load check holds within the year
    // limit; the calendar of a game of no limited length stops on its last day (far beyond any
    // run of the program).
    CALENDAR_DAYS_LIMIT = 0x7FFFFFFF,
    CALENDAR_YEAR_LIMIT = 0x7FFFFFFF,
};

// `value` + `amount`, held within -limit..limit.
inline int32_t AddWithin(int32_t value, int64_t amount, int32_t limit) {
    const int64_t sum = (int64_t)value + amount;
    return (int32_t)(sum > limit ? limit : sum < -limit ? -limit : sum);
}

// `value` held within low..high.
inline float HeldWithin(float value, float low, float high) {
    return value > high ? high : value < low ? low : value;
}

// One tool more in a stock, which stops at its limit.
inline void AddToStock(uint32_t* count) {
    if (*count < TOOL_STOCK_LIMIT) ++*count;
}
