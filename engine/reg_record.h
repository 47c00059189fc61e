// The registry record: the challenge's best scores, the saved controller layout and the marker
// that unlocks the seventh character, kept scrambled in one 228-byte registry value.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

enum : uint32_t {
    REGRECORD_SIZE = 228,
    REGRECORD_SCRAMBLED_OFFSET = 4,
    REGRECORD_SCRAMBLED_LENGTH = 220,
    REGRECORD_TOP_COUNT = 10,
    REGRECORD_KEY_LENGTH = 10,
};

struct SCOREENTRY {
    uint32_t score;
    uint8_t name[4]; // three letters; byte 3 is never read
    uint32_t seat;
    uint32_t character;
};

struct CONTROLLERPAIR {
    uint32_t kind;     // CTRL_KEYBOARD 0, CTRL_JOYSTICK 1, CTRL_MOUSE 2
    uint32_t argument; // key set 0..2, joystick 0..3, 0 for the mouse
};

struct REGRECORD {
    uint32_t recordSize;
    SCOREENTRY topTen[REGRECORD_TOP_COUNT];
    uint32_t layoutSaved;
    CONTROLLERPAIR layout[SEAT_COUNT];
    uint32_t unlockMarker[6];
    uint32_t checksum;
};

// 1 when the key was opened: the record then holds the stored record, or the default one when
// none was valid (which is then stored). 0 when the key cannot be opened: the record is unchanged.
int LoadRegRecord(REGRECORD* record);
// 1 when the value was written; 0 when the key cannot be opened or the write fails (the old
// value stays). The record is not changed.
int SaveRegRecord(const REGRECORD* record);
// Scrambles `length` bytes in place; returns the checksum of the plain bytes.
uint32_t ScrambleRegRecord(uint8_t* data, uint32_t length);
// Unscrambles in place; returns the checksum of the resulting plain bytes.
uint32_t UnscrambleRegRecord(uint8_t* data, uint32_t length);

void BuildDefaultRegRecord(REGRECORD* record);
void RegRecordToBytes(const REGRECORD* record, uint8_t bytes[REGRECORD_SIZE]);
void RegRecordFromBytes(const uint8_t bytes[REGRECORD_SIZE], REGRECORD* record);

// The unlock marker: five words of Random(100) each and a sixth that depends on them; all-zero
// words fail.
void MakeUnlockMarker(uint32_t words[6]);
int UnlockMarkerPasses(const uint32_t words[6]);
