// The tool record read and written field by field, little-endian, and the tool's own save and
// load through it.
#include "rules/tool_record.h"

#include <cstdio>
#include <cstring>

#include "board/board_map.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/road_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "rules/trap_tools.h"

// Converts a tool to and from its fixed-size saved record and checks a record before anything uses
// it. CheckToolRecordOn parses the bytes into a TOOLRECORD, then tests the id, the seats, what the
// kind keeps, and the uses and flag word, stopping at the first fault. ReadToolRecordFor runs that
// check against the current board, prints the fault and adds the test of a structure's lot. Save
// fills a record from the object and writes it with WriteToolRecord; Load copies a record back and
// relies on those checks having passed.
const SAVEDFIELD kToolRecordFields[] = {
    {TOOL_RECORD_AT_ID, 4, 1, "id", true, 0, TOOL_KIND_COUNT - 1},
    {TOOL_RECORD_AT_USER, 4, 1, "user seat", false, 0, 0},
    {TOOL_RECORD_AT_TARGET, 4, 1, "target seat", false, 0, 0},
    {TOOL_RECORD_AT_USES, 4, 1, "uses", false, 0, 0},
    {TOOL_RECORD_AT_DATA, 1, TOOL_RECORD_DATA, "data", false, 0, 0},
    {TOOL_RECORD_AT_SQUARES, 1, TOOL_RECORD_FIGURE_SQUARES, "figure squares", false, 0, 0},
    {TOOL_RECORD_AT_VALUE, 4, 1, "value", false, 0, 0},
    {TOOL_RECORD_AT_FACINGS, 1, TOOL_RECORD_FIGURE_FACINGS, "figure facings", false, 0, 0},
    {TOOL_RECORD_AT_FLAGS, 4, 1, "flag word", false, 0, 0},
};
const SAVEDRECORD kToolRecordLayout = {
    kToolRecordFields, sizeof kToolRecordFields / sizeof *kToolRecordFields, TOOL_RECORD_SIZE};

namespace {
// The range is tested before the shift, so a wild seat number never becomes a shift count. With a
// seats mask of 5, seats 0 and 2 and TOOL_NO_SEAT pass, while seat 1 fails.
bool SeatOk(int32_t seat, uint32_t seats) {
    return seat == TOOL_NO_SEAT || (seat >= 0 && seat < SEAT_COUNT && ((seats >> seat) & 1));
}

int32_t SeatOf(const PLAYER* player) {
    return player ? (int32_t)player->GetIndex() : TOOL_NO_SEAT;
}

// A seat outside the range gives the fallback, which lets Load keep the player the tool already
// has.
PLAYER* PlayerAt(int32_t seat, PLAYER* otherwise) {
    return seat >= 0 && seat < SEAT_COUNT ? g_Players[seat] : otherwise;
}

enum : int32_t {
    ID_ROAD_GATE = 6,
    ID_STAND_IN = 14,
    ID_CLONES = 24,
    ID_TRANSPORTER = 37,
    ID_STRUCTURE_FIRST = 40,
    ID_STRUCTURE_LAST = 41,
    CLONE_COUNT = 3,
};

// Whether the square at `xy` lies on the board.
bool OnBoard(const uint8_t* xy, const TOOLBOARD& board) {
    // Both coordinates are compared unsigned, so a stored -1 reads as 4294967295 and fails without
    // a test of its own. A width of 10 admits x from 0 to 9.
    return GetLE32(xy) < board.width && GetLE32(xy + 4) < board.height;
}

int SquareFault(const TOOLRECORD& r, const char* field, const uint8_t* xy, const TOOLBOARD& board,
                LOADNOTE* why) {
    return LoadReason(why, "tool %d's %s (%u, %u), a square of the board of %u x %u expected",
                      (int)r.id, field, GetLE32(xy), GetLE32(xy + 4), board.width, board.height);
}

// A kind that keeps no direction never sets its value: the constructor's 0 is saved.
int CheckNoValue(const TOOLRECORD& r, LOADNOTE* why) {
    if (r.value == 0) return 1;
    return LoadReason(why, "tool %d's value %d, 0 expected (its kind keeps none)", (int)r.id,
                      (int)r.value);
}

// The data words from the first one on that no step of the kind sets: every kind's but those
// keeping a square, whose first two words hold it.
int CheckNoData(const TOOLRECORD& r, uint32_t from, LOADNOTE* why) {
    // The data is three words long: from 2 tests only the last word, and from 0 tests all three.
    for (uint32_t word = from; word < sizeof r.data / 4; ++word)
        if (GetLE32(r.data + 4 * word) != 0)
            return LoadReason(why, "tool %d's data word %u is 0x%x, 0 expected (its kind keeps %s)",
                              (int)r.id, word, GetLE32(r.data + 4 * word),
                              from ? "a square in the first two" : "none");
    return 1;
}

// The squares and directions that the kinds keeping figures or objects on the board saved.
int CheckKind(const TOOLRECORD& r, const TOOLBOARD& board, LOADNOTE* why) {
    // Kinds with a direction keep their square in the data words and the direction in the value,
    // so both are checked here and the rule of an empty value does not apply to them.
    if (ToolKeepsDirection(r.id)) {
        if (!OnBoard(r.data, board)) return SquareFault(r, "square", r.data, board, why);
        if (!CheckNoData(r, 2, why)) return 0;
        // The cast turns a negative direction into a large number, so one comparison rejects both
        // ends.
        if ((uint32_t)r.value > 3)
            return LoadReason(why, "tool %d's direction %d, 0..3 expected", (int)r.id,
                              (int)r.value);
        return 1;
    }
    // The clone tool keeps its squares and facings in the figure arrays, with squares at byte
    // offsets 0, 12 and 24. It then falls through to the last test, because its data words and
    // value must still be zero.
    if (r.id == ID_CLONES) {
        for (int i = 0; i < CLONE_COUNT; ++i) {
            const uint8_t* square = r.figureSquares + TOOL_RECORD_FIGURE_SQUARE * i;
            if (!OnBoard(square, board)) return SquareFault(r, "figure square", square, board, why);
            const uint32_t facing = GetLE32(r.figureFacings + 4 * i);
            if (facing > 3)
                return LoadReason(why, "tool %d's figure facing %u, 0..3 expected", (int)r.id,
                                  facing);
        }
    }
    return CheckNoData(r, 0, why) && CheckNoValue(r, why);
}

// The uses and the flag word as the kind's constructor sets them and its use changes them: the
// row's uses, counted down (and one use more for a tool put in force between its holder's
// turns); the row's flag word, with only the bits the kind's use switches changed.
int CheckUsesAndFlags(const TOOLRECORD& r, LOADNOTE* why) {
    // The id must already be in range, since it selects the row. A row of 3 uses accepts 1 to 4
    // left, a row of 0 accepts 0 or 1, and a row of 10 accepts 10 or 11.
    const TOOLROW& row = GetToolRow(r.id);
    const uint32_t most = row.uses + (uint32_t)TOOL_LATE_ARRIVAL_USES;
    // A tool is taken off as its last use goes, and one that starts with unlimited uses keeps
    // them; a kind that acts once is never kept, so its record holds the row's 0.
    const uint32_t least = row.uses >= (uint32_t)TOOL_USES_UNLIMITED ? row.uses
                           : row.uses                                ? 1u
                                                                     : 0u;
    if (r.uses > most || r.uses < least)
        return LoadReason(why, "tool %d's uses left %u, %u..%u expected (the kind starts with %u)",
                          (int)r.id, r.uses, least, most, (unsigned)row.uses);
    const uint32_t fixed = ToolKindFlagWord(r.id), switched = ToolKindSwitchedFlags(r.id);
    // Switchable bits are masked out before the comparison, so they may be on or off while every
    // other bit must match exactly. This works only as long as the fixed word contains none of the
    // switchable bits.
    if ((r.flagWord & ~switched) != fixed)
        return LoadReason(why, "tool %d's flag word 0x%x, 0x%x with bits of 0x%x expected",
                          (int)r.id, r.flagWord, fixed, switched);
    return 1;
}

// Reads at fixed offsets without looking at the size, so the caller must have made sure of
// TOOL_RECORD_SIZE bytes. Going field by field keeps the saved layout independent of the struct's
// padding and the machine's byte order.
TOOLRECORD Parse(const uint8_t* bytes) {
    TOOLRECORD r = {};
    r.id = (int32_t)GetLE32(bytes + TOOL_RECORD_AT_ID);
    r.userSeat = (int32_t)GetLE32(bytes + TOOL_RECORD_AT_USER);
    r.targetSeat = (int32_t)GetLE32(bytes + TOOL_RECORD_AT_TARGET);
    r.uses = GetLE32(bytes + TOOL_RECORD_AT_USES);
    memcpy(r.data, bytes + TOOL_RECORD_AT_DATA, sizeof r.data);
    memcpy(r.figureSquares, bytes + TOOL_RECORD_AT_SQUARES, sizeof r.figureSquares);
    r.value = (int32_t)GetLE32(bytes + TOOL_RECORD_AT_VALUE);
    memcpy(r.figureFacings, bytes + TOOL_RECORD_AT_FACINGS, sizeof r.figureFacings);
    r.flagWord = GetLE32(bytes + TOOL_RECORD_AT_FLAGS);
    return r;
}

// The board of the running game; the largest one where there is none.
TOOLBOARD BoardNow() {
    TOOLBOARD board = {};
    if (g_Map && g_Map->GetSize(&board.width, &board.height)) return board;
    return kLargestBoard;
}
} // namespace

const TOOLBOARD kLargestBoard = {4096, 4096};

// Players in seats 0 and 2 give 1 + 4 = 5, the form SeatOk tests.
uint32_t SeatsWithPlayers() {
    uint32_t seats = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (g_Players[seat]) seats |= 1u << seat;
    return seats;
}

bool ToolKeepsDirection(int32_t id) {
    return id == ID_ROAD_GATE || id == ID_TRANSPORTER || id == ID_STAND_IN ||
           id == ID_STRUCTURE_FIRST || id == ID_STRUCTURE_LAST;
}

int32_t StructureLotKind(int32_t id) {
    return id == ID_STRUCTURE_FIRST ? 3 : id == ID_STRUCTURE_LAST ? 2 : -1;
}

// Each id in the road list expands to a comparison followed by ||, so the structure test after it
// supplies the last operand. That test relies on StructureLotKind giving -1 for other tools.
bool ToolStandsOnBoard(int32_t id) {
#define ROAD_TOOL_IS(n) id == (n) ||
    return ROAD_TOOL_IDS(ROAD_TOOL_IS) StructureLotKind(id) >= 0;
#undef ROAD_TOOL_IS
}

// The order matters: the size comes before Parse, which reads the whole record, and the id before
// the checks that look up its table row. The output is written only after every check has passed,
// so a failure leaves the caller's record as it was.
int CheckToolRecordOn(const uint8_t* bytes, uint32_t size, uint32_t seats, const TOOLBOARD& board,
                      TOOLRECORD* out, LOADNOTE* why) {
    if (!bytes || size < TOOL_RECORD_SIZE)
        return LoadReason(why, "tool record of %u bytes, %u expected", size,
                          (unsigned)TOOL_RECORD_SIZE);
    const TOOLRECORD r = Parse(bytes);
    // The id limits come from the field table, so the check and the described layout share one
    // range.
    const SAVEDFIELD& id = SavedField(kToolRecordLayout, TOOL_RECORD_AT_ID);
    if (r.id < id.low || r.id > id.high)
        return LoadReason(why, "tool id %d, %d..%d expected", (int)r.id, (int)id.low, (int)id.high);
    if (!SeatOk(r.userSeat, seats))
        return LoadReason(why, "tool %d's user seat %d, -1 or a player's seat expected", (int)r.id,
                          (int)r.userSeat);
    if (!SeatOk(r.targetSeat, seats))
        return LoadReason(why, "tool %d's target seat %d, -1 or a player's seat expected",
                          (int)r.id, (int)r.targetSeat);
    if (!CheckKind(r, board, why) || !CheckUsesAndFlags(r, why)) return 0;
    if (out) *out = r;
    return 1;
}

int ReadToolRecord(const uint8_t* bytes, uint32_t size, TOOLRECORD* out) {
    return ReadToolRecordFor(bytes, size, SeatsWithPlayers(), out);
}

int ReadToolRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, TOOLRECORD* out) {
    // Works on a local copy, so that a structure refused by the lot test also leaves the caller's
    // record untouched.
    TOOLRECORD r;
    LOADNOTE why = {};
    if (!CheckToolRecordOn(bytes, size, seats, BoardNow(), &r, &why)) {
        fprintf(stderr, "tool record: %s\n", why.text);
        return 0;
    }
    if (!out) return 1;
    if (!CheckStructureRecord(&r)) return 0;
    *out = r;
    return 1;
}

void WriteToolRecord(const TOOLRECORD* r, uint8_t* bytes) {
    // The last field ends at byte 84 of 324, so clearing first is what makes the remaining 240
    // bytes zero.
    memset(bytes, 0, TOOL_RECORD_SIZE);
    SetLE32(bytes + TOOL_RECORD_AT_ID, (uint32_t)r->id);
    SetLE32(bytes + TOOL_RECORD_AT_USER, (uint32_t)r->userSeat);
    SetLE32(bytes + TOOL_RECORD_AT_TARGET, (uint32_t)r->targetSeat);
    SetLE32(bytes + TOOL_RECORD_AT_USES, r->uses);
    memcpy(bytes + TOOL_RECORD_AT_DATA, r->data, sizeof r->data);
    memcpy(bytes + TOOL_RECORD_AT_SQUARES, r->figureSquares, sizeof r->figureSquares);
    SetLE32(bytes + TOOL_RECORD_AT_VALUE, (uint32_t)r->value);
    memcpy(bytes + TOOL_RECORD_AT_FACINGS, r->figureFacings, sizeof r->figureFacings);
    SetLE32(bytes + TOOL_RECORD_AT_FLAGS, r->flagWord);
}

uint8_t* TOOLOBJ::Save() const {
    uint8_t* bytes = (uint8_t*)MemAlloc(TOOL_RECORD_SIZE);
    if (!bytes) return nullptr;
    // Starting from zeros leaves the figure squares and facings empty; nothing in this base
    // version fills them.
    TOOLRECORD r = {};
    r.id = m_Id;
    r.userSeat = SeatOf(m_User);
    r.targetSeat = SeatOf(m_Target);
    r.uses = m_Uses;
    memcpy(r.data, m_Data, sizeof r.data);
    r.value = m_Value;
    r.flagWord = m_FlagWord;
    WriteToolRecord(&r, bytes);
    return bytes;
}

// The record's id is not applied, so the object must already be of that kind. A seat of -1 leaves
// the present user or target in place.
void TOOLOBJ::Load(const TOOLRECORD* record) {
    m_User = PlayerAt(record->userSeat, m_User);
    m_Target = PlayerAt(record->targetSeat, m_Target);
    m_Uses = record->uses;
    // The badge is drawn from m_Uses, so this has to follow the assignment above.
    DrawBadge();
    memcpy(m_Data, record->data, sizeof m_Data);
    m_Value = record->value;
    m_FlagWord = record->flagWord;
}
