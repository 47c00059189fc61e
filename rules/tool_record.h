// The saved form of one tool, a block of the player's save record and of the board's save
// block, and its checked reader.
#pragma once
#include <cstdint>

#include "engine/saved_field.h"

enum : uint32_t {
    TOOL_RECORD_SIZE = 324,
    TOOL_RECORD_DATA = 12,
    TOOL_RECORD_FIGURE_SQUARES = 36, // tool 24 keeps the squares of its figures here
    TOOL_RECORD_FIGURE_FACINGS = 12, // and their facings here
    TOOL_RECORD_FIGURE_SQUARE = 12,  // each figure's square: x, y and a word
    // Where each field starts; the rest of the record is zeros.
    TOOL_RECORD_AT_ID = 0,
    TOOL_RECORD_AT_USER = 4,
    TOOL_RECORD_AT_TARGET = 8,
    TOOL_RECORD_AT_USES = 12,
    TOOL_RECORD_AT_DATA = 16, // a kind keeping a square holds it in the first two words
    TOOL_RECORD_AT_SQUARES = 28,
    TOOL_RECORD_AT_VALUE = 64, // the direction, for a kind that keeps one
    TOOL_RECORD_AT_FACINGS = 68,
    TOOL_RECORD_AT_FLAGS = 80,
};

// The record's fields, by the offsets above.
extern const SAVEDRECORD kToolRecordLayout;

enum : int32_t { TOOL_NO_SEAT = -1 };

struct LOADNOTE;

// The board a record's squares are checked against, in squares.
struct TOOLBOARD {
    uint32_t width, height;
};
// Where no board exists, a square must lie on the largest board a map file may hold.
extern const TOOLBOARD kLargestBoard;

struct TOOLRECORD {
    int32_t id;
    int32_t userSeat;   // 0..3, or TOOL_NO_SEAT
    int32_t targetSeat; // 0..3, or TOOL_NO_SEAT
    uint32_t uses;
    uint8_t data[TOOL_RECORD_DATA];
    uint8_t figureSquares[TOOL_RECORD_FIGURE_SQUARES];
    int32_t value;
    uint8_t figureFacings[TOOL_RECORD_FIGURE_FACINGS];
    uint32_t flagWord;
};

// Reads one record from its bytes, field by field, and checks it: the size, an id the tool
// factory makes, seats of -1 or of a player in g_Players, for the kinds that keep them a square
// on g_Map (without one, on the largest board) and a direction 0..3 (every other kind's value
// 0), the uses left within what the kind can have, the flag word as the kind sets it, and a
// structure standing on its user's lot of its kind (CheckStructureRecord). 1 with the record
// filled, else 0 with a diagnostic line.
int ReadToolRecord(const uint8_t* bytes, uint32_t size, TOOLRECORD* out);
// The same check with the seats that hold players given as a mask (bit n for seat n); with `out`
// null the structure's lot is not looked at.
int ReadToolRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, TOOLRECORD* out);
// A saved game's first check, before its board and players exist: everything ReadToolRecordFor
// checks but the structure's lot (StructureLotKind tells the caller what to look for), the
// squares against a board of that size. 1 with the record filled, else 0 with the field and its
// value in `why` (not printed).
int CheckToolRecordOn(const uint8_t* bytes, uint32_t size, uint32_t seats, const TOOLBOARD& board,
                      TOOLRECORD* out, LOADNOTE* why);
// Whether the kind keeps a square in its data words and a direction 0..3 in its value: the road
// objects, tool 14's stand-in and the structures.
bool ToolKeepsDirection(int32_t id);
// The kind of lot a structure tool stands on (3 for tool 40, 2 for tool 41); -1 for other tools.
int32_t StructureLotKind(int32_t id);
// Whether tools of the kind ever stand on the board by themselves, as the board's save block
// keeps them: the road objects and the structures.
bool ToolStandsOnBoard(int32_t id);
// The seats of g_Players that hold a player, as such a mask.
uint32_t SeatsWithPlayers();
// The record's bytes (TOOL_RECORD_SIZE, zero where nothing is kept).
void WriteToolRecord(const TOOLRECORD* record, uint8_t* bytes);
