// The saved-game fixtures: a small game written by the game's own writers, and damaged copies
// made by unscrambling the body, changing one field and scrambling it again as the writer
// would, so that each copy fails exactly one check.
#include "tools/save_fixture.h"

#include <cstring>

#include "board/board_map.h"
#include "board/map_save_block.h"
#include "engine/le_bytes.h"
#include "engine/memory.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

namespace {
enum : uint32_t { MISSING_MAP = 9999, LOT_SIZE = PLAYER_RECORD_LOT };

// The plain file: header as stored, body unscrambled, and where its chunks start.
struct PLAIN {
    std::vector<uint8_t> bytes;
    size_t chunks[SAVE_CHUNKS];
};

bool Unscramble(const std::vector<uint8_t>& file, PLAIN* out) {
    if (file.size() < SAVE_HEADER_SIZE + 44) return false;
    out->bytes = file;
    uint8_t* body = out->bytes.data() + SAVE_HEADER_SIZE;
    const uint32_t bodySize = (uint32_t)(file.size() - SAVE_HEADER_SIZE);
    UnscrambleSaveBody(body, bodySize);
    size_t at = SAVE_HEADER_SIZE + 4;
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k) {
        if (at + 4 > out->bytes.size()) return false;
        out->chunks[k] = at;
        at += 4 + LeGet32(&out->bytes[at]);
    }
    return at == out->bytes.size();
}

std::vector<uint8_t> Scrambled(std::vector<uint8_t> plain) {
    ScrambleSaveBody(plain.data() + SAVE_HEADER_SIZE, (uint32_t)(plain.size() - SAVE_HEADER_SIZE));
    return plain;
}

class DAMAGER {
public:
    explicit DAMAGER(const PLAIN& p) : m_Plain(p) {}
    // A copy with the word at `at` set to `value`.
    void Word(const std::string& name, size_t at, uint32_t value) {
        if (at + 4 > m_Plain.bytes.size()) return;
        std::vector<uint8_t> copy = m_Plain.bytes;
        LePut32(&copy[at], value);
        m_Out.push_back({name, Scrambled(copy)});
    }
    // Copies with the length word at `at` one too small and one too large.
    void Length(const std::string& name, size_t at) {
        const uint32_t v = LeGet32(&m_Plain.bytes[at]);
        Word(name + " too small", at, v - 1);
        Word(name + " too large", at, v + 1);
    }
    // The stored file cut before `at`.
    void Cut(const std::string& name, size_t at) {
        std::vector<uint8_t> file = Scrambled(m_Plain.bytes);
        file.resize(at);
        m_Out.push_back({name, file});
    }
    void Swap(const std::string& name, uint32_t a, uint32_t b) {
        const PLAIN& p = m_Plain;
        std::vector<uint8_t> copy(p.bytes.begin(), p.bytes.begin() + (long)p.chunks[a]);
        auto chunk = [&](uint32_t k) {
            const size_t from = p.chunks[k], n = 4 + LeGet32(&p.bytes[from]);
            copy.insert(copy.end(), p.bytes.begin() + (long)from,
                        p.bytes.begin() + (long)(from + n));
        };
        chunk(b);
        for (uint32_t k = a + 1; k < b; ++k)
            chunk(k);
        chunk(a);
        const size_t after = p.chunks[b] + 4 + LeGet32(&p.bytes[p.chunks[b]]);
        copy.insert(copy.end(), p.bytes.begin() + (long)after, p.bytes.end());
        m_Out.push_back({name, Scrambled(copy)});
    }
    // A copy whose header and globals both name map `number`.
    void Map(const std::string& name, size_t globalsAt, uint32_t number) {
        std::vector<uint8_t> copy = m_Plain.bytes;
        LePut32(&copy[60], number);
        LePut32(&copy[globalsAt], number);
        m_Out.push_back({name, Scrambled(copy)});
    }
    const PLAIN& Plain() const { return m_Plain; }
    std::vector<SAVEDAMAGE> Take() { return std::move(m_Out); }

private:
    const PLAIN& m_Plain;
    std::vector<SAVEDAMAGE> m_Out;
};

void DamageRecord(DAMAGER* d, uint32_t seat) {
    const PLAIN& p = d->Plain();
    const size_t r = p.chunks[SAVE_CHUNK_PLAYERS + seat];
    const std::string name = "seat " + std::to_string(seat) + " ";
    d->Length(name + "record length", r);
    d->Length(name + "T", r + PLAYER_RECORD_AT_TOOLS);
    d->Length(name + "E", r + PLAYER_RECORD_AT_EVENTS);
    d->Length(name + "L", r + PLAYER_RECORD_AT_LOTS);
    d->Word(name + "character", r + PLAYER_RECORD_AT_CHARACTER, 7);
    d->Word(name + "control type", r + PLAYER_RECORD_AT_CONTROL, 2);
    d->Word(name + "seat", r + PLAYER_RECORD_AT_SEAT, (seat + 1) % 4);
    const uint32_t lots = LeGet32(&p.bytes[r + PLAYER_RECORD_AT_LOTS]);
    const uint32_t tools = LeGet32(&p.bytes[r + PLAYER_RECORD_AT_TOOLS]);
    const uint32_t events = LeGet32(&p.bytes[r + PLAYER_RECORD_AT_EVENTS]);
    const size_t lot = r + PLAYER_RECORD_FIXED, tool = lot + LOT_SIZE * lots;
    const size_t event = tool + TOOL_RECORD_SIZE * tools;
    if (lots) {
        d->Word(name + "lot x", lot, 0xFFFF);
        d->Word(name + "lot y", lot + 4, 0xFFFF);
        d->Word(name + "lot kind", lot + 12, 4);
        d->Word(name + "lot level", lot + 16, 5);
        d->Word(name + "lot facing", lot + 20, 4);
    }
    if (tools) {
        d->Word(name + "tool id", tool, 44);
        d->Word(name + "tool user", tool + 4, 4);
    }
    if (events) d->Word(name + "event kind", event, 35);
}

void DamageBoard(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    const size_t b = p.chunks[SAVE_CHUNK_BOARD];
    d->Length("board length", b);
    d->Length("board A", b + MAP_BLOCK_AT_TOOLS);
    d->Length("board B", b + MAP_BLOCK_AT_ITEMS);
    const uint32_t tools = LeGet32(&p.bytes[b + MAP_BLOCK_AT_TOOLS]);
    const uint32_t items = LeGet32(&p.bytes[b + MAP_BLOCK_AT_ITEMS]);
    const size_t tool = b + MAP_BLOCK_FIXED, item = tool + MAP_BLOCK_TOOL * tools;
    if (tools) {
        d->Word("board tool x", tool, 0xFFFF);
        d->Word("board tool id", tool + 8, 44);
    }
    if (items) d->Word("board item y", item + 4, 0xFFFF);
}
} // namespace

std::vector<SAVEDAMAGE> MakeDamagedSaves(const std::vector<uint8_t>& file) {
    PLAIN plain;
    if (!Unscramble(file, &plain)) return {};
    DAMAGER d(plain);
    d.Length("header length", 0);
    d.Word("tag", 4, 0x656B6146);
    d.Word("version", 36, SAVE_VERSION + 1);
    d.Length("L", SAVE_HEADER_SIZE);
    d.Length("globals length", plain.chunks[SAVE_CHUNK_GLOBALS]);
    for (uint32_t k = SAVE_CHUNK_BOARD + 1; k < SAVE_CHUNKS; ++k)
        d.Word("empty chunk " + std::to_string(k), plain.chunks[k], 1);
    for (uint32_t k = 0; k < SAVE_CHUNKS; ++k)
        d.Cut("cut at chunk " + std::to_string(k), plain.chunks[k]);
    d.Cut("cut before the last byte", file.size() - 1);
    const size_t globals = plain.chunks[SAVE_CHUNK_GLOBALS] + 4;
    d.Word("current seat", globals + 40, 4);
    d.Word("lead seat", globals + 144, 4);
    d.Word("month", globals, 13);
    d.Word("map of the header only", 60, MISSING_MAP);
    d.Map("missing map", globals + 44, MISSING_MAP);
    for (uint32_t seat = 0; seat < 4; ++seat)
        DamageRecord(&d, seat);
    DamageBoard(&d);
    d.Swap("seat 1's record in seat 0's chunk", SAVE_CHUNK_PLAYERS, SAVE_CHUNK_PLAYERS + 1);
    return d.Take();
}

std::vector<uint8_t> MakeSampleSave() {
    for (uint32_t seat = 0; seat < 4; ++seat)
        g_Players[seat] = CreatePlayer(seat, seat ? CONTROL_COMPUTER : CONTROL_HUMAN, seat);
    g_Players[0]->AddOwnedLot(3, 4, 1, 2, 1);
    TOOLOBJ* tool = CreateTool(20);
    tool->SetUser(g_Players[0]);
    g_Players[0]->GetToolEffects().AddTail(tool);
    for (uint32_t kind = 0; kind < 35; ++kind)
        if (const EVENTKINDROW* row = GetEventKindRow(kind); row && row->duration) {
            g_Players[1]->GetEventEffects().AddTail(CreateEvent(kind)); // the first that lasts
            break;
        }
    BOARDMAP board(nullptr);
    uint8_t* records[4];
    for (uint32_t seat = 0; seat < 4; ++seat)
        records[seat] = g_Players[seat]->SaveRecord();
    uint8_t* block = board.SaveState();
    SAVEHEADER header = {};
    header.headerLength = SAVE_HEADER_LENGTH;
    memcpy(header.tag, kSaveTag, strlen(kSaveTag));
    header.version = SAVE_VERSION;
    header.date = {5, 17, 2031, 3, 40};
    for (uint32_t seat = 0; seat < 4; ++seat)
        header.characters[seat] = seat;
    SAVEGLOBALS globals = {};
    globals.live = header.date;
    globals.start = {4, 7, 2031, 1, 0};
    globals.roundPerDay = 1;
    globals.currentSeat = 2;
    globals.leadSeat = 1;
    uint32_t size = 0;
    uint8_t* file = BuildSaveFile(header, globals, records, block, &size);
    std::vector<uint8_t> out(file, file + size);
    MemFree(file);
    MemFree(block);
    for (uint32_t seat = 0; seat < 4; ++seat) {
        MemFree(records[seat]);
        delete g_Players[seat];
        g_Players[seat] = nullptr;
    }
    return out;
}
