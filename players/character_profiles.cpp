// The characters' profiles, laid out as tables of character columns and copied into one record
// per character.
#include "players/character_profiles.h"

#include <iterator>

namespace {

// A row of the computer parameters: the parameter's number and its value by character id.
struct PARAMROW {
    uint32_t index;
    int32_t values[CHARACTER_COUNT];
};

// clang-format off
// Profile bytes: byte 0, the weights of tool categories 1, 2 and 3, byte 4.
constexpr int8_t kProfileBytes[CHARACTER_COUNT][PROFILE_BYTE_COUNT] = {
    {50, 20, 20, 30,  0}, // 0 Pelmutto
    {70, 20, 20, 20,  0}, // 1 Kelvar
    {30, 20, 20, 30,  0}, // 2 Pirali
    {60,  5, 10, 30,  0}, // 3 Marvela
    {90, 20, 20, 10,  0}, // 4 Tobik
    {80, 40,  5, 10,  0}, // 5 Brom
    {50, 20, 20, 40,  0}, // 6 Yellow Pelmutto
};

// Starting attitudes: a row per character whose profile it is, a column per character id the
// attitude is toward.
constexpr int32_t kAttitudes[CHARACTER_COUNT][CHARACTER_COUNT] = {
    // 0    1    2    3    4    5    6
    {  0,  15,   0,  10,  40, 100,  20}, // 0 Pelmutto
    { 10,   0,  20,   0,  60, 100,  15}, // 1 Kelvar
    {  0,  10,   0,   5,  50, 100,  15}, // 2 Pirali
    { 10,  20,   0,   0,  40,  80,  30}, // 3 Marvela
    { 30,  80,  40,   0,   0,  50,  20}, // 4 Tobik
    { 40, 100,  10,   0,  60,   0,  20}, // 5 Brom
    { 40,  20,  10,   0,  80, 100,   0}, // 6 Yellow Pelmutto
};

// Computer parameters: a row per parameter, a column per character id. Wealth places
// count 0 for the richest to 3 for the poorest; per-cent parameters are compared with a
// percentage of the lots counted ahead of the player.
constexpr PARAMROW kParameters[] = {
    // #       0      1      2      3      4      5      6
    {  0, {   25,    25,    25,    25,    25,    25,    25}}, // lot score: price at most 25 per cent of cash
    {  1, {   20,    25,    20,    20,    25,    20,    20}}, // lot score: price 26 to 50 per cent of cash
    {  2, {    0,     0,     0,     0,    20,     0,     0}}, // lot score: price 50 per cent of cash or more
    {  3, {    5,     0,    20,    20,    25,    20,     5}}, // lot score: price below 800
    {  4, { 2000,  1500,  3000,  1000,  1500,   500,  1000}}, // own lot: sell when cash is below this
    {  5, {    1,     1,  1000,     1,     1,   500,   500}}, // own lot: sell when the deposit is below this
    {  6, {   10,     5,    20,     5,    15,     2,     5}}, // own lot: keep when fewer plain lots (kinds 0 and 1) than this
    {  7, {15000, 20000, 20000, 20000, 40000, 16000, 15000}}, // bank: cash kept at least
    {  8, {   50,    50,    70,    70,    30,    20,    60}}, // bank: per cent of cash plus deposit kept in the bank, days 1 to 14
    {  9, {   30,    20,    70,    20,    30,    20,    20}}, // bank: the same, from day 15
    { 10, {    4,     4,     6,     2,     6,     5,     4}}, // tool shop: most tools bought in one visit
    { 11, {   10,    15,    15,    10,    20,     5,    10}}, // tool shop: per cent of cash that may be spent
    { 12, {    0,    20,     0,     0,     0,    20,     0}}, // tool 0: score for building level 1
    { 13, {    0,    20,    20,     0,     0,    20,    20}}, // tool 0: score for level 2
    { 14, {   20,    25,    25,     0,     0,    25,    20}}, // tool 0: score for level 3
    { 15, {   25,    30,    30,    20,    25,    25,    25}}, // tool 0: score for level 4
    { 16, {    5,     5,    10,     5,    10,     5,     5}}, // tool 0: owner is the most disliked
    { 17, {    5,     5,    10,     0,    15,     0,     0}}, // tool 0: owner is the richest
    { 18, {    0,     0,    10,     0,     0,     5,     0}}, // tool 0: owner is the poorest
    { 19, {   25,    20,    90,    50,    50,    20,    35}}, // tool 1: others' lots per cent
    { 21, {    0,     0,     0,     0,     0,     0,     0}}, // tool 1: two rounds a day
    { 22, {    0,    20,    15,     0,     0,    20,     0}}, // tool 2: score for building level 1
    { 23, {   15,    20,    20,     0,     0,    20,    20}}, // tool 2: score for level 2
    { 24, {   25,    25,    25,     0,     0,    25,    20}}, // tool 2: score for level 3
    { 25, {   25,    30,    30,    20,    25,    25,    25}}, // tool 2: score for level 4
    { 26, {    5,     5,    10,     5,    10,     5,     5}}, // tool 2: owner is the most disliked
    { 27, {   10,     5,    10,     0,    15,     0,     0}}, // tool 2: owner is the richest
    { 28, {    0,     0,    10,     0,     0,     5,     5}}, // tool 2: owner is the poorest
    { 29, {   25,    25,    25,    25,    25,     0,    25}}, // tool 3: a character-5 player is in line
    { 31, {   50,    25,    80,    30,    50,    20,    25}}, // tool 3: free lots per cent
    { 32, {    0,     0,     0,     0,     0,     0,     0}}, // tool 3: two rounds a day
    { 33, {    0,     1,     1,     0,     0,     0,     2}}, // tool 4: target mode
    { 34, {  500,   400,  1000,   400,   400,   300,   400}}, // tool 5: cash below
    { 35, {   50,    50,    80,    50,    50,    60,    50}}, // tool 6: own lots per cent
    { 36, {   50,    50,    80,    50,    50,    35,    50}}, // tool 6: free lots per cent
    { 37, {    3,     2,     2,     3,     1,     2,     2}}, // tool 7: target mode; wealth place above
    { 38, {    0,     0,     2,     0,     0,     0,     0}}, // tool 7: wealth place below
    { 40, {    0,     0,     0,     0,     0,     0,     0}}, // tool 7: two rounds a day
    { 41, {   30,    20,    70,    50,    50,    20,    30}}, // tool 8: others' lots per cent
    { 44, {   30,    20,    80,    50,    50,    25,    35}}, // tool 9: others' lots per cent
    { 45, {   20,    20,    20,    20,    20,    20,    20}}, // tool 9: pays double rent
    { 46, {    3,     2,     3,     3,     4,     2,     3}}, // tool 10: wealth place from
    { 47, {    0,     0,     2,     0,     0,     0,     0}}, // tool 10: wealth place below
    { 48, {   10,    10,    10,    10,    10,    10,    10}}, // tool 10: pays double rent and pays rent
    { 51, {   30,    20,    80,    50,    50,    25,    35}}, // tool 11: others' lots per cent
    { 52, {   20,    20,    20,    20,    20,    20,    20}}, // tool 11: pays double rent
    { 53, {    2,     2,     2,     3,     1,     2,     2}}, // tool 12: wealth place from
    { 54, {    0,     0,     0,     0,     0,     0,     0}}, // tool 12: wealth place below
    { 55, {   80,    60,    80,    50,    75,    50,    75}}, // tool 12: two rounds a day; tool 13: others' lots per cent
    { 56, {   20,    25,    25,    50,    25,     0,    25}}, // tool 13: a character-5 player is in line
    { 57, {  -40,   -40,   -40,   -40,   -40,   -40,   -40}}, // tool 13: rent reversed
    { 58, {    3,     3,     3,     3,     3,     2,     2}}, // tool 14: wealth place from
    { 59, {    0,     0,     2,     0,     2,     0,     0}}, // tool 14: wealth place below
    { 60, {    0,     1,     2,     0,     2,     2,     1}}, // tool 15: target mode
    { 61, { 2000,  2000,  5000,  2000,  2000,  2500,  2000}}, // tool 15: cash at most
    { 62, {   15,    15,    15,    15,    15,    15,    15}}, // tool 15: an opponent collects double rent
    { 63, {   25,    25,    20,     0,    25,    25,    25}}, // tool 16: a player is out of action
    { 64, {   25,    20,    25,    20,    20,    25,    25}}, // tool 16: rent reversed
    { 65, {   25,    25,    25,    25,    25,    25,    25}}, // tool 16: a figure follows the player
    { 66, {    0,     1,     2,     0,     0,     0,     0}}, // tool 17: target mode
    { 67, {   35,    35,    20,    35,    50,    35,    35}}, // tool 18: others' lots per cent
    { 68, {  200,   200,   500,   200,   400,   200,   200}}, // tool 18: cash at most
    { 69, {    3,     2,     3,     3,     4,     3,     3}}, // tool 19: wealth place from
    { 70, {    0,     0,     0,     0,     0,     0,     0}}, // tool 19: wealth place below
    { 71, {    0,     0,     0,     0,     0,     0,     0}}, // tool 19: two rounds a day
    { 72, {    2,     2,     3,     2,     2,     3,     3}}, // tool 20: wealth place from
    { 73, {    0,     0,     0,     0,     0,     0,     0}}, // tool 20: two rounds a day
    { 74, {    1,     1,     1,     0,     1,     2,     0}}, // tool 21: target mode
    { 75, {    2,     1,     3,     3,     3,     1,     2}}, // tool 21: building level of the lot beside above
    { 76, {   25,    25,    25,    25,    25,    25,    25}}, // tool 22: event square ahead
    { 77, {    3,     3,     3,     3,     3,     3,     3}}, // tool 23: wealth place from
    { 78, {    0,     0,     2,     0,     0,     0,     0}}, // tool 23: wealth place below
    { 79, {   25,    20,    30,    30,    25,    35,    35}}, // tool 24: free lots per cent
    { 80, {   50,    35,    50,    40,    25,    35,    40}}, // tool 24: others' lots per cent
    { 81, {    0,     2,     0,     0,     1,     2,     0}}, // tool 25: target mode
    { 82, {   50,    25,    50,    20,    50,    50,    35}}, // tool 25: others' lots per cent
    { 83, {    0,     1,     2,     0,     0,     2,     1}}, // tool 26: target mode
    { 84, {    3,     3,     3,     3,     3,     3,     3}}, // tool 27: wealth place from
    { 85, {    0,     0,     2,     0,     2,     0,     0}}, // tool 27: wealth place below
    { 86, {    1,     1,     0,     0,     1,     1,     1}}, // tool 27: target mode
    { 88, {    3,     2,     2,     2,     3,     3,     3}}, // tool 28: wealth place from
    { 89, {   20,    25,    20,    20,    20,    25,    20}}, // tool 28: event square ahead
    { 90, {   50,    25,    80,    20,    75,    50,    50}}, // tool 29: others' lots per cent
    { 91, {    3,     3,     3,     3,     3,     3,     3}}, // tool 29: wealth place from
    { 92, {   80,    60,    70,    50,    80,    60,    80}}, // tool 30: others' lots per cent
    { 93, {   20,    30,    20,    20,    35,    35,    35}}, // tool 30: free lots per cent at most
    { 94, {   25,    25,    25,    25,    25,    25,    25}}, // tool 31: kind-9 square ahead
    { 95, {   25,    25,    25,    25,    25,    25,    25}}, // tool 31: kind-11 square ahead
    { 96, {   50,    35,    30,    35,    50,    30,    35}}, // tool 32: free lots per cent
    { 97, {   50,    35,    40,    35,    50,    30,    50}}, // tool 32: own lots per cent
    { 98, {    1,     1,     1,     1,     1,     1,     1}}, // tool 33: target mode
    { 99, {    3,     3,     3,     3,     3,     3,     3}}, // tool 33: wealth place from
    {100, { 1000,  2000,  5000,  1000,  1000,  1000,  1000}}, // tool 33: cash at most
    {101, {    5,     3,     2,     6,     2,     4,     3}}, // tool 33: divisor of the richest player's money
    {102, {    3,     3,     2,     2,     3,     2,     3}}, // tool 34: wealth place from
    {103, {   20,    25,    25,    25,    25,    25,    25}}, // tool 34: no good events reach the player
    {105, {    3,     1,     0,     0,     3,     3,     2}}, // tool 35: target mode (3: holder of tool effect 15)
    {106, {    0,     1,     2,     0,     0,     2,     1}}, // tool 36: target mode
    {107, {   50,    30,    50,    30,    50,    20,    40}}, // tool 37: others' lots per cent
    {108, {   50,    30,    50,    30,    20,    20,    40}}, // tool 38: others' lots per cent
    {109, {    0,     1,     2,     0,     2,     2,     1}}, // tool 39: target mode
    {110, {    2,     1,     2,     3,     1,     1,     2}}, // tools 40 and 41: wealth place from
    {111, {    0,     1,     2,     0,     1,     0,     0}}, // trap aiming: target mode
    {112, {   10,    10,     5,    10,     5,     5,    15}}, // grudge per attack suffered
    {113, {    3,     5,     5,     2,     1,     5,     5}}, // grudge per rent lot paid and per tool kind hoarded
    {114, {   10,    15,     5,     2,     1,     8,    12}}, // grudge against a player with little in the bank
    {115, {   10,     5,    10,     5,     2,     1,    10}}, // preference: the player is under no-good-events
    {116, {    5,     5,     5,     5,     1,     2,     5}}, // preference: an opponent collects double rent
    {118, {    5,     5,     3,     2,     5,     0,     5}}, // preference: a character-5 player is in line
    {119, {    4,     1,     5,     3,     1,     1,     4}}, // preference: an opponent is under no-bad-events
    {120, {    4,     2,     5,     2,     1,     1,     4}}, // preference: a figure follows an opponent
    {121, {    5,     2,     5,     3,     2,     1,     5}}, // preference: an opponent hoards a tool kind
    {122, {    5,     3,     5,     3,     1,     1,     5}}, // preference: the lot beside
    {123, {    5,     3,     5,     3,     1,     2,     5}}, // preference: the player's own rent statuses
    {124, {    5,     3,     5,     5,     2,     1,     5}}, // preference: lower half of the wealth order; rent reversed
};
// Parameters #20, #30, #39, #42, #43, #49, #50, #87, #104, #117 and #125..#127 are carried in
// the record but change no rule's outcome: they stay 0.

// Starting tool preferences: a row per tool id, a column per character id.
constexpr int32_t kToolPreferences[CARRIED_TOOL_KINDS][CHARACTER_COUNT] = {
    // tool        0   1   2   3   4   5   6
    /*  0 */ { 0, 30, 12, 12,  0, 41,  0},
    /*  1 */ {10, 20, 27, 27,  1, 19,  0},
    /*  2 */ { 0,  0, 11, 11,  2, 40,  0},
    /*  3 */ { 8,  0, 29, 29,  3, 18,  0},
    /*  4 */ { 5, 16, 10, 10,  4, 16,  0},
    /*  5 */ { 5,  0, 37, 37,  5, 21,  0},
    /*  6 */ { 0,  0, 31, 31,  6, 20,  0},
    /*  7 */ {10,  0,  9,  9,  7, 33,  0},
    /*  8 */ {10, 24, 26, 26,  8, 17,  0},
    /*  9 */ { 8,  0, 25, 25,  9, 16,  0},
    /* 10 */ {16,  0, 24, 24, 10, 15,  0},
    /* 11 */ {10, 22, 23, 23, 11, 14,  0},
    /* 12 */ {12,  0, 36, 36, 12, 29,  0},
    /* 13 */ { 0,  0, 35, 35, 13,  8,  0},
    /* 14 */ {14,  0, 22, 22, 14,  7,  0},
    /* 15 */ {20,  0,  8,  8, 15, 32,  0},
    /* 16 */ { 8, 39, 28, 28, 16, 26,  0},
    /* 17 */ { 6,  0,  7,  7, 17, 31,  0},
    /* 18 */ {10,  0, 21, 21, 18,  4,  0},
    /* 19 */ {18,  0, 19, 19, 19,  3,  0},
    /* 20 */ {15,  0, 20, 20, 20, 13,  0},
    /* 21 */ { 0,  0, 32, 32, 21, 27,  0},
    /* 22 */ { 0,  0, 30, 30, 22, 10,  0},
    /* 23 */ {20, 32, 18, 18, 23,  9,  0},
    /* 24 */ {99, 99, 90, 99, 99, 99, 99},
    /* 25 */ {10, 26, 17, 17, 25,  6,  0},
    /* 26 */ { 8,  0,  6,  6, 26, 30,  0},
    /* 27 */ {24, 18, 16, 16, 27,  5,  0},
    /* 28 */ { 5,  0, 15, 15, 28,  2,  0},
    /* 29 */ { 8,  0, 14, 14, 29,  1,  0},
    /* 30 */ { 0,  0,  5,  5, 30, 12,  0},
    /* 31 */ {10,  0, 33, 33, 31, 11,  0},
    /* 32 */ {80, 80, 80, 80, 80, 80, 80},
    /* 33 */ {10,  0, 39, 39, 33, 24,  0},
    /* 34 */ {14,  0, 38, 38, 34, 23,  0},
    /* 35 */ {10,  0,  4,  4, 35, 38,  0},
    /* 36 */ {20,  0,  3,  3, 36, 37,  0},
    /* 37 */ { 2,  0, 34, 34, 37, 22,  0},
    /* 38 */ { 2,  0, 13, 13, 38,  0,  0},
    /* 39 */ {10,  0,  2,  2, 39, 34,  0},
    /* 40 */ {10,  0,  1,  1, 40, 36,  0},
    /* 41 */ {10,  0,  0,  0, 41, 35,  0},
};
// clang-format on

constexpr bool ParameterRowsInOrder() {
    for (uint32_t i = 1; i < std::size(kParameters); ++i)
        if (kParameters[i].index <= kParameters[i - 1].index) return false;
    return kParameters[std::size(kParameters) - 1].index < PROFILE_PARAM_COUNT;
}
static_assert(ParameterRowsInOrder());

constexpr CHARPROFILE Profile(uint32_t character) {
    CHARPROFILE p{};
    for (uint32_t i = 0; i < PROFILE_BYTE_COUNT; ++i)
        p.bytes[i] = kProfileBytes[character][i];
    for (uint32_t i = 0; i < CHARACTER_COUNT; ++i)
        p.attitudes[i] = kAttitudes[character][i];
    for (const PARAMROW& row : kParameters)
        p.params[row.index] = row.values[character];
    for (uint32_t i = 0; i < CARRIED_TOOL_KINDS; ++i)
        p.toolPrefs[i] = kToolPreferences[i][character];
    return p;
}

} // namespace

constexpr CHARPROFILE g_CharacterProfiles[CHARACTER_COUNT] = {
    Profile(0), Profile(1), Profile(2), Profile(3), Profile(4), Profile(5), Profile(6),
};
