// The tool record read and written field by field, little-endian, and the tool's own save and
// load through it.
#include "rules/tool_record.h"

#include <cstdio>
#include <cstring>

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

bool SeatOk(int32_t seat) {
    return seat == TOOL_NO_SEAT || (seat >= 0 && seat < 4 && g_Players[seat]);
}

int32_t SeatOf(const PLAYER* player) {
    return player ? (int32_t)player->GetIndex() : TOOL_NO_SEAT;
}

PLAYER* PlayerAt(int32_t seat, PLAYER* otherwise) {
    return seat >= 0 && seat < 4 ? g_Players[seat] : otherwise;
}
} // namespace

int ReadToolRecord(const uint8_t* bytes, uint32_t size, TOOLRECORD* out) {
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
    if (!SeatOk(r.userSeat) || !SeatOk(r.targetSeat)) {
        fprintf(stderr, "tool record: tool %d names seats %d and %d, not players\n", (int)r.id,
                (int)r.userSeat, (int)r.targetSeat);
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
