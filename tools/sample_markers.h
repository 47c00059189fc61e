// The frame markers the game waits for in the sample animations, and the ones it must not find:
// shared by the animation builder and the checker of the sample set.
#pragma once
#include <cstdint>

// The weekday rest of "anime.dat", normal and small set: it plays until its end has come twice,
// so it carries no marker and never pauses.
enum : int { WEEKDAY_REST = 187, WEEKDAY_REST_SMALL = 624 };

enum : uint16_t {
    MARKER_HALFSTEP = 102,
    MARKER_TURN = 103,
    MARKER_HIT = 111,
};

struct MARKERRULE {
    const char* pack;
    int first, last;
    uint16_t required;  // 0: none required; 0xFFFF: some data marker
    uint16_t forbidden; // 0: none forbidden; 0xFFFF: any data marker
};

extern const MARKERRULE kMarkerRules[];
extern const int kMarkerRuleCount;

// The character rows of "anime.dat" are g_CharacterFrames (players/character_frames.h); rows 0
// and 1 are walking rows.
enum : int { WALKING_ROWS = 2 };
