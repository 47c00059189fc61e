// The saved-game file's field names by offset, and the fields a load rebuilds.
#include "tests/soak/save_fields.h"

#include <cstdio>
#include <cstring>

#include "board/map_save_block.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"

namespace {
std::string Hex(uint32_t at) {
    char text[16];
    snprintf(text, sizeof text, "0x%03x", (unsigned)at);
    return text;
}

// `at` counts from the record's start. In an array field the element is the whole sizes passed: 9
// bytes into 4-byte elements gives [2].
std::string Named(const SAVEDRECORD& record, uint32_t at) {
    const SAVEDFIELD* f = SavedFieldHolding(record, at);
    if (!f) return Hex(at) + " reserved";
    std::string name = Hex(at) + " " + f->name;
    if (f->count > 1) name += " [" + std::to_string((at - f->at) / f->size) + "]";
    return name;
}

// An entry of a list of records from `first`: "NAME n " and the field.
std::string InList(const char* name, uint32_t at, uint32_t first, const SAVEDRECORD& record) {
    // With `first` 0x40 and 12-byte records, offset 0x5a lies 26 bytes in: entry 2, field offset
    // 0x002.
    const uint32_t n = (at - first) / record.size;
    return std::string(name) + " " + std::to_string(n) + " " +
           Named(record, (at - first) % record.size);
}

// The lists have no fixed place, so their starts are worked out from the counts in the record
// itself; `r` must therefore point at its first byte.
std::string PlayerField(const uint8_t* r, uint32_t at) {
    if (at < PLAYER_RECORD_FIXED) return Named(kPlayerRecordLayout, at);
    const uint32_t lots = GetLE32(r + PLAYER_RECORD_AT_LOTS),
                   tools = GetLE32(r + PLAYER_RECORD_AT_TOOLS);
    const uint32_t toolsAt = PLAYER_RECORD_FIXED + PLAYER_RECORD_LOT * lots;
    const uint32_t eventsAt = toolsAt + TOOL_RECORD_SIZE * tools;
    if (at < toolsAt) return InList("lot", at, PLAYER_RECORD_FIXED, kPlayerLotLayout);
    if (at < eventsAt) return InList("tool effect", at, toolsAt, kToolRecordLayout);
    // The last list has no upper test here; SaveFieldAt has already kept `at` inside the chunk.
    return InList("event", at, eventsAt, kEventRecordLayout);
}

std::string BoardField(const uint8_t* b, uint32_t at) {
    if (at < MAP_BLOCK_FIXED) return Named(kMapBlockLayout, at);
    const uint32_t itemsAt = MAP_BLOCK_FIXED + MAP_BLOCK_TOOL * GetLE32(b + MAP_BLOCK_AT_TOOLS);
    if (at >= itemsAt) return InList("item", at, itemsAt, kMapBlockItemLayout);
    // A tool entry is its own fields followed by a whole tool record, and the offset printed for
    // the latter counts from that record's start.
    const uint32_t inEntry = (at - MAP_BLOCK_FIXED) % MAP_BLOCK_TOOL;
    const std::string entry = "tool " + std::to_string((at - MAP_BLOCK_FIXED) / MAP_BLOCK_TOOL);
    if (inEntry < MAP_BLOCK_TOOL_AT_RECORD)
        return entry + " " + Named(kMapBlockToolLayout, inEntry);
    return entry + " record " + Named(kToolRecordLayout, inEntry - MAP_BLOCK_TOOL_AT_RECORD);
}
} // namespace

const REBUILTFIELD kRebuiltFields[] = {
    {SAVE_CHUNK_PLAYERS, PLAYER_RECORD_AT_BOARD_POSITION, 8,
     "the figure comes back where it stood (the figure position); the board position is stored "
     "afresh as the figure is put on the board"},
};
// Counted here because the header declares the array without its length.
const uint32_t kRebuiltFieldCount = sizeof kRebuiltFields / sizeof *kRebuiltFields;

// Walks the file in order: header, four bytes of body length, then whichever chunk spans the
// offset.
std::string SaveFieldAt(const SAVEFILE& f, uint32_t offset) {
    if (offset < SAVE_HEADER_SIZE) return "header " + Named(kSaveHeaderLayout, offset);
    if (offset < SAVE_HEADER_SIZE + 4) return "body length";
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k) {
        const uint32_t start = (uint32_t)(f.chunks[k] - f.bytes);
        // The null test comes first, so a start worked out for an absent chunk is never used. The
        // range is half open: a chunk's end belongs to the next.
        if (!f.chunks[k] || offset < start || offset >= start + f.chunkSizes[k]) continue;
        const uint32_t at = offset - start;
        // The layout leaves out the length word, so chunk offset 10 is field offset 6.
        if (k == SAVE_CHUNK_GLOBALS)
            return at < 4 ? "globals length" : "globals " + Named(kSaveGlobalsLayout, at - 4);
        // Globals have returned above, so this relies on the seats' chunks lying directly below
        // the board's in number.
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
        // One entry for the players stands for a run of SEAT_COUNT chunks, one a seat.
        const uint32_t chunks = r.chunkKind == SAVE_CHUNK_PLAYERS ? SEAT_COUNT : 1;
        for (uint32_t k = r.chunkKind; k < r.chunkKind + chunks; ++k) {
            // Keeps the clearing inside the chunk, and passes over an empty one before its pointer
            // is used.
            if (r.at + r.size > f.chunkSizes[k]) continue;
            // Cleared in the copy rather than cut out, so every later byte keeps its offset and
            // SaveFieldAt can still name a difference.
            memset(bytes.data() + (f.chunks[k] - f.bytes) + r.at, 0, r.size);
        }
    }
    return bytes;
}
