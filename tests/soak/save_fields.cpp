// The saved-game file's field names by offset, and the fields a load rebuilds.
#include "tests/soak/save_fields.h"

#include <cstdio>
#include <cstring>

#include "board/map_save_block.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"

namespace {
// A run of `count` fields of `size` bytes each from `at`; one field when count is 1.
struct FIELD {
    uint32_t at, size, count;
    const char* name;
};

const FIELD kHeader[] = {
    {0, 4, 1, "header length"}, {4, 32, 1, "tag"},        {36, 4, 1, "version"},
    {40, 4, 5, "date"},         {60, 4, 1, "map number"}, {64, 4, 4, "character"},
};

// Offsets after the globals chunk's length word.
const FIELD kGlobals[] = {
    {0, 4, 5, "live calendar"},
    {20, 4, 5, "start calendar"},
    {40, 4, 1, "current seat"},
    {44, 4, 1, "map number"},
    {48, 4, 1, "rounds a day"},
    {52, 4, 1, "round of the day"},
    {56, 4, 1, "days of the rounds"},
    {60, 4, 1, "inflation"},
    {64, 4, 1, "bank interest"},
    {68, 4, 1, "reserved"},
    {72, 4, 1, "game length"},
    {76, 4, 1, "layout row"},
    {80, 4, 1, "general flag"},
    {84, 4, 1, "general data"},
    {88, 4, 1, "paid rent total"},
    {92, 4, 1, "fine total"},
    {96, 4, 1, "bonus"},
    {100, 4, 1, "tool shop discount"},
    {104, 4, 1, "discount days"},
    {108, 4, 1, "bank closed days"},
    {112, 4, 4, "controller kind"},
    {128, 4, 4, "controller device"},
    {144, 4, 1, "lead seat"},
    {148, 4, 1, "computer players"},
};

// Offsets from the record's length word.
const FIELD kPlayer[] = {
    {0x000, 4, 1, "length"},
    {PLAYER_RECORD_AT_CHARACTER, 4, 1, "character"},
    {PLAYER_RECORD_AT_CONTROL, 4, 1, "control type"},
    {PLAYER_RECORD_AT_ANIM_MODE, 4, 1, "animation mode"},
    {PLAYER_RECORD_AT_WALKING_ROW, 4, 1, "walking row"},
    {PLAYER_RECORD_AT_ACTION, 4, 1, "action"},
    {PLAYER_RECORD_AT_SEAT, 4, 1, "seat"},
    {PLAYER_RECORD_AT_RESERVED1, 4, 2, "reserved"},
    {PLAYER_RECORD_AT_CASH, 4, 1, "cash"},
    {PLAYER_RECORD_AT_DEPOSIT, 4, 1, "deposit"},
    {PLAYER_RECORD_AT_INTEREST, 4, 1, "interest"},
    {PLAYER_RECORD_AT_RESERVED3, 4, 1, "reserved"},
    {PLAYER_RECORD_AT_POSITION, 4, 2, "figure position"},
    {PLAYER_RECORD_AT_TOOL_COUNTS, 4, CARRIED_TOOL_KINDS, "tool count"},
    {PLAYER_RECORD_AT_DISABLED, 4, 1, "out of action"},
    {PLAYER_RECORD_AT_BOARD_POSITION, 4, 2, "board position"},
    {PLAYER_RECORD_AT_POINTS, 4, 1, "points"},
    {PLAYER_RECORD_AT_ANIM_SET, 4, 1, "animation set"},
    {PLAYER_RECORD_AT_DIE_FACES, 4, 1, "die faces"},
    {PLAYER_RECORD_AT_RESERVED4, 4, 2, "reserved"},
    {PLAYER_RECORD_AT_SPEED, 4, 1, "speed"},
    {PLAYER_RECORD_AT_STRAIGHT_RUN, 4, 1, "straight run"},
    {PLAYER_RECORD_AT_FACING, 4, 1, "facing"},
    {PLAYER_RECORD_AT_FACING_COPY, 4, 1, "facing copy"},
    {PLAYER_RECORD_AT_BASE_MASK, 4, 1, "base mask"},
    {PLAYER_RECORD_AT_FLAGS, 4, 1, "flags"},
    {PLAYER_RECORD_AT_RESERVED6, 4, 1, "reserved"},
    {PLAYER_RECORD_AT_PORTRAIT, 4, 1, "portrait"},
    {PLAYER_RECORD_AT_TOOLS, 4, 1, "tool effect count"},
    {PLAYER_RECORD_AT_EVENTS, 4, 1, "event count"},
    {PLAYER_RECORD_AT_LOTS, 4, 1, "lot count"},
    {PLAYER_RECORD_AT_BANKRUPTCY, 4, 1, "days in debt"},
    {PLAYER_RECORD_AT_PROFILE, PLAYER_PROFILE_BYTES, 1, "profile"},
    {PLAYER_RECORD_AT_ATTITUDES, 4, PLAYER_ATTITUDES, "attitude"},
    {PLAYER_RECORD_AT_PREFERENCES, 4, CARRIED_TOOL_KINDS, "tool preference"},
    {PLAYER_RECORD_AT_PARAMETERS, 4, PLAYER_PARAMETERS, "computer parameter"},
};

const FIELD kLot[] = {{0, 4, 1, "x"},     {4, 4, 1, "y"},      {8, 4, 1, "word"},
                      {12, 4, 1, "kind"}, {16, 4, 1, "level"}, {20, 4, 1, "facing"}};

const FIELD kTool[] = {
    {0, 4, 1, "id"},     {4, 4, 1, "user seat"},        {8, 4, 1, "target seat"},
    {12, 4, 1, "uses"},  {16, 1, 12, "data"},           {28, 1, 36, "figure squares"},
    {64, 4, 1, "value"}, {68, 1, 12, "figure facings"}, {80, 4, 1, "flag word"},
};

const FIELD kEvent[] = {
    {0, 4, 1, "kind"}, {4, 4, 1, "seat"}, {8, 4, 1, "days left"}, {12, 4, 1, "group"}};

const FIELD kBoard[] = {{0, 4, 1, "length"}, {4, 4, 1, "tool count"}, {8, 4, 1, "item count"}};

const FIELD kBoardTool[] = {{0, 4, 1, "x"}, {4, 4, 1, "y"}};
const FIELD kItem[] = {{0, 4, 1, "x"}, {4, 4, 1, "y"}, {8, 4, 1, "marker"}};

uint32_t Word(const uint8_t* p) {
    return (uint32_t)(p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24);
}

std::string Hex(uint32_t at) {
    char text[16];
    snprintf(text, sizeof text, "0x%03x", (unsigned)at);
    return text;
}

template <size_t N>
std::string Named(const FIELD (&fields)[N], uint32_t at) {
    for (const FIELD& f : fields)
        if (at >= f.at && at < f.at + f.size * f.count) {
            std::string name = Hex(at) + " " + f.name;
            if (f.count > 1) name += " [" + std::to_string((at - f.at) / f.size) + "]";
            return name;
        }
    return Hex(at) + " reserved";
}

// An entry of a list of records of `size` bytes from `first`: "NAME n " and the field.
template <size_t N>
std::string InList(const char* name, uint32_t at, uint32_t first, uint32_t size,
                   const FIELD (&fields)[N]) {
    const uint32_t n = (at - first) / size;
    return std::string(name) + " " + std::to_string(n) + " " + Named(fields, (at - first) % size);
}

std::string PlayerField(const uint8_t* r, uint32_t at) {
    if (at < PLAYER_RECORD_FIXED) return Named(kPlayer, at);
    const uint32_t lots = Word(r + PLAYER_RECORD_AT_LOTS), tools = Word(r + PLAYER_RECORD_AT_TOOLS);
    const uint32_t toolsAt = PLAYER_RECORD_FIXED + PLAYER_RECORD_LOT * lots;
    const uint32_t eventsAt = toolsAt + TOOL_RECORD_SIZE * tools;
    if (at < toolsAt) return InList("lot", at, PLAYER_RECORD_FIXED, PLAYER_RECORD_LOT, kLot);
    if (at < eventsAt) return InList("tool effect", at, toolsAt, TOOL_RECORD_SIZE, kTool);
    return InList("event", at, eventsAt, EVENT_RECORD_SIZE, kEvent);
}

std::string BoardField(const uint8_t* b, uint32_t at) {
    if (at < MAP_BLOCK_FIXED) return Named(kBoard, at);
    const uint32_t itemsAt = MAP_BLOCK_FIXED + MAP_BLOCK_TOOL * Word(b + MAP_BLOCK_AT_TOOLS);
    if (at >= itemsAt) return InList("item", at, itemsAt, MAP_BLOCK_ITEM, kItem);
    const uint32_t inEntry = (at - MAP_BLOCK_FIXED) % MAP_BLOCK_TOOL;
    const std::string entry = "tool " + std::to_string((at - MAP_BLOCK_FIXED) / MAP_BLOCK_TOOL);
    if (inEntry < 8) return entry + " " + Named(kBoardTool, inEntry);
    return entry + " record " + Named(kTool, inEntry - 8);
}
} // namespace

const REBUILTFIELD kRebuiltFields[] = {
    {SAVE_CHUNK_PLAYERS, PLAYER_RECORD_AT_BOARD_POSITION, 8,
     "the figure comes back where it stood (the figure position); the board position is stored "
     "afresh as the figure is put on the board"},
};
const uint32_t kRebuiltFieldCount = sizeof kRebuiltFields / sizeof *kRebuiltFields;

std::string SaveFieldAt(const SAVEFILE& f, uint32_t offset) {
    if (offset < SAVE_HEADER_SIZE) return "header " + Named(kHeader, offset);
    if (offset < SAVE_HEADER_SIZE + 4) return "body length";
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k) {
        const uint32_t start = (uint32_t)(f.chunks[k] - f.bytes);
        if (!f.chunks[k] || offset < start || offset >= start + f.chunkSizes[k]) continue;
        const uint32_t at = offset - start;
        if (k == SAVE_CHUNK_GLOBALS)
            return at < 4 ? "globals length" : "globals " + Named(kGlobals, at - 4);
        if (k < SAVE_CHUNK_BOARD)
            return "seat " + std::to_string(k - SAVE_CHUNK_PLAYERS) + " record " +
                   PlayerField(f.chunks[k], at);
        if (k == SAVE_CHUNK_BOARD) return "board block " + BoardField(f.chunks[k], at);
        return "chunk " + std::to_string(k) + " " + Hex(at);
    }
    return "past the body";
}

std::vector<uint8_t> ComparableSaveBytes(const SAVEFILE& f) {
    std::vector<uint8_t> bytes(f.bytes, f.bytes + f.size);
    for (uint32_t i = 0; i < kRebuiltFieldCount; ++i) {
        const REBUILTFIELD& r = kRebuiltFields[i];
        const uint32_t chunks = r.chunkKind == SAVE_CHUNK_PLAYERS ? 4 : 1;
        for (uint32_t k = r.chunkKind; k < r.chunkKind + chunks; ++k) {
            if (r.at + r.size > f.chunkSizes[k]) continue;
            memset(bytes.data() + (f.chunks[k] - f.bytes) + r.at, 0, r.size);
        }
    }
    return bytes;
}
