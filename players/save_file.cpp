// The saved-game file read and written field by field, little-endian, and its checking reader:
// a file is read whole and every length, seat and index is checked before the loader makes
// anything of it.
#include "players/save_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "board/map_save_block.h"
#include "engine/block_list.h"
#include "engine/controller_layout.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "players/game_choices.h"
#include "players/play_limits.h"
#include "players/player_bits.h"
#include "players/player_record.h"
#include "players/save_globals_check.h"
#include "rules/bad_events.h"
#include "rules/clone_tools.h"
#include "rules/good_events.h"
#include "rules/held_tools.h"
#include "rules/status_tools.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

const char kSaveTag[] = "Pelmutto save data";

namespace {

const SAVEDFIELD kHeaderFields[] = {
    SavedWord(SAVE_HEADER_AT_LENGTH, "header length"),
    SavedRun(SAVE_HEADER_AT_TAG, 1, SAVE_TAG_SIZE, "tag"),
    SavedWord(SAVE_HEADER_AT_VERSION, "version"),
    SavedRun(SAVE_HEADER_AT_DATE, 4, SAVE_DATE_SIZE / 4, "date"),
    SavedWord(SAVE_HEADER_AT_MAP, "map number"),
    SavedRun(SAVE_HEADER_AT_CHARACTERS, 4, SEAT_COUNT, "character"),
};

const SAVEDFIELD kDateFields[] = {
    SavedWord(SAVE_DATE_AT_MONTH, "month"),
    SavedWord(SAVE_DATE_AT_DAY, "day"),
    SavedWord(SAVE_DATE_AT_YEAR, "year"),
    SavedWord(SAVE_DATE_AT_WEEKDAY, "weekday"),
    SavedWord(SAVE_DATE_AT_DAYS_ELAPSED, "days elapsed"),
};

// The bounds: the seats, the reserved word (0 in every game), the layout row (an index of the
// default rows), the counters of the two ten-day events, the computers player select fills in,
// one round a day or tool 16's two. Inflation only grows from 1; the bank interest is raised
// and cut by events by a few percent of itself at a time; the discount is a percentage; the two
// totals sum what a game's players paid. Play holds each growing value to its bound here; the
// words without bounds have rules of their own.
using G = SAVEGLOBALS;
constexpr SAVEGLOBALFIELD kGlobalRows[] = {
    {SavedRun(SAVE_GLOBALS_AT_LIVE_DATE, 4, SAVE_DATE_SIZE / 4, "live calendar")},
    {SavedRun(SAVE_GLOBALS_AT_START_DATE, 4, SAVE_DATE_SIZE / 4, "start calendar")},
    {SavedRanged(SAVE_GLOBALS_AT_CURRENT_SEAT, 1, "current seat", 0, SEAT_COUNT - 1),
     &G::currentSeat},
    {SavedWord(SAVE_GLOBALS_AT_MAP, "map number"), &G::mapNumber},
    {SavedRanged(SAVE_GLOBALS_AT_ROUNDS_A_DAY, 1, "rounds a day", 1, DOUBLED_ROUNDS),
     &G::roundPerDay},
    {SavedWord(SAVE_GLOBALS_AT_ROUNDS_DONE, "round of the day"), &G::roundPerDayCounter},
    {SavedWord(SAVE_GLOBALS_AT_ROUND_DAYS, "days of the rounds"), &G::roundPerDayDays},
    {SavedRanged(SAVE_GLOBALS_AT_INFLATION, 1, "inflation", 1.0f, kInflationTop), nullptr, nullptr,
     &G::inflation},
    {SavedRanged(SAVE_GLOBALS_AT_BANK_INTEREST, 1, "bank interest", 0.0f, kBankInterestTop),
     nullptr, nullptr, &G::bankInterest},
    {SavedRanged(SAVE_GLOBALS_AT_RESERVED, 1, "reserved word", 0, 0), &G::reserved},
    {SavedWord(SAVE_GLOBALS_AT_GAME_LENGTH, "game length"), nullptr, &G::gameLength},
    {SavedRanged(SAVE_GLOBALS_AT_LAYOUT_ROW, 1, "layout row", 0, LAYOUT_DEFAULT_ROWS - 1),
     &G::layoutRow},
    {SavedWord(SAVE_GLOBALS_AT_GENERAL_FLAG, "general flag"), &G::generalFlag},
    {SavedWord(SAVE_GLOBALS_AT_GENERAL_DATA, "general data"), &G::generalData},
    {SavedRanged(SAVE_GLOBALS_AT_PAID_RENT, 1, "paid rent total", -kTotalsRange, kTotalsRange),
     nullptr, nullptr, &G::paidRentTotal},
    {SavedRanged(SAVE_GLOBALS_AT_FINE_TOTAL, 1, "fine total", -kTotalsRange, kTotalsRange), nullptr,
     nullptr, &G::totalFine},
    {SavedWord(SAVE_GLOBALS_AT_BONUS, "bonus"), &G::bonus},
    {SavedRanged(SAVE_GLOBALS_AT_DISCOUNT, 1, "tool shop discount", 0.0f, (float)SHOP_FULL_PRICE),
     nullptr, nullptr, &G::toolShopDiscount},
    {SavedRanged(SAVE_GLOBALS_AT_DISCOUNT_DAYS, 1, "discount days", 0, SALE_DISCOUNT_DAYS),
     &G::discountDays},
    {SavedRanged(SAVE_GLOBALS_AT_BANK_CLOSED_DAYS, 1, "bank closed days", 0, BANK_CLOSED_DAYS),
     &G::bankClosedDays},
    {SavedRun(SAVE_GLOBALS_AT_CONTROLLER_KINDS, 4, SEAT_COUNT, "controller kind")},
    {SavedRun(SAVE_GLOBALS_AT_CONTROLLER_DEVICES, 4, SEAT_COUNT, "controller device")},
    {SavedRanged(SAVE_GLOBALS_AT_LEAD_SEAT, 1, "lead seat", 0, SEAT_COUNT - 1), &G::leadSeat},
    {SavedRanged(SAVE_GLOBALS_AT_COMPUTERS, 1, "computer players", 0, SEAT_COUNT),
     &G::computerPlayerCount},
};
constexpr std::array<SAVEDFIELD, std::size(kGlobalRows)> kGlobalsFields =
    SavedFieldsOf(kGlobalRows);
} // namespace

const std::span<const SAVEGLOBALFIELD> kSaveGlobalFields = kGlobalRows;

const SAVEDRECORD kSaveHeaderLayout = {kHeaderFields, sizeof kHeaderFields / sizeof *kHeaderFields,
                                       SAVE_HEADER_SIZE};
const SAVEDRECORD kSaveDateLayout = {kDateFields, sizeof kDateFields / sizeof *kDateFields,
                                     SAVE_DATE_SIZE};
const SAVEDRECORD kSaveGlobalsLayout = {kGlobalsFields.data(), (uint32_t)kGlobalsFields.size(),
                                        SAVE_GLOBALS_SIZE};

namespace {
enum : uint32_t {
    RING_NAME_BASE = 0xaeae,
    FILE_LIMIT = 8u << 20, // far beyond any game: a larger file is no save of this game
    MIN_BODY = 4 + 4 * 10, // L and ten empty chunks
};

void PutCalendar(uint8_t* p, const CALENDAR& c) {
    SetLE32(p + SAVE_DATE_AT_MONTH, c.month);
    SetLE32(p + SAVE_DATE_AT_DAY, c.day);
    SetLE32(p + SAVE_DATE_AT_YEAR, c.year);
    SetLE32(p + SAVE_DATE_AT_WEEKDAY, c.weekday);
    SetLE32(p + SAVE_DATE_AT_DAYS_ELAPSED, c.daysElapsed);
}

CALENDAR GetCalendar(const uint8_t* p) {
    return {GetLE32(p + SAVE_DATE_AT_MONTH), GetLE32(p + SAVE_DATE_AT_DAY),
            GetLE32(p + SAVE_DATE_AT_YEAR), GetLE32(p + SAVE_DATE_AT_WEEKDAY),
            GetLE32(p + SAVE_DATE_AT_DAYS_ELAPSED)};
}

int CheckHeader(const uint8_t* bytes, uint32_t size, SAVEHEADER* header, LOADNOTE* note) {
    if (size < (uint32_t)SAVE_HEADER_SIZE + MIN_BODY)
        return LoadRefuse(note, "save file: %u bytes, at least %u expected for a saved game", size,
                          (unsigned)SAVE_HEADER_SIZE + (unsigned)MIN_BODY);
    ReadSaveHeader(bytes, header);
    if (header->headerLength != SAVE_HEADER_LENGTH)
        return LoadRefuse(note, "save file: header length %u, %u expected", header->headerLength,
                          (unsigned)SAVE_HEADER_LENGTH);
    char tag[SAVE_TAG_SIZE] = {};
    memcpy(tag, kSaveTag, strlen(kSaveTag));
    if (memcmp(header->tag, tag, SAVE_TAG_SIZE) != 0)
        return LoadRefuse(note, "save file: tag \"%.32s\", \"%s\" expected", header->tag, kSaveTag);
    if (header->version != SAVE_VERSION)
        return LoadRefuse(note, "save file: version 0x%x, 0x%x expected", header->version,
                          (unsigned)SAVE_VERSION);
    return 1;
}

// Walks the ten chunks of an unscrambled body of L + 4 bytes: each length word inside the
// body, the chunks filling it exactly.
int IndexChunks(const uint8_t* body, uint32_t bodySize, SAVEFILE* out, LOADNOTE* note) {
    uint32_t at = 4;
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k) {
        if (bodySize - at < 4)
            return LoadRefuse(note,
                              "save file: chunk %u's length word at body offset %u, past the "
                              "body of %u bytes",
                              k, at, bodySize);
        const uint32_t n = GetLE32(body + at);
        if (n > bodySize - at - 4)
            return LoadRefuse(note,
                              "save file: chunk %u of %u bytes at body offset %u, at most %u "
                              "expected (the body's end)",
                              k, n, at, bodySize - at - 4);
        out->chunks[k] = body + at;
        out->chunkSizes[k] = n + 4;
        at += 4 + n;
    }
    if (at != bodySize)
        return LoadRefuse(note, "save file: the ten chunks end at body offset %u, %u expected", at,
                          bodySize);
    return 1;
}

int CheckChunkLengths(const SAVEFILE& f, LOADNOTE* note) {
    if (f.chunkSizes[SAVE_CHUNK_GLOBALS] != SAVE_GLOBALS_SIZE + 4)
        return LoadRefuse(note, "save file: globals chunk of %u bytes, %u expected",
                          f.chunkSizes[SAVE_CHUNK_GLOBALS] - 4, (unsigned)SAVE_GLOBALS_SIZE);
    for (uint32_t k = SAVE_CHUNK_BOARD + 1; k < SAVE_CHUNKS; ++k)
        if (f.chunkSizes[k] != 4)
            return LoadRefuse(note, "save file: chunk %u holds %u bytes, none expected", k,
                              f.chunkSizes[k] - 4);
    return 1;
}

// A lot stands on a lot square of the saved map (a file relabelled to another map lists squares
// that are none), and a square is one lot of one seat: no list names it twice, no two seats own
// it.
int CheckLotSquares(const SAVEFILE& f, LOADNOTE* note) {
    struct LISTED {
        uint32_t seat, lot;
    };
    const BOARDSQUARES& board = f.board;
    std::vector<LISTED> squares((size_t)board.width * board.height, LISTED{4, 0});
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        for (uint32_t i = 0; i < GetLE32(r + PLAYER_RECORD_AT_LOTS); ++i) {
            uint32_t x = 0, y = 0, kind = 0;
            RecordLotSquare(r, i, &x, &y, &kind);
            if (!board.IsLot(x, y))
                return LoadRefuse(note,
                                  "save file: seat %u's lot %u on (%u, %u), a lot square of map %u "
                                  "expected",
                                  seat, i, x, y, f.globals.mapNumber);
            LISTED& there = squares[(size_t)y * board.width + x];
            if (there.seat < SEAT_COUNT)
                return LoadRefuse(note,
                                  "save file: seat %u's lot %u on (%u, %u), a square no other lot "
                                  "lists expected (seat %u's lot %u lists it)",
                                  seat, i, x, y, there.seat, there.lot);
            there = {seat, i};
        }
    }
    return 1;
}

// A structure stands on its user's lot of its kind, which comes back with the user's record.
int CheckStructure(const SAVEFILE& f, const uint8_t* bytes, const char* where, uint32_t n,
                   LOADNOTE* note) {
    TOOLRECORD r;
    if (!CheckToolRecordOn(bytes, TOOL_RECORD_SIZE, 0xF, kLargestBoard, &r, nullptr)) return 1;
    const int32_t kind = StructureLotKind(r.id);
    if (kind < 0) return 1;
    const uint32_t x = GetLE32(r.data), y = GetLE32(r.data + 4);
    if (r.userSeat >= 0 &&
        RecordOwnsLot(f.chunks[SAVE_CHUNK_PLAYERS + r.userSeat], x, y, (uint32_t)kind))
        return 1;
    return LoadRefuse(note,
                      "save file: %s %u (tool %d) stands on (%u, %u), a lot of kind %d of its "
                      "user seat %d expected",
                      where, n, (int)r.id, x, y, (int)kind, (int)r.userSeat);
}

// Every figure stands on a square figures can stand on: a walk, a warp and a site's entry all
// end on one, and a load puts the figure back where it stood.
int CheckFigureSquares(const SAVEFILE& f, LOADNOTE* note) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        const float x = GetLEF32(r + PLAYER_RECORD_AT_POSITION);
        const float y = GetLEF32(r + PLAYER_RECORD_AT_POSITION + 4);
        // The record's own check has held both within the board.
        if (!f.board.IsOpen((uint32_t)x, (uint32_t)y))
            return LoadRefuse(note,
                              "save file: seat %u's figure at (%.9g, %.9g), on a road square of "
                              "map %u expected",
                              seat, (double)x, (double)y, f.globals.mapNumber);
    }
    return 1;
}

// Squares between two figures, along the rows and the columns.
uint32_t SquaresApart(const int64_t a[2], const int64_t b[2]) {
    return (uint32_t)((a[0] > b[0] ? a[0] - b[0] : b[0] - a[0]) +
                      (a[1] > b[1] ? a[1] - b[1] : b[1] - a[1]));
}

// Whether a follower on `at` facing `facing` looks at the figure it follows where the load puts
// it (the holder where its record says, a clone on its square): every step turns a follower to
// face its leader along a row or a column they do not share, and its first square faces it too,
// so that its next step takes it toward the leader. On its leader's own square it faces either
// way (its leader's back after a step, its leader's heading after a placement, or as the clones'
// looks leave it).
bool FacesLeader(const int64_t at[2], uint32_t facing, const float ahead[2]) {
    if ((int64_t)ahead[0] == at[0] && (int64_t)ahead[1] == at[1]) return true;
    static const int kStep[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}; // up, down, left, right
    return kStep[facing][0] * (ahead[0] - (float)at[0]) +
               kStep[facing][1] * (ahead[1] - (float)at[1]) >
           0;
}

// Where the record keeps figure `n`'s square and its facing.
void FigureWords(const uint8_t* tool, int32_t id, int n, uint32_t xy[2], uint32_t* facing) {
    const uint8_t* at = id == TOOL_CLONES_ID ? tool + TOOL_RECORD_AT_SQUARES +
                                                   TOOL_RECORD_FIGURE_SQUARE * (uint32_t)n
                                             : tool + TOOL_RECORD_AT_DATA;
    xy[0] = GetLE32(at);
    xy[1] = GetLE32(at + 4);
    *facing = (id == TOOL_CLONES_ID ? GetLE32(tool + TOOL_RECORD_AT_FACINGS + 4 * (uint32_t)n)
                                    : GetLE32(tool + TOOL_RECORD_AT_VALUE)) &
              3; // the record's own check has held it to 0..3
}

// The figures a held tool keeps on the board follow their holder: tool 24's three clones and
// tool 14's figure stand where the game's own followers stand, on the roads or beside them, each
// at most FOLLOWER_REACH squares from the figure it follows (the holder, or the clone before it)
// and facing it, as every step of a follower leaves it. A follower further away or facing away
// would walk across the lots or fall behind. Tool 14's figure standing in for its holder stands on
// its own square with its own heading, however far from the holder's own figure, which stands on
// the tool's square.
int CheckFollowerSquares(const SAVEFILE& f, LOADNOTE* note) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        const bool standingIn = (GetLE32(r + PLAYER_RECORD_AT_FLAGS) & PF_TRANSFORMED) != 0;
        // The record's own check has held the position within the board.
        const float holder[2] = {GetLEF32(r + PLAYER_RECORD_AT_POSITION),
                                 GetLEF32(r + PLAYER_RECORD_AT_POSITION + 4)};
        const uint8_t* tool =
            r + PLAYER_RECORD_FIXED + PLAYER_RECORD_LOT * GetLE32(r + PLAYER_RECORD_AT_LOTS);
        for (uint32_t i = 0; i < GetLE32(r + PLAYER_RECORD_AT_TOOLS);
             ++i, tool += TOOL_RECORD_SIZE) {
            const int32_t id = (int32_t)GetLE32(tool + TOOL_RECORD_AT_ID);
            const bool follows = !(id == TOOL_STAND_IN_ID && standingIn);
            float ahead[2] = {holder[0], holder[1]};
            for (int n = 0; n < SavedFigureCount(id); ++n) {
                uint32_t xy[2], facing = 0;
                FigureWords(tool, id, n, xy, &facing);
                const uint32_t x = xy[0], y = xy[1];
                if (!f.board.TakesFollower(x, y))
                    return LoadRefuse(note,
                                      "save file: seat %u's tool effect %u (tool %d) has its "
                                      "figure %d on (%u, %u), on or beside a road of map %u "
                                      "expected",
                                      seat, i, (int)id, n, x, y, f.globals.mapNumber);
                // While tool 14's figure stands in for the player, the player's own figure stands
                // on the tool's square, where it stood on the road when put out of action.
                if (!follows && !f.board.IsOpen(x, y))
                    return LoadRefuse(note,
                                      "save file: seat %u's tool effect %u (tool %d) has its "
                                      "figure %d on (%u, %u), beside a road of map %u; a road "
                                      "square expected (the player's own figure stands there)",
                                      seat, i, (int)id, n, x, y, f.globals.mapNumber);
                const int64_t at[2] = {x, y};
                const int64_t leader[2] = {(int64_t)ahead[0], (int64_t)ahead[1]};
                const uint32_t apart = SquaresApart(at, leader);
                if (follows && apart > FOLLOWER_REACH)
                    return LoadRefuse(note,
                                      "save file: seat %u's tool effect %u (tool %d) has its "
                                      "figure %d on (%u, %u), %u squares from the figure it "
                                      "follows on (%lld, %lld), at most %d expected",
                                      seat, i, (int)id, n, x, y, apart, (long long)leader[0],
                                      (long long)leader[1], (int)FOLLOWER_REACH);
                if (follows && !FacesLeader(at, facing, ahead))
                    return LoadRefuse(note,
                                      "save file: seat %u's tool effect %u (tool %d) has its "
                                      "figure %d on (%u, %u) facing %u, away from the figure it "
                                      "follows on (%.9g, %.9g); facing it expected",
                                      seat, i, (int)id, n, x, y, facing, (double)ahead[0],
                                      (double)ahead[1]);
                ahead[0] = (float)x;
                ahead[1] = (float)y;
            }
        }
    }
    return 1;
}

// Whether the board block holds a structure of the lot's kind on (x, y).
bool StructureStands(const SAVEFILE& f, uint32_t x, uint32_t y, uint32_t kind) {
    const uint8_t* b = f.chunks[SAVE_CHUNK_BOARD];
    for (uint32_t i = 0; i < GetLE32(b + MAP_BLOCK_AT_TOOLS); ++i) {
        const uint8_t* entry = b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL * i;
        const uint8_t* tool = entry + MAP_BLOCK_TOOL_AT_RECORD;
        if (GetLE32(entry) == x && GetLE32(entry + MAP_BLOCK_ENTRY_AT_Y) == y &&
            StructureLotKind((int32_t)GetLE32(tool + TOOL_RECORD_AT_ID)) == (int32_t)kind)
            return true;
    }
    return false;
}

// A lot of a structure's kind has its structure standing on it: the two come and go together.
int CheckLotStructures(const SAVEFILE& f, LOADNOTE* note) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        for (uint32_t i = 0; i < GetLE32(r + PLAYER_RECORD_AT_LOTS); ++i) {
            uint32_t x = 0, y = 0, kind = 0;
            RecordLotSquare(r, i, &x, &y, &kind);
            if ((kind == 2 || kind == 3) && !StructureStands(f, x, y, kind))
                return LoadRefuse(note,
                                  "save file: seat %u's lot %u on (%u, %u) is of kind %u, with a "
                                  "structure of its kind standing on it in the board block "
                                  "expected",
                                  seat, i, x, y, kind);
        }
    }
    return 1;
}

int CheckStructures(const SAVEFILE& f, LOADNOTE* note) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        const uint8_t* at =
            r + PLAYER_RECORD_FIXED + PLAYER_RECORD_LOT * GetLE32(r + PLAYER_RECORD_AT_LOTS);
        char where[40];
        snprintf(where, sizeof where, "seat %u's tool effect", seat);
        for (uint32_t i = 0; i < GetLE32(r + PLAYER_RECORD_AT_TOOLS); ++i)
            if (!CheckStructure(f, at + TOOL_RECORD_SIZE * i, where, i, note)) return 0;
    }
    const uint8_t* b = f.chunks[SAVE_CHUNK_BOARD];
    for (uint32_t i = 0; i < GetLE32(b + MAP_BLOCK_AT_TOOLS); ++i)
        if (!CheckStructure(f, b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL * i + MAP_BLOCK_TOOL_AT_RECORD,
                            "board block tool", i, note))
            return 0;
    return 1;
}

int CheckRecords(const SAVEFILE& f, LOADNOTE* note) {
    const RECORDBOARD board = {f.board.width, f.board.height};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* record = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        const uint32_t size = f.chunkSizes[SAVE_CHUNK_PLAYERS + seat];
        if (!CheckPlayerRecord(record, size, seat, board, note)) return 0;
        if (GetLE32(record + PLAYER_RECORD_AT_CHARACTER) != f.header.characters[seat])
            return LoadRefuse(
                note, "save file: seat %u plays character %u, the header's %u expected", seat,
                GetLE32(record + PLAYER_RECORD_AT_CHARACTER), f.header.characters[seat]);
    }
    const uint32_t current = f.globals.currentSeat;
    if (RecordLeftGame(f.chunks[SAVE_CHUNK_PLAYERS + current]))
        return LoadRefuse(note,
                          "save file: current seat %u names a player who has left the game, a "
                          "player in the game expected",
                          current);
    if (!CheckLotSquares(f, note) || !CheckFigureSquares(f, note) || !CheckFollowerSquares(f, note))
        return 0;
    if (!CheckMapSaveBlock(f.chunks[SAVE_CHUNK_BOARD], f.chunkSizes[SAVE_CHUNK_BOARD], f.board,
                           note))
        return 0;
    return CheckStructures(f, note) && CheckLotStructures(f, note);
}

int CheckBody(SAVEFILE* f, SAVEMAPBOARD mapBoard, LOADNOTE* note) {
    uint8_t* body = f->bytes + SAVE_HEADER_SIZE;
    const uint32_t bodySize = f->size - SAVE_HEADER_SIZE;
    UnscrambleSaveBody(body, bodySize);
    const uint32_t length = GetLE32(body);
    if ((uint64_t)length + 4 != bodySize)
        return LoadRefuse(note,
                          "save file: body length word %u asks for a body of %llu bytes, the "
                          "file holds %u",
                          length, (unsigned long long)length + 4, bodySize);
    if (!IndexChunks(body, bodySize, f, note) || !CheckChunkLengths(*f, note)) return 0;
    ReadSaveGlobals(f->chunks[SAVE_CHUNK_GLOBALS] + 4, &f->globals);
    if (!CheckSaveGlobals(f->header, f->globals, note)) return 0;
    if (!mapBoard(f->globals.mapNumber, &f->board) || !f->board.width || !f->board.height)
        return LoadRefuse(note, "save file: the map file of map %u builds no board",
                          f->globals.mapNumber);
    return CheckRecords(*f, note);
}
} // namespace

void SaveSlotFileName(uint32_t slot, char* out, uint32_t size) {
    if (slot < SAVE_SLOT_RING)
        snprintf(out, size, "Save%04u.dat", (unsigned)slot);
    else
        snprintf(out, size, "Database%04x.dat", (unsigned)(slot + RING_NAME_BASE));
}

void WriteSaveHeader(const SAVEHEADER& h, uint8_t* b) {
    memset(b, 0, SAVE_HEADER_SIZE);
    SetLE32(b + SAVE_HEADER_AT_LENGTH, h.headerLength);
    memcpy(b + SAVE_HEADER_AT_TAG, h.tag, SAVE_TAG_SIZE);
    SetLE32(b + SAVE_HEADER_AT_VERSION, h.version);
    PutCalendar(b + SAVE_HEADER_AT_DATE, h.date);
    SetLE32(b + SAVE_HEADER_AT_MAP, h.mapNumber);
    for (uint32_t i = 0; i < SEAT_COUNT; ++i)
        SetLE32(b + SAVE_HEADER_AT_CHARACTERS + 4 * i, h.characters[i]);
}

void ReadSaveHeader(const uint8_t* b, SAVEHEADER* h) {
    h->headerLength = GetLE32(b + SAVE_HEADER_AT_LENGTH);
    memcpy(h->tag, b + SAVE_HEADER_AT_TAG, SAVE_TAG_SIZE);
    h->version = GetLE32(b + SAVE_HEADER_AT_VERSION);
    h->date = GetCalendar(b + SAVE_HEADER_AT_DATE);
    h->mapNumber = GetLE32(b + SAVE_HEADER_AT_MAP);
    for (uint32_t i = 0; i < SEAT_COUNT; ++i)
        h->characters[i] = GetLE32(b + SAVE_HEADER_AT_CHARACTERS + 4 * i);
}

void WriteSaveGlobals(const SAVEGLOBALS& g, uint8_t* b) {
    memset(b, 0, SAVE_GLOBALS_SIZE);
    PutCalendar(b + SAVE_GLOBALS_AT_LIVE_DATE, g.live);
    PutCalendar(b + SAVE_GLOBALS_AT_START_DATE, g.start);
    for (const SAVEGLOBALFIELD& f : kGlobalRows) {
        uint8_t* at = b + f.field.at;
        if (f.word) SetLE32(at, g.*f.word);
        if (f.signedWord) SetLE32(at, (uint32_t)(g.*f.signedWord));
        if (f.real) SetLEF32(at, g.*f.real);
    }
    for (uint32_t i = 0; i < SEAT_COUNT; ++i) {
        SetLE32(b + SAVE_GLOBALS_AT_CONTROLLER_KINDS + 4 * i, g.controllerKinds[i]);
        SetLE32(b + SAVE_GLOBALS_AT_CONTROLLER_DEVICES + 4 * i, g.controllerDevices[i]);
    }
}

void ReadSaveGlobals(const uint8_t* b, SAVEGLOBALS* g) {
    g->live = GetCalendar(b + SAVE_GLOBALS_AT_LIVE_DATE);
    g->start = GetCalendar(b + SAVE_GLOBALS_AT_START_DATE);
    for (const SAVEGLOBALFIELD& f : kGlobalRows) {
        const uint8_t* at = b + f.field.at;
        if (f.word) g->*f.word = GetLE32(at);
        if (f.signedWord) g->*f.signedWord = (int32_t)GetLE32(at);
        if (f.real) g->*f.real = GetLEF32(at);
    }
    for (uint32_t i = 0; i < SEAT_COUNT; ++i) {
        g->controllerKinds[i] = GetLE32(b + SAVE_GLOBALS_AT_CONTROLLER_KINDS + 4 * i);
        g->controllerDevices[i] = GetLE32(b + SAVE_GLOBALS_AT_CONTROLLER_DEVICES + 4 * i);
    }
}

namespace {
void XorBody(uint8_t* body, uint32_t size, uint32_t length) {
    // The last four bytes of a whole body are plain: the XOR stops at L.
    for (uint32_t i = 0; i < length && i < size; ++i)
        body[i] ^= (uint8_t)(i & 0xFF);
}
} // namespace

void ScrambleSaveBody(uint8_t* body, uint32_t size) {
    if (size < 4) return;
    XorBody(body, size, GetLE32(body));
}

void UnscrambleSaveBody(uint8_t* body, uint32_t size) {
    if (size < 4) return;
    for (uint32_t i = 0; i < 4; ++i)
        body[i] ^= (uint8_t)i;
    const uint32_t length = GetLE32(body);
    for (uint32_t i = 4; i < length && i < size; ++i)
        body[i] ^= (uint8_t)(i & 0xFF);
}

uint8_t* BuildSaveFile(const SAVEHEADER& header, const SAVEGLOBALS& globals,
                       const uint8_t* const records[SEAT_COUNT], const uint8_t* board,
                       uint32_t* size) {
    uint8_t globalsBlock[4 + SAVE_GLOBALS_SIZE];
    SetLE32(globalsBlock, SAVE_GLOBALS_SIZE);
    WriteSaveGlobals(globals, globalsBlock + 4);
    const uint8_t* chunks[SAVE_CHUNKS] = {globalsBlock, records[0], records[1], records[2],
                                          records[3]};
    uint8_t* body = BlockListBuild(board, chunks, SAVE_CHUNK_BOARD, SAVE_CHUNKS);
    if (!body) return nullptr;
    const uint32_t bodySize = BlockLength(body) + 4;
    uint8_t* file = (uint8_t*)MemAlloc((size_t)SAVE_HEADER_SIZE + bodySize);
    if (file) {
        WriteSaveHeader(header, file);
        memcpy(file + SAVE_HEADER_SIZE, body, bodySize);
        ScrambleSaveBody(file + SAVE_HEADER_SIZE, bodySize);
        *size = SAVE_HEADER_SIZE + bodySize;
    }
    MemFree(body);
    return file;
}

int CheckSaveBytes(uint8_t* bytes, uint32_t size, SAVEMAPBOARD mapBoard, SAVEFILE* out,
                   LOADNOTE* note) {
    *out = SAVEFILE();
    out->bytes = bytes;
    out->size = size;
    if (!bytes || !CheckHeader(bytes, size, &out->header, note) ||
        !CheckBody(out, mapBoard, note)) {
        FreeSaveFile(out);
        return 0;
    }
    return 1;
}

int ReadSaveFile(uint32_t slot, SAVEMAPBOARD mapBoard, SAVEFILE* out, LOADNOTE* note) {
    *out = SAVEFILE();
    char name[SAVE_SLOT_NAME_SIZE];
    SaveSlotFileName(slot, name, sizeof name);
    FILE* f = PlatOpenRead(name);
    if (!f) return LoadRefuse(note, "%s cannot be opened", name);
    uint8_t* bytes = nullptr;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    if (size >= 0 && size <= (long)FILE_LIMIT && fseek(f, 0, SEEK_SET) == 0) {
        bytes = (uint8_t*)MemAlloc(size ? (size_t)size : 1);
        if (bytes && fread(bytes, 1, (size_t)size, f) != (size_t)size) {
            MemFree(bytes);
            bytes = nullptr;
        }
    }
    fclose(f);
    if (!bytes) return LoadRefuse(note, "%s cannot be read whole", name);
    return CheckSaveBytes(bytes, (uint32_t)size, mapBoard, out, note);
}

void FreeSaveFile(SAVEFILE* file) {
    MemFree(file->bytes);
    *file = SAVEFILE();
}
