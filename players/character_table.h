// The seven characters: what each character class sets at construction (name, portrait, money,
// marks, die, starting tools) and gives on the first day of each month.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : uint32_t {
    PLAYER_PORTRAIT_BASE = 23, // portrait id = base + 4 x character id + seat
};

// How a character's starting tools are given (never while g_DebugMode is set).
enum : uint32_t {
    START_TOOLS_NONE = 0,
    START_TOOLS_DRAWN = 1, // START_TOOL_DRAWS distinct kinds drawn from g_StartToolKinds, one each
    START_TOOLS_ALL = 2,   // one of every tool 0..41
};

enum : int32_t { NO_WEEKDAY_ACTION = -1 };

struct CHARACTERINFO {
    uint32_t id;
    const char* name;
    const char* className;
    uint32_t portraitBase; // the portrait id of seat s is portraitBase + s
    float startingMoney;   // cash, and the same again as the bank deposit
    uint32_t marks;        // PERM_MARK_* bits ORed into the base permission mask
    uint32_t dieFaces;
    uint32_t startingTools; // START_TOOLS_*
    uint32_t giftCount;     // tools given on the first day of each month, after the base gift
    uint32_t giftTools[2];
    int32_t actionWeekday; // the weekday whose turns the weekday action replaces, or none
};

extern const CHARACTERINFO g_Characters[CHARACTER_COUNT];
