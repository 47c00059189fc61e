// The characters' profiles, the numbers that give the computer player its personality: the
// profile bytes, the starting attitudes, the computer parameters and the starting tool
// preferences of each character.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "players/character_table.h"

enum : uint32_t {
    PROFILE_BYTE_COUNT = 5,
    PROFILE_PARAM_COUNT = 128,
};

struct CHARPROFILE {
    // 0: no rule reads it; 1..3: the per-cent weights of tool categories 1, 2 and 3; 4: 0.
    int8_t bytes[PROFILE_BYTE_COUNT];
    int32_t attitudes[CHARACTER_COUNT];    // toward each character id; 0 toward itself
    int32_t params[PROFILE_PARAM_COUNT];   // the computer parameters #0..#127
    int32_t toolPrefs[CARRIED_TOOL_KINDS]; // by tool id; larger values are tried first
};

extern const CHARPROFILE g_CharacterProfiles[CHARACTER_COUNT];
