// The tool record read and written field by field, little-endian, and the tool's own save and
// load through it.
#include "rules/tool_record.h"

#include <cstdio>
#include <cstring>

#include "board/board_map.h"
#include "engine/le_bytes.h"
#include "engine/memory.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "rules/trap_tools.h"

namespace {
enum : uint32_t {
    AT_ID = 0,
    AT_USER = 4,
    AT_TARGET = 8,
    AT_USES = 12,
    AT_DATA = 16,
    AT_SQUARES = 28,
    AT_VALUE = 64,
    AT_FACINGS = 68,
    AT_FLAGS = 80,
};

bool SeatOk(int32_t seat, uint32_t seats) {
    return seat == TOOL_NO_SEAT || (seat >= 0 && seat < 4 && ((seats >> seat) & 1));
}

int32_t SeatOf(const PLAYER* player) {
    return player ? (int32_t)player->GetIndex() : TOOL_NO_SEAT;
}

PLAYER* PlayerAt(int32_t seat, PLAYER* otherwise) {
    return seat >= 0 && seat < 4 ? g_Players[seat] : otherwise;
}

enum : int32_t {
    ID_ROAD_GATE = 6,
    ID_STAND_IN = 14,
    ID_CLONES = 24,
    ID_TRANSPORTER = 37,
    CLONE_COUNT = 3,
    CLONE_SQUARE_BYTES = 12,
};

// A square the board has; without a board there is nothing to check against.
bool OnBoard(const uint8_t* xy) {
    uint32_t w = 0, h = 0;
    if (!g_Map || !g_Map->GetSize(&w, &h)) return true;
    return LeGet32(xy) < w && LeGet32(xy + 4) < h;
}

// The squares and directions that the kinds keeping figures or objects on the board saved.
const char* KindFault(const TOOLRECORD& r) {
    switch (r.id) {
    case ID_ROAD_GATE:
    case ID_TRANSPORTER:
    case ID_STAND_IN:
        if (!OnBoard(r.data)) return "a square off the board";
        if ((uint32_t)r.value > 3) return "a direction above 3";
        return nullptr;
    case ID_CLONES:
        for (int i = 0; i < CLONE_COUNT; ++i) {
            if (!OnBoard(r.figureSquares + CLONE_SQUARE_BYTES * i)) return "a square off the board";
            if (LeGet32(r.figureFacings + 4 * i) > 3) return "a direction above 3";
        }
        return nullptr;
    default: return nullptr;
    }
}
} // namespace

uint32_t SeatsWithPlayers() {
    uint32_t seats = 0;
    for (uint32_t seat = 0; seat < 4; ++seat)
        if (g_Players[seat]) seats |= 1u << seat;
    return seats;
}

int ReadToolRecord(const uint8_t* bytes, uint32_t size, TOOLRECORD* out) {
    return ReadToolRecordFor(bytes, size, SeatsWithPlayers(), out);
}

int ReadToolRecordFor(const uint8_t* bytes, uint32_t size, uint32_t seats, TOOLRECORD* out) {
    if (!bytes || size < TOOL_RECORD_SIZE) {
        fprintf(stderr, "tool record: %u bytes, %u expected\n", size, (unsigned)TOOL_RECORD_SIZE);
        return 0;
    }
    TOOLRECORD r = {};
    r.id = (int32_t)LeGet32(bytes + AT_ID);
    r.userSeat = (int32_t)LeGet32(bytes + AT_USER);
    r.targetSeat = (int32_t)LeGet32(bytes + AT_TARGET);
    r.uses = LeGet32(bytes + AT_USES);
    memcpy(r.data, bytes + AT_DATA, sizeof r.data);
    memcpy(r.figureSquares, bytes + AT_SQUARES, sizeof r.figureSquares);
    r.value = (int32_t)LeGet32(bytes + AT_VALUE);
    memcpy(r.figureFacings, bytes + AT_FACINGS, sizeof r.figureFacings);
    r.flagWord = LeGet32(bytes + AT_FLAGS);
    if ((uint32_t)r.id >= (uint32_t)TOOL_KIND_COUNT) {
        fprintf(stderr, "tool record: no tool of id %d\n", (int)r.id);
        return 0;
    }
    if (!SeatOk(r.userSeat, seats) || !SeatOk(r.targetSeat, seats)) {
        fprintf(stderr, "tool record: tool %d names seats %d and %d, not players\n", (int)r.id,
                (int)r.userSeat, (int)r.targetSeat);
        return 0;
    }
    // The squares and lots a kind keeps are checked against the board and the players the record
    // is built into; before they exist (a saved game's first check) there is nothing to check
    // them against.
    if (!out) return 1;
    if (const char* fault = KindFault(r)) {
        fprintf(stderr, "tool record: tool %d keeps %s\n", (int)r.id, fault);
        return 0;
    }
    if (!CheckStructureRecord(&r)) return 0;
    *out = r;
    return 1;
}

void WriteToolRecord(const TOOLRECORD* r, uint8_t* bytes) {
    memset(bytes, 0, TOOL_RECORD_SIZE);
    LePut32(bytes + AT_ID, (uint32_t)r->id);
    LePut32(bytes + AT_USER, (uint32_t)r->userSeat);
    LePut32(bytes + AT_TARGET, (uint32_t)r->targetSeat);
    LePut32(bytes + AT_USES, r->uses);
    memcpy(bytes + AT_DATA, r->data, sizeof r->data);
    memcpy(bytes + AT_SQUARES, r->figureSquares, sizeof r->figureSquares);
    LePut32(bytes + AT_VALUE, (uint32_t)r->value);
    memcpy(bytes + AT_FACINGS, r->figureFacings, sizeof r->figureFacings);
    LePut32(bytes + AT_FLAGS, r->flagWord);
}

uint8_t* TOOLOBJ::Save() const {
    uint8_t* bytes = (uint8_t*)MemAlloc(TOOL_RECORD_SIZE);
    if (!bytes) return nullptr;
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

void TOOLOBJ::Load(const TOOLRECORD* record) {
    m_User = PlayerAt(record->userSeat, m_User);
    m_Target = PlayerAt(record->targetSeat, m_Target);
    m_Uses = record->uses;
    DrawBadge();
    memcpy(m_Data, record->data, sizeof m_Data);
    m_Value = record->value;
    m_FlagWord = record->flagWord;
}
