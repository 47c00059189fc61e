// The check of a player record's words against what a player of its character and seat writes:
// the figure's rows, facings and words, the reserved words, the tool stock, the die, the marks,
// the flags, the portrait, the bankruptcy count and the profile bytes.
#pragma once
#include <cstdint>

struct LOADNOTE;

// `record` is a record of seat `seat` whose length, character (0..6) and seat word are checked.
// 1 when every word holds a value the game writes, else 0 with the reason, which names the
// field.
int CheckPlayerRecordWords(const uint8_t* record, uint32_t seat, LOADNOTE* note);
