// The player's save record: its layout, and the check of a record read from a file that runs
// before anything is made of it.
#pragma once
#include <cstdint>
#include <span>

#include "engine/saved_field.h"

class PLAYER;
struct LOADNOTE;

enum : uint32_t {
    PLAYER_RECORD_FIXED = 0x13F0, // the fixed part, its length word included
    PLAYER_RECORD_LOT = 280,
    // Offsets from the record's length word.
    PLAYER_RECORD_AT_CHARACTER = 0x004,
    PLAYER_RECORD_AT_CONTROL = 0x008,
    PLAYER_RECORD_AT_ANIM_MODE = 0x00C,
    PLAYER_RECORD_AT_WALKING_ROW = 0x010,
    PLAYER_RECORD_AT_ACTION = 0x014,
    PLAYER_RECORD_AT_SEAT = 0x018,
    PLAYER_RECORD_AT_RESERVED1 = 0x01C,
    PLAYER_RECORD_AT_RESERVED2 = 0x020,
    PLAYER_RECORD_AT_CASH = 0x024,
    PLAYER_RECORD_AT_DEPOSIT = 0x028,
    PLAYER_RECORD_AT_INTEREST = 0x02C,
    PLAYER_RECORD_AT_RESERVED3 = 0x030,
    PLAYER_RECORD_AT_POSITION = 0x034,
    PLAYER_RECORD_AT_TOOL_COUNTS = 0x03C, // one word a tool id
    PLAYER_RECORD_AT_DISABLED = 0x0E4,
    PLAYER_RECORD_AT_BOARD_POSITION = 0x0E8,
    PLAYER_RECORD_AT_POINTS = 0x0F0,
    PLAYER_RECORD_AT_ANIM_SET = 0x0F4,
    PLAYER_RECORD_AT_DIE_FACES = 0x0F8,
    PLAYER_RECORD_AT_RESERVED4 = 0x0FC,
    PLAYER_RECORD_AT_RESERVED5 = 0x100,
    PLAYER_RECORD_AT_SPEED = 0x104,
    PLAYER_RECORD_AT_STRAIGHT_RUN = 0x108,
    PLAYER_RECORD_AT_FACING = 0x10C,
    PLAYER_RECORD_AT_FACING_COPY = 0x110,
    PLAYER_RECORD_AT_BASE_MASK = 0x114,
    PLAYER_RECORD_AT_FLAGS = 0x118,
    PLAYER_RECORD_AT_RESERVED6 = 0x11C,
    PLAYER_RECORD_AT_PORTRAIT = 0x120,
    PLAYER_RECORD_AT_TOOLS = 0x124, // T, then E, then L
    PLAYER_RECORD_AT_EVENTS = 0x128,
    PLAYER_RECORD_AT_LOTS = 0x12C,
    PLAYER_RECORD_AT_BANKRUPTCY = 0x130,
    PLAYER_RECORD_AT_PROFILE = 0x134,
    PLAYER_RECORD_AT_ATTITUDES = 0x13C,
    PLAYER_RECORD_AT_PREFERENCES = 0x158, // one word a tool id
    PLAYER_RECORD_AT_PARAMETERS = 0x200,
    // Offsets within an owned lot's entry (PLAYER_RECORD_LOT bytes, the rest zeros).
    PLAYER_LOT_AT_X = 0,
    PLAYER_LOT_AT_Y = 4,
    PLAYER_LOT_AT_WORD = 8,
    PLAYER_LOT_AT_KIND = 12,
    PLAYER_LOT_AT_LEVEL = 16,
    PLAYER_LOT_AT_FACING = 20,
};

// How a field of the fixed part is read, and how the load check holds it where its bounds are
// fixed; a field without them has a rule of its own.
enum PLAYERFIELDFORM : uint8_t {
    PLAYER_FIELD_BYTES,  // bytes as they stand
    PLAYER_FIELD_WORD,   // unsigned words
    PLAYER_FIELD_SIGNED, // signed words
    PLAYER_FIELD_REAL,   // floats, never NaN or infinite
    PLAYER_FIELD_ACROSS, // a float: a point of the board from its left edge to its width
    PLAYER_FIELD_DOWN,   // a float: a point of the board from its top edge to its height
    PLAYER_FIELD_SPEED,  // a float: a walk of a whole or a half square a step
};

// A field of the fixed part, and the member of PLAYER a word or a float is written from and read
// into, or the bytes of the array member a run of words or bytes is (none for the fields the
// record's own code writes and reads).
struct PLAYERFIELD {
    SAVEDFIELD field;
    PLAYERFIELDFORM form;
    uint32_t PLAYER::*word = nullptr;
    float PLAYER::*real = nullptr;
    uint8_t* (*run)(const PLAYER&) = nullptr;
};
// The fixed part's fields in file order, each once with one name: the writer, the reader, the
// load check, the save fixtures and the soak's field names all read this table.
extern const std::span<const PLAYERFIELD> kPlayerRecordFields;

// The fixed part's fields and an owned lot's, by the offsets above.
extern const SAVEDRECORD kPlayerRecordLayout;
extern const SAVEDRECORD kPlayerLotLayout;

// The board a record is checked against: its size in squares.
struct RECORDBOARD {
    uint32_t width, height;
};

// Checks the record of `size` bytes (its length word included) that a saved game keeps for
// `seat`: the length word against the three counts, the character, the control type, the seat,
// every word (CheckPlayerRecordWords), every float (no NaN or infinity; the figure on the board, a
// walking speed, money in range), a player who has left holding nothing, every owned lot (kind,
// level, facing, its word 0, a square on the board), every tool effect (CheckToolRecordOn),
// every event effect, and no status flag that a save never holds (a mini-game running, tool 14's
// stand-in without its effect). 1, else 0 with the reason, which names the field.
int CheckPlayerRecord(const uint8_t* record, uint32_t size, uint32_t seat, const RECORDBOARD& board,
                      LOADNOTE* note);
// Of a checked record: whether the player has left the game, and whether it owns the lot on
// (x, y) with that kind.
bool RecordLeftGame(const uint8_t* record);
bool RecordOwnsLot(const uint8_t* record, uint32_t x, uint32_t y, uint32_t kind);
// The square and the kind of a checked record's lot `n`.
void RecordLotSquare(const uint8_t* record, uint32_t n, uint32_t* x, uint32_t* y, uint32_t* kind);
