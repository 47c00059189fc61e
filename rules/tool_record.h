// The saved form of one tool, a block of the player's save record and of the board's save
// block, and its checked reader.
#pragma once
#include <cstdint>

enum : uint32_t {
    TOOL_RECORD_SIZE = 324,
    TOOL_RECORD_FIGURE_SQUARES = 36, // tool 24 keeps the squares of its figures here
    TOOL_RECORD_FIGURE_FACINGS = 12, // and their facings here
};

enum : int32_t { TOOL_NO_SEAT = -1 };

struct TOOLRECORD {
    int32_t id;
    int32_t userSeat;   // 0..3, or TOOL_NO_SEAT
    int32_t targetSeat; // 0..3, or TOOL_NO_SEAT
    uint32_t uses;
    uint8_t data[12];
    uint8_t figureSquares[TOOL_RECORD_FIGURE_SQUARES];
    int32_t value;
    uint8_t figureFacings[TOOL_RECORD_FIGURE_FACINGS];
    uint32_t flagWord;
};

// Reads one record from its bytes, field by field, and checks it: the size, an id the tool
// factory makes, seats of -1 or of a player in g_Players, for the kinds that keep them a square
// on the board and a direction 0..3, and a structure standing on its user's lot of its kind
// (CheckStructureRecord). 1 with the record filled, else 0 with a diagnostic line.
int ReadToolRecord(const uint8_t* bytes, uint32_t size, TOOLRECORD* out);
// The same check with the seats that hold players given as a mask (bit n for seat n). With `out`
// null it is a saved game's first check, before its board and players exist: the squares and
// lots the kinds keep wait for the record's build.
int ReadToolRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, TOOLRECORD* out);
// The seats of g_Players that hold a player, as such a mask.
uint32_t SeatsWithPlayers();
// The record's bytes (TOOL_RECORD_SIZE, zero where nothing is kept).
void WriteToolRecord(const TOOLRECORD* record, uint8_t* bytes);
