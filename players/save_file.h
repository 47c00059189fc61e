// The saved-game file: its plain 80-byte header, the globals record, the scrambled body of ten
// chunks (globals, the four players' records, the board's block, four empty ones), the slot
// names, and the reader that checks a whole file before anything is made of it.
#pragma once
#include <cstdint>
#include <span>

#include "board/board_squares.h"
#include "engine/game_counts.h"
#include "engine/saved_field.h"
#include "players/game_settings.h"

struct LOADNOTE;

enum : uint32_t {
    SAVE_HEADER_SIZE = 80,
    SAVE_HEADER_LENGTH = 76,
    SAVE_TAG_SIZE = 32,
    SAVE_VERSION = 0x102,
    SAVE_GLOBALS_SIZE = 152,
    SAVE_CHUNKS = 10,
    SAVE_CHUNK_GLOBALS = 0,
    SAVE_CHUNK_PLAYERS = 1, // seats 0..3 in chunks 1..4
    SAVE_CHUNK_BOARD = 5,
    SAVE_SLOT_NAME_SIZE = 24,
    SAVE_SLOTS = 6,      // slots 0..5: the player's saves and the round end's
    SAVE_SLOT_RING = 10, // slots 10..15: the autosave ring
    SAVE_RING_SLOTS = 6,
};

// Where the fields of the header, of a date and of the globals (after their length word) start.
enum : uint32_t {
    SAVE_HEADER_AT_LENGTH = 0,
    SAVE_HEADER_AT_TAG = 4,
    SAVE_HEADER_AT_VERSION = 36,
    SAVE_HEADER_AT_DATE = 40,
    SAVE_HEADER_AT_MAP = 60,
    SAVE_HEADER_AT_CHARACTERS = 64, // one word a seat
    SAVE_DATE_AT_MONTH = 0,
    SAVE_DATE_AT_DAY = 4,
    SAVE_DATE_AT_YEAR = 8,
    SAVE_DATE_AT_WEEKDAY = 12,
    SAVE_DATE_AT_DAYS_ELAPSED = 16,
    SAVE_DATE_SIZE = 20,
    SAVE_GLOBALS_AT_LIVE_DATE = 0,
    SAVE_GLOBALS_AT_START_DATE = 20,
    SAVE_GLOBALS_AT_CURRENT_SEAT = 40,
    SAVE_GLOBALS_AT_MAP = 44,
    SAVE_GLOBALS_AT_ROUNDS_A_DAY = 48,
    SAVE_GLOBALS_AT_ROUNDS_DONE = 52,
    SAVE_GLOBALS_AT_ROUND_DAYS = 56,
    SAVE_GLOBALS_AT_INFLATION = 60,
    SAVE_GLOBALS_AT_BANK_INTEREST = 64,
    SAVE_GLOBALS_AT_RESERVED = 68,
    SAVE_GLOBALS_AT_GAME_LENGTH = 72,
    SAVE_GLOBALS_AT_LAYOUT_ROW = 76,
    SAVE_GLOBALS_AT_GENERAL_FLAG = 80,
    SAVE_GLOBALS_AT_GENERAL_DATA = 84,
    SAVE_GLOBALS_AT_PAID_RENT = 88,
    SAVE_GLOBALS_AT_FINE_TOTAL = 92,
    SAVE_GLOBALS_AT_BONUS = 96,
    SAVE_GLOBALS_AT_DISCOUNT = 100,
    SAVE_GLOBALS_AT_DISCOUNT_DAYS = 104,
    SAVE_GLOBALS_AT_BANK_CLOSED_DAYS = 108,
    SAVE_GLOBALS_AT_CONTROLLER_KINDS = 112, // one word a seat
    SAVE_GLOBALS_AT_CONTROLLER_DEVICES = 128,
    SAVE_GLOBALS_AT_LEAD_SEAT = 144,
    SAVE_GLOBALS_AT_COMPUTERS = 148,
};

// The header's fields, a date's, and the globals' by the offsets above (the globals' drawn from
// kSaveGlobalFields).
extern const SAVEDRECORD kSaveHeaderLayout;
extern const SAVEDRECORD kSaveDateLayout;
extern const SAVEDRECORD kSaveGlobalsLayout;

extern const char kSaveTag[];

struct SAVEHEADER {
    uint32_t headerLength;
    char tag[SAVE_TAG_SIZE];
    uint32_t version;
    CALENDAR date;
    uint32_t mapNumber;
    uint32_t characters[SEAT_COUNT];
};

struct SAVEGLOBALS {
    CALENDAR live, start;
    uint32_t currentSeat;
    uint32_t mapNumber;
    uint32_t roundPerDay, roundPerDayCounter, roundPerDayDays;
    float inflation, bankInterest;
    uint32_t reserved;
    int32_t gameLength;
    uint32_t layoutRow;
    uint32_t generalFlag, generalData;
    float paidRentTotal, totalFine;
    uint32_t bonus;
    float toolShopDiscount;
    uint32_t discountDays, bankClosedDays;
    uint32_t controllerKinds[SEAT_COUNT];
    uint32_t controllerDevices[SEAT_COUNT];
    uint32_t leadSeat;
    uint32_t computerPlayerCount;
};

// A field of the globals, with the bounds the load check holds it to where it has fixed ones,
// and the member of SAVEGLOBALS it is written from and read into: a word, a signed word or a
// float. The calendars and the seats' controller words have none: their own code reads them.
struct SAVEGLOBALFIELD {
    SAVEDFIELD field;
    uint32_t SAVEGLOBALS::*word = nullptr;
    int32_t SAVEGLOBALS::*signedWord = nullptr;
    float SAVEGLOBALS::*real = nullptr;
};
// The globals' fields in file order, each once: the writer, the reader, the load check, the save
// fixtures and the soak's field names all read this table.
extern const std::span<const SAVEGLOBALFIELD> kSaveGlobalFields;

// "Save%04d.dat" below slot 10, else "Database%04x.dat" of slot + 0xaeae.
void SaveSlotFileName(uint32_t slot, char* out, uint32_t size);

// The header's 80 bytes and back (the reader does not judge them).
void WriteSaveHeader(const SAVEHEADER& header, uint8_t* bytes);
void ReadSaveHeader(const uint8_t* bytes, SAVEHEADER* out);
// The globals' 152 bytes after their length word, and back.
void WriteSaveGlobals(const SAVEGLOBALS& globals, uint8_t* bytes);
void ReadSaveGlobals(const uint8_t* bytes, SAVEGLOBALS* out);

// Scrambles or unscrambles a body in place: bytes 0..L-1 (L its first word, read plain when
// scrambling, as stored when unscrambling) XORed with their index's low byte; the last four
// bytes stay plain. `size` bounds the bytes touched.
void ScrambleSaveBody(uint8_t* body, uint32_t size);
void UnscrambleSaveBody(uint8_t* body, uint32_t size);

// The whole file of a saved game from its parts: the header, the globals, the four players'
// records and the board's block (each starting with its length word), the body scrambled. A
// new MemAlloc block of *size bytes that the caller frees; null without memory.
uint8_t* BuildSaveFile(const SAVEHEADER& header, const SAVEGLOBALS& globals,
                       const uint8_t* const records[SEAT_COUNT], const uint8_t* board,
                       uint32_t* size);

// A file read whole and checked; the body is unscrambled in `bytes`, the chunks point into it
// (each at its length word).
struct SAVEFILE {
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    SAVEHEADER header = {};
    SAVEGLOBALS globals = {};
    const uint8_t* chunks[SAVE_CHUNKS] = {};
    uint32_t chunkSizes[SAVE_CHUNKS] = {}; // with the length word
    BOARDSQUARES board;                    // the saved map's size and square table
};

// The size and square table (lot, open, item and follower squares) of the board that map
// `number`'s file builds; 0 when it builds none.
typedef int (*SAVEMAPBOARD)(uint32_t number, BOARDSQUARES* out);

// Checks a whole file's bytes (taken over by `out`, which frees them; scrambled as stored):
// header length, tag and version, the file's size against L, each chunk's length against what
// its record says of itself, every field of the globals (CheckSaveGlobals), the map file, every
// record, and each lot's square a lot square of the map, listed once among the four seats. 1,
// else 0 with the reason (the bytes freed).
int CheckSaveBytes(uint8_t* bytes, uint32_t size, SAVEMAPBOARD mapBoard, SAVEFILE* out,
                   LOADNOTE* note);
// The slot's file of the user directory read whole and checked as above.
int ReadSaveFile(uint32_t slot, SAVEMAPBOARD mapBoard, SAVEFILE* out, LOADNOTE* note);
void FreeSaveFile(SAVEFILE* file);
