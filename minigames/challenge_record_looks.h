// Which pictures show a seat's challenge result in the records and name-entry scenes: by the
// seat's place in the character select and its seat, and by its total and table position.
#pragma once
#include <cstdint>

#include "minigames/challenge_ranking.h"

enum : int32_t {
    CHALLENGE_POSITION_PICTURE = 349, // + table position 0..9, of "sprite2.dat"
    CHALLENGE_POSITIONS = 10,         // a rank byte of 10 or more: no table position
};

// The records scene's backdrop (a PCX entry of "bitmaps.dat") by place and seat 0..3.
int32_t ChallengeResultBackdrop(uint8_t placeByte, uint32_t seat);
// The records scene's portrait, of "sprite2.dat".
int32_t ChallengeResultPortrait(uint8_t placeByte);
// The name entry's portrait, a PCX entry of "bitmaps.dat", by place and seat 0..3.
int32_t NameEntryPortrait(uint8_t placeByte, uint32_t seat);
// The title by total (of "sprite2.dat"): above 70000, 60000, 50000, 40000, 30000, and below.
int32_t ChallengeResultTitle(uint32_t total);
