// The check of a player record's words against what a player of its character and seat writes,
// beyond the bounds its fields carry: the figure's mode and facing copy, the die, the marks, the
// flags, the portrait and the profile bytes.
#pragma once
#include <cstdint>

struct LOADNOTE;

// `record` is a record of seat `seat` whose length, character, seat word and bounded words are
// checked.
// 1 when every word holds a value the game writes, else 0 with the reason, which names the
// field.
int CheckPlayerRecordWords(const uint8_t* record, uint32_t seat, LOADNOTE* note);
