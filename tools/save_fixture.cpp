// The saved-game fixtures: a small game written by the game's own writers, and damaged copies
// made by unscrambling the body, changing one field and scrambling it again as the writer
// would, so that each copy fails exactly one check.
#include "tools/save_fixture.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

#include "board/board_map.h"
#include "board/map_save_block.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/character_frames.h"
#include "players/character_table.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/companion_tools.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/held_tools.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"
#include "tools/map_source.h"
#include "tools/sample_map_sources.h"

namespace {
enum : uint32_t {
    MISSING_MAP = MAP_FILE_LIMIT - 1, // a number map select looks for, no sample map's
    LOT_SIZE = PLAYER_RECORD_LOT,
    OTHER_MAP = 1, // a sample map of map 0's size whose lots lie elsewhere
};

constexpr size_t kHeaderDate = SAVE_HEADER_AT_DATE; // the header's copy of the live date

// The first value past the range the load check holds a field to.
uint32_t PastRange(const SAVEDFIELD& field) {
    return (uint32_t)field.high + 1;
}
uint32_t PastRange(const SAVEDRECORD& record, uint32_t at) {
    return PastRange(SavedField(record, at));
}
uint32_t Past(uint32_t globalsAt) {
    return PastRange(kSaveGlobalsLayout, globalsAt);
}

// The name a refusal gives the field holding `at`, with the element of a run ("tool stock 5").
std::string FieldName(const SAVEDRECORD& record, uint32_t at) {
    const SAVEDFIELD* f = SavedFieldHolding(record, at);
    if (!f) return "unknown field";
    if (f->count == 1) return f->name;
    return std::string(f->name) + " " + std::to_string((at - f->at) / f->size);
}
std::string RecordName(uint32_t at) {
    return FieldName(kPlayerRecordLayout, at);
}
// The globals' fields are single words.
const char* GlobalField(uint32_t at) {
    return SavedField(kSaveGlobalsLayout, at).name;
}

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
        at += 4 + GetLE32(&out->bytes[at]);
    }
    return at == out->bytes.size();
}

std::vector<uint8_t> Scrambled(std::vector<uint8_t> plain) {
    ScrambleSaveBody(plain.data() + SAVE_HEADER_SIZE, (uint32_t)(plain.size() - SAVE_HEADER_SIZE));
    return plain;
}

// The word a real is saved as.
uint32_t RealBits(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

class DAMAGER {
public:
    explicit DAMAGER(const PLAIN& p) : m_Plain(p) {}
    // A copy with the word at `at` set to `value`; `field` names it for a value damage.
    void Word(const std::string& name, size_t at, uint32_t value, const std::string& field = "") {
        Words(name, {{at, value}}, field);
    }
    void Real(const std::string& name, size_t at, float value, const std::string& field) {
        Word(name, at, RealBits(value), field);
    }
    // A copy with several words changed at once.
    void Words(const std::string& name, const std::vector<std::pair<size_t, uint32_t>>& words,
               const std::string& field) {
        std::vector<uint8_t> copy = m_Plain.bytes;
        for (const auto& [at, value] : words) {
            if (at + 4 > copy.size()) return;
            SetLE32(&copy[at], value);
        }
        m_Out.push_back({name, Scrambled(copy), field});
    }
    // Copies with the length word at `at` one too small and one too large.
    void Length(const std::string& name, size_t at) {
        const uint32_t v = GetLE32(&m_Plain.bytes[at]);
        Word(name + " too small", at, v - 1);
        Word(name + " too large", at, v + 1);
    }
    // The stored file cut before `at`.
    void Cut(const std::string& name, size_t at) {
        std::vector<uint8_t> file = Scrambled(m_Plain.bytes);
        file.resize(at);
        m_Out.push_back({name, file, ""});
    }
    void Swap(const std::string& name, uint32_t a, uint32_t b) {
        const PLAIN& p = m_Plain;
        std::vector<uint8_t> copy(p.bytes.begin(), p.bytes.begin() + (long)p.chunks[a]);
        auto chunk = [&](uint32_t k) {
            const size_t from = p.chunks[k], n = 4 + GetLE32(&p.bytes[from]);
            copy.insert(copy.end(), p.bytes.begin() + (long)from,
                        p.bytes.begin() + (long)(from + n));
        };
        chunk(b);
        for (uint32_t k = a + 1; k < b; ++k)
            chunk(k);
        chunk(a);
        const size_t after = p.chunks[b] + 4 + GetLE32(&p.bytes[p.chunks[b]]);
        copy.insert(copy.end(), p.bytes.begin() + (long)after, p.bytes.end());
        m_Out.push_back({name, Scrambled(copy), ""});
    }
    // A copy whose header and globals both name map `number`.
    void Map(const std::string& name, size_t globalsAt, uint32_t number,
             const std::string& field = "") {
        std::vector<uint8_t> copy = m_Plain.bytes;
        SetLE32(&copy[SAVE_HEADER_AT_MAP], number);
        SetLE32(&copy[globalsAt], number);
        m_Out.push_back({name, Scrambled(copy), field});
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
    d->Word(name + "seat", r + PLAYER_RECORD_AT_SEAT, (seat + 1) % SEAT_COUNT);
    const uint32_t lots = GetLE32(&p.bytes[r + PLAYER_RECORD_AT_LOTS]);
    const uint32_t tools = GetLE32(&p.bytes[r + PLAYER_RECORD_AT_TOOLS]);
    const uint32_t events = GetLE32(&p.bytes[r + PLAYER_RECORD_AT_EVENTS]);
    const size_t lot = r + PLAYER_RECORD_FIXED, tool = lot + LOT_SIZE * lots;
    const size_t event = tool + TOOL_RECORD_SIZE * tools;
    if (lots) {
        d->Word(name + "lot x", lot, 0xFFFF);
        d->Word(name + "lot y", lot + PLAYER_LOT_AT_Y, 0xFFFF);
        d->Word(name + "lot kind", lot + PLAYER_LOT_AT_KIND,
                PastRange(kPlayerLotLayout, PLAYER_LOT_AT_KIND));
        d->Word(name + "lot level", lot + PLAYER_LOT_AT_LEVEL,
                PastRange(kPlayerLotLayout, PLAYER_LOT_AT_LEVEL));
        d->Word(name + "lot facing", lot + PLAYER_LOT_AT_FACING,
                PastRange(kPlayerLotLayout, PLAYER_LOT_AT_FACING));
        d->Word(name + "lot word", lot + PLAYER_LOT_AT_WORD, 5, "lot 0's word");
    }
    if (tools) {
        d->Word(name + "tool id", tool, PastRange(kToolRecordLayout, TOOL_RECORD_AT_ID));
        d->Word(name + "tool user", tool + TOOL_RECORD_AT_USER, SEAT_COUNT);
    }
    if (events)
        d->Word(name + "event kind", event, PastRange(kEventRecordLayout, EVENT_RECORD_AT_KIND));
}

void DamageBoard(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    const size_t b = p.chunks[SAVE_CHUNK_BOARD];
    d->Length("board length", b);
    d->Length("board A", b + MAP_BLOCK_AT_TOOLS);
    d->Length("board B", b + MAP_BLOCK_AT_ITEMS);
    const uint32_t tools = GetLE32(&p.bytes[b + MAP_BLOCK_AT_TOOLS]);
    const uint32_t items = GetLE32(&p.bytes[b + MAP_BLOCK_AT_ITEMS]);
    const size_t tool = b + MAP_BLOCK_FIXED, item = tool + MAP_BLOCK_TOOL * tools;
    if (tools) {
        d->Word("board tool x", tool, 0xFFFF);
        d->Word("board tool id", tool + MAP_BLOCK_TOOL_AT_RECORD,
                PastRange(kToolRecordLayout, TOOL_RECORD_AT_ID));
    }
    if (items) {
        d->Word("board item y", item + MAP_BLOCK_ENTRY_AT_Y, 0xFFFF);
        d->Word("board item marker 0", item + MAP_BLOCK_ITEM_AT_MARKER, 0, "item 0's marker");
    }
}
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

uint32_t Count(const PLAIN& p, uint32_t seat, uint32_t at) {
    return GetLE32(&p.bytes[p.chunks[SAVE_CHUNK_PLAYERS + seat] + at]);
}

// The floats of seat 0's record: NaN, infinity and values out of their range.
void DamageRecordReals(DAMAGER* d) {
    const size_t r = d->Plain().chunks[SAVE_CHUNK_PLAYERS];
    const struct {
        uint32_t at;
        float value;
    } kReals[] = {
        {PLAYER_RECORD_AT_POSITION, 3e9f}, // past any int
        {PLAYER_RECORD_AT_POSITION + 4, -kInfinity},
        {PLAYER_RECORD_AT_POSITION + 4, 1e6f},
        {PLAYER_RECORD_AT_SPEED, 3.0f},
        {PLAYER_RECORD_AT_STRAIGHT_RUN, -1.0f},
        {PLAYER_RECORD_AT_CASH, kInfinity},
        {PLAYER_RECORD_AT_DEPOSIT, 1e30f},
        {PLAYER_RECORD_AT_INTEREST, -kInfinity},
    };
    for (const auto& f : kReals)
        d->Real("seat 0 " + RecordName(f.at) + " " + std::to_string(f.value), r + f.at, f.value,
                RecordName(f.at));
    // Every float of the table as NaN, and every bounded run of signed words past its bounds at
    // both ends.
    for (const PLAYERFIELD& row : kPlayerRecordFields) {
        const SAVEDFIELD& f = row.field;
        if (row.form >= PLAYER_FIELD_REAL)
            d->Real("seat 0 " + std::string(f.name) + " NaN", r + f.at, kNaN, f.name);
        if (row.form != PLAYER_FIELD_SIGNED || !f.ranged) continue;
        const uint32_t last = f.at + f.size * (f.count - 1);
        d->Word("seat 0 " + RecordName(f.at) + " below its range", r + f.at,
                (uint32_t)((int32_t)f.low - 1), RecordName(f.at));
        d->Word("seat 0 " + RecordName(last) + " past its range", r + last,
                (uint32_t)((int32_t)f.high + 1), RecordName(last));
    }
}

// Tool records that would be skipped while the game is rebuilt: a held tool made tool 14 with
// the square of the fuzz find, a board tool made a road gate off the board or facing nowhere, a
// clone trio whose figure stands off the board, and a structure given to a seat without its lot.
void DamageToolSquares(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!Count(p, seat, PLAYER_RECORD_AT_TOOLS)) continue;
        const size_t r = p.chunks[SAVE_CHUNK_PLAYERS + seat];
        const size_t tool =
            r + PLAYER_RECORD_FIXED + LOT_SIZE * Count(p, seat, PLAYER_RECORD_AT_LOTS);
        const std::string name = "seat " + std::to_string(seat) + " tool effect 0 ";
        d->Words(name + "as tool 14 off the board",
                 {{tool, 14},
                  {tool + TOOL_RECORD_AT_DATA, 0x7FFFFFFF},
                  {tool + TOOL_RECORD_AT_DATA + 4, 0x637E}},
                 "tool effect 0");
        d->Words(name + "as tool 24 with a figure off the board",
                 {{tool, 24}, {tool + TOOL_RECORD_AT_SQUARES + TOOL_RECORD_FIGURE_SQUARE, 0xFFFF}},
                 "figure square");
        break;
    }
    const size_t b = p.chunks[SAVE_CHUNK_BOARD];
    const uint32_t tools = GetLE32(&p.bytes[b + MAP_BLOCK_AT_TOOLS]);
    if (!tools) return;
    const size_t first = b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL_AT_RECORD;
    d->Words("board tool 0 as a road gate off the board",
             {{first, 6}, {first + TOOL_RECORD_AT_DATA, 0xFFFF}}, "board block: tool 0");
    d->Words("board tool 0 as a road gate facing 7",
             {{first, 6},
              {first + TOOL_RECORD_AT_DATA, 0},
              {first + TOOL_RECORD_AT_DATA + 4, 0},
              {first + TOOL_RECORD_AT_VALUE, 7}},
             "direction");
    for (uint32_t i = 0; i < tools; ++i) {
        const size_t record = first + MAP_BLOCK_TOOL * i;
        const uint32_t id = GetLE32(&p.bytes[record]),
                       user = GetLE32(&p.bytes[record + TOOL_RECORD_AT_USER]);
        if (StructureLotKind((int32_t)id) < 0 || user >= SEAT_COUNT) continue;
        d->Word("board structure " + std::to_string(i) + " given to another seat",
                record + TOOL_RECORD_AT_USER, (user + 1) % SEAT_COUNT, "board block tool");
        break;
    }
}

// A seat that lists lots or effects marked as having left; a current seat that has left.
void DamageSeats(DAMAGER* d, size_t globals) {
    const PLAIN& p = d->Plain();
    bool left = false, current = false;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // Leaving the game sets the flag and clears the base mask.
        const size_t flags = p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_AT_FLAGS;
        const size_t mask = p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_AT_BASE_MASK;
        const uint32_t marked = GetLE32(&p.bytes[flags]) | PF_OUT_OF_GAME;
        const bool holds = Count(p, seat, PLAYER_RECORD_AT_LOTS) ||
                           Count(p, seat, PLAYER_RECORD_AT_TOOLS) ||
                           Count(p, seat, PLAYER_RECORD_AT_EVENTS);
        const std::string name = "seat " + std::to_string(seat);
        if (holds && !left) {
            d->Words(name + " left the game with its lots and effects",
                     {{flags, marked}, {mask, 0}}, "left the game");
            left = true;
        } else if (!holds && !current) {
            d->Words(name + " left the game and is the current seat",
                     {{flags, marked}, {mask, 0}, {globals + SAVE_GLOBALS_AT_CURRENT_SEAT, seat}},
                     "current seat");
            current = true;
        }
    }
}

// Dates no calendar reaches, a header date other than the globals', a game length the game does
// not offer, and the globals' floats.
void DamageGlobals(DAMAGER* d, size_t globals) {
    const PLAIN& p = d->Plain();
    const size_t live = globals + SAVE_GLOBALS_AT_LIVE_DATE;
    const size_t start = globals + SAVE_GLOBALS_AT_START_DATE;
    const uint32_t liveYear = GetLE32(&p.bytes[live + SAVE_DATE_AT_YEAR]);
    d->Words("start date 30 February", {{start, 2}, {start + SAVE_DATE_AT_DAY, 30}}, "start date");
    d->Word("start month 13", start, 13, "start date");
    d->Word("start a year after the live date", start + SAVE_DATE_AT_YEAR, liveYear + 1,
            "start date");
    d->Words("live date 31 April",
             {{live + SAVE_DATE_AT_MONTH, 4},
              {live + SAVE_DATE_AT_DAY, 31},
              {kHeaderDate + SAVE_DATE_AT_MONTH, 4},
              {kHeaderDate + SAVE_DATE_AT_DAY, 31}},
             "live date");
    const uint32_t day = GetLE32(&p.bytes[live + SAVE_DATE_AT_DAY]);
    d->Word("header day other than the globals'", kHeaderDate + SAVE_DATE_AT_DAY, day % 28 + 1,
            "header date");
    d->Word("game length 0", globals + SAVE_GLOBALS_AT_GAME_LENGTH, 0, "game length");
    d->Word("game length 9", globals + SAVE_GLOBALS_AT_GAME_LENGTH, 9, "game length");
    // Every float of the table as NaN and past its bounds.
    for (const SAVEGLOBALFIELD& row : kSaveGlobalFields) {
        if (!row.real) continue;
        const SAVEDFIELD& f = row.field;
        for (const float value : {kNaN, (float)f.high * 2 + 1})
            d->Real(std::string(f.name) + " " + std::to_string(value), globals + f.at, value,
                    f.name);
    }
}

// Copies each with one word at `base` + `at` set to a value that a refusal names `field` for.
struct WORDDAMAGE {
    uint32_t at, value;
    const char* field;
};
void DamageWordTable(DAMAGER* d, const std::string& prefix, size_t base,
                     std::initializer_list<WORDDAMAGE> words) {
    for (const WORDDAMAGE& w : words)
        d->Word(prefix + w.field + " " + std::to_string(w.value), base + w.at, w.value, w.field);
}

// The globals' words at values the game never writes: settings past what their tools and events
// set, counters past their days, a start that is not day 0, a live date whose days elapsed or
// weekday do not follow from the start, controllers and slots that do not exist.
void DamageGlobalWords(DAMAGER* d, size_t globals) {
    const PLAIN& p = d->Plain();
    const size_t live = globals + SAVE_GLOBALS_AT_LIVE_DATE;
    const uint32_t elapsed = GetLE32(&p.bytes[live + SAVE_DATE_AT_DAYS_ELAPSED]);
    const uint32_t weekday = GetLE32(&p.bytes[live + SAVE_DATE_AT_WEEKDAY]);
    // Every bounded word just past its bounds, and below them where they start above 0.
    for (const SAVEGLOBALFIELD& row : kSaveGlobalFields) {
        const SAVEDFIELD& f = row.field;
        if (!row.word || !f.ranged) continue;
        d->Word(std::string(f.name) + " past its range", globals + f.at, Past(f.at), f.name);
        if (f.low > 0)
            d->Word(std::string(f.name) + " below its range", globals + f.at, (uint32_t)f.low - 1,
                    f.name);
    }
    // Words held by rules of their own.
    DamageWordTable(
        d, "", globals,
        {
            {SAVE_GLOBALS_AT_ROUNDS_DONE, 1, "rounds done today"},
            {SAVE_GLOBALS_AT_ROUND_DAYS, 4, "days left of the rounds a day"},
            {SAVE_GLOBALS_AT_START_DATE + SAVE_DATE_AT_DAYS_ELAPSED, 5,
             "start date's days elapsed"},
            {SAVE_GLOBALS_AT_GENERAL_FLAG, 0x20, GlobalField(SAVE_GLOBALS_AT_GENERAL_FLAG)},
            {SAVE_GLOBALS_AT_GENERAL_DATA, 6, GlobalField(SAVE_GLOBALS_AT_GENERAL_DATA)},
            {SAVE_GLOBALS_AT_BONUS, 75, GlobalField(SAVE_GLOBALS_AT_BONUS)},
            {SAVE_GLOBALS_AT_BONUS, 500, GlobalField(SAVE_GLOBALS_AT_BONUS)},
            // A sale's days with the full price.
            {SAVE_GLOBALS_AT_DISCOUNT_DAYS, 3, GlobalField(SAVE_GLOBALS_AT_DISCOUNT_DAYS)},
            {SAVE_GLOBALS_AT_CONTROLLER_KINDS, 7, "controller kind of seat 0"},
            {SAVE_GLOBALS_AT_CONTROLLER_KINDS + 4, 9, "controller kind of seat 1"},
            {SAVE_GLOBALS_AT_COMPUTERS, 9, GlobalField(SAVE_GLOBALS_AT_COMPUTERS)},
        });
    // A keyboard seat with key set 3, a joystick seat with joystick 4.
    d->Words("controller device of seat 2 key set 3",
             {{globals + SAVE_GLOBALS_AT_CONTROLLER_KINDS + 8, 0},
              {globals + SAVE_GLOBALS_AT_CONTROLLER_DEVICES + 8, 3}},
             "controller device of seat 2");
    d->Words("controller device of seat 2 joystick 4",
             {{globals + SAVE_GLOBALS_AT_CONTROLLER_KINDS + 8, 1},
              {globals + SAVE_GLOBALS_AT_CONTROLLER_DEVICES + 8, 4}},
             "controller device of seat 2");
    // The header holds the live date too: both changed, so that only the days disagree.
    d->Words("live date's days elapsed one more",
             {{live + SAVE_DATE_AT_DAYS_ELAPSED, elapsed + 1},
              {kHeaderDate + SAVE_DATE_AT_DAYS_ELAPSED, elapsed + 1}},
             "live date's days elapsed");
    d->Words("live date's weekday one on",
             {{live + SAVE_DATE_AT_WEEKDAY, (weekday + 1) % 7},
              {kHeaderDate + SAVE_DATE_AT_WEEKDAY, (weekday + 1) % 7}},
             "live date's weekday");
}

// Seat 0's record words at values no player writes.
void DamageRecordWords(DAMAGER* d) {
    const size_t r = d->Plain().chunks[SAVE_CHUNK_PLAYERS];
    // Every bounded word just past its bounds (a run's first element).
    for (const PLAYERFIELD& row : kPlayerRecordFields) {
        const SAVEDFIELD& f = row.field;
        if (row.form != PLAYER_FIELD_WORD || !f.ranged) continue;
        d->Word("seat 0 " + RecordName(f.at) + " past its range", r + f.at, PastRange(f),
                RecordName(f.at));
    }
    // Words far past their bounds, and the words whose rules are their own.
    const struct {
        uint32_t at, value;
    } kWords[] = {
        {PLAYER_RECORD_AT_BANKRUPTCY, 0xFFFFFFFFu},
        {PLAYER_RECORD_AT_ACTION, 99},
        {PLAYER_RECORD_AT_FACING, 99},
        {PLAYER_RECORD_AT_ANIM_MODE, 1},
        {PLAYER_RECORD_AT_TOOL_COUNTS + 4 * 5, 0xFFFFFFFFu},
        {PLAYER_RECORD_AT_DIE_FACES, 0},
        {PLAYER_RECORD_AT_DIE_FACES, 99},
        {PLAYER_RECORD_AT_FACING_COPY, 99},
        {PLAYER_RECORD_AT_BASE_MASK, 0xFFFFFFFFu},
        {PLAYER_RECORD_AT_FLAGS, 0x100},
        {PLAYER_RECORD_AT_PORTRAIT, 9999},
        {PLAYER_RECORD_AT_PROFILE + 1, 0x7F},
    };
    for (const auto& w : kWords)
        d->Word("seat 0 " + RecordName(w.at) + " " + std::to_string(w.value), r + w.at, w.value,
                RecordName(w.at));
    // Another character's die.
    const uint32_t character = GetLE32(&d->Plain().bytes[r + PLAYER_RECORD_AT_CHARACTER]);
    if (character < CHARACTER_COUNT)
        d->Word("seat 0 another character's die faces", r + PLAYER_RECORD_AT_DIE_FACES,
                g_Characters[character].dieFaces == 6 ? 4 : 6,
                RecordName(PLAYER_RECORD_AT_DIE_FACES));
}

// A square listed twice: by two lots of one seat, and by lots of two seats.
void DamageLotSquares(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    auto lotAt = [&](uint32_t seat, uint32_t i) {
        return p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_FIXED + LOT_SIZE * i;
    };
    int owner = -1;
    bool twice = false, shared = false;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint32_t lots = Count(p, seat, PLAYER_RECORD_AT_LOTS);
        const std::string name = "seat " + std::to_string(seat);
        if (lots >= 2 && !twice) {
            const size_t first = lotAt(seat, 0), second = lotAt(seat, 1);
            d->Words(name + " lot 1 on lot 0's square",
                     {{second, GetLE32(&p.bytes[first])},
                      {second + PLAYER_LOT_AT_Y, GetLE32(&p.bytes[first + PLAYER_LOT_AT_Y])}},
                     name + "'s lot 1");
            twice = true;
        }
        if (lots && owner >= 0 && !shared) {
            const size_t theirs = lotAt((uint32_t)owner, 0), mine = lotAt(seat, 0);
            d->Words(name + " lot 0 on seat " + std::to_string(owner) + "'s lot 0",
                     {{mine, GetLE32(&p.bytes[theirs])},
                      {mine + PLAYER_LOT_AT_Y, GetLE32(&p.bytes[theirs + PLAYER_LOT_AT_Y])}},
                     name + "'s lot 0");
            shared = true;
        }
        if (lots && owner < 0) owner = (int)seat;
    }
}
// One tool record's uses, value and flag word at values its kind never has: the top of the
// word, a million, two past the kind's uses; a kind that runs out (tool 11 starts with 8) with
// the uses of one that never does; the value where the kind keeps none (or a direction past 3);
// every flag bit.
void DamageToolRecord(DAMAGER* d, const std::string& name, size_t tool) {
    const int32_t id = (int32_t)GetLE32(&d->Plain().bytes[tool]);
    const std::string of = "tool " + std::to_string(id) + "'s ";
    const uint32_t uses = GetToolRow(id).uses;
    for (uint32_t bad : {0xFFFFFFFFu, 1000000u, uses + 2})
        d->Word(name + " with " + std::to_string(bad) + " uses", tool + TOOL_RECORD_AT_USES, bad,
                of + "uses left");
    d->Words(name + " as tool 11 with 10 uses",
             {{tool, 11},
              {tool + TOOL_RECORD_AT_USES, TOOL_USES_UNLIMITED},
              {tool + TOOL_RECORD_AT_DATA, 0}, // tool 11 keeps no square in its data words
              {tool + TOOL_RECORD_AT_DATA + 4, 0},
              {tool + TOOL_RECORD_AT_VALUE, 0},
              {tool + TOOL_RECORD_AT_FLAGS, ToolKindFlagWord(11)}},
             "tool 11's uses left");
    const bool faces = ToolKeepsDirection(id);
    d->Word(name + " with the value 0x7FFFFFFF", tool + TOOL_RECORD_AT_VALUE, 0x7FFFFFFFu,
            of + (faces ? "direction" : "value"));
    d->Word(name + " with the flag word 0xFFFFFFFF", tool + TOOL_RECORD_AT_FLAGS, 0xFFFFFFFFu,
            of + "flag word");
}

// Held effects and board tools at values their kinds never reach: an event's days left at the
// top of the word and two past its kind's days, and each first tool record's uses, value and
// flag word.
void DamageEffects(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    bool tools = false, events = false;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const size_t tool = p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_FIXED +
                            LOT_SIZE * Count(p, seat, PLAYER_RECORD_AT_LOTS);
        const size_t event = tool + TOOL_RECORD_SIZE * Count(p, seat, PLAYER_RECORD_AT_TOOLS);
        const std::string name = "seat " + std::to_string(seat);
        if (Count(p, seat, PLAYER_RECORD_AT_TOOLS) && !tools) {
            DamageToolRecord(d, name + " tool effect 0", tool);
            tools = true;
        }
        if (!Count(p, seat, PLAYER_RECORD_AT_EVENTS) || events) continue;
        const uint32_t kind = GetLE32(&p.bytes[event]);
        const std::string field = "event " + std::to_string(kind) + "'s days left";
        d->Word(name + " event 0 with 0xFFFFFFFF days left", event + EVENT_RECORD_AT_DAYS_LEFT,
                0xFFFFFFFFu, field);
        if (const EVENTKINDROW* row = GetEventKindRow(kind))
            d->Word(name + " event 0 two days past its kind's", event + EVENT_RECORD_AT_DAYS_LEFT,
                    row->duration + 2, field);
        events = true;
    }
    const size_t b = p.chunks[SAVE_CHUNK_BOARD];
    if (!GetLE32(&p.bytes[b + MAP_BLOCK_AT_TOOLS])) return;
    const size_t first = b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL_AT_RECORD;
    DamageToolRecord(d, "board tool 0", first);
    // A kind that is only ever held, as its kind writes it, standing on the board.
    d->Words("board tool 0 as tool 11 as it starts",
             {{first, 11},
              {first + TOOL_RECORD_AT_USES, GetToolRow(11).uses},
              {first + TOOL_RECORD_AT_DATA, 0},
              {first + TOOL_RECORD_AT_DATA + 4, 0},
              {first + TOOL_RECORD_AT_VALUE, 0},
              {first + TOOL_RECORD_AT_FLAGS, ToolKindFlagWord(11)}},
             "is tool 11, a road object (6, 37) or a structure (40, 41) expected");
}

// Status flags a save never holds, on a seat in the game without tool 14's effect: a mini-game
// running, the stand-in's two bits, one of them alone; and the general flag of a tool's card.
void DamageStatusFlags(DAMAGER* d, size_t globals) {
    const PLAIN& p = d->Plain();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const size_t r = p.chunks[SAVE_CHUNK_PLAYERS + seat];
        const uint32_t flags = GetLE32(&p.bytes[r + PLAYER_RECORD_AT_FLAGS]);
        const size_t tool =
            r + PLAYER_RECORD_FIXED + LOT_SIZE * Count(p, seat, PLAYER_RECORD_AT_LOTS);
        bool standIn = false;
        for (uint32_t i = 0; i < Count(p, seat, PLAYER_RECORD_AT_TOOLS); ++i)
            standIn |= GetLE32(&p.bytes[tool + TOOL_RECORD_SIZE * i]) == TOOL_STAND_IN_ID;
        if ((flags & PF_OUT_OF_GAME) || standIn) continue;
        const size_t at = r + PLAYER_RECORD_AT_FLAGS;
        const std::string name = "seat " + std::to_string(seat) + " status flags ";
        d->Word(name + "in a mini-game", at, flags | PF_IN_MINI_GAME, "(in a mini-game)");
        d->Word(name + "transformed and locked without tool 14", at,
                flags | PF_TRANSFORMED | PF_ACTION_LOCKED, "without tool 14's effect");
        d->Word(name + "action locked alone", at, flags | PF_ACTION_LOCKED, "stand-in bits");
        break;
    }
    d->Word("general flag with a tool's card showing", globals + SAVE_GLOBALS_AT_GENERAL_FLAG,
            GENFLAG_NORMAL_SPEED | GENFLAG_TOOL_IN_USE, "general flag");
}

bool RecordLeftGameAt(const PLAIN& p, uint32_t seat) {
    return (GetLE32(&p.bytes[p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_AT_FLAGS]) &
            PF_OUT_OF_GAME) != 0;
}

// The first seat in the game that holds two tools, and where its record and tools start.
bool SeatWithTwoTools(const PLAIN& p, uint32_t* seat, size_t* record, size_t* tool) {
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        const size_t r = p.chunks[SAVE_CHUNK_PLAYERS + s];
        if (Count(p, s, PLAYER_RECORD_AT_TOOLS) < 2 ||
            (GetLE32(&p.bytes[r + PLAYER_RECORD_AT_FLAGS]) & PF_OUT_OF_GAME))
            continue;
        *seat = s;
        *record = r;
        *tool = r + PLAYER_RECORD_FIXED + LOT_SIZE * Count(p, s, PLAYER_RECORD_AT_LOTS);
        return true;
    }
    return false;
}

// The words that make a tool record the kind's own as it starts: id, uses, no data, no value,
// the kind's flag word, and for a kind keeping a square the one given.
std::vector<std::pair<size_t, uint32_t>> AsKind(size_t tool, int32_t id, uint32_t uses,
                                                uint32_t x = 0, uint32_t y = 0) {
    return {{tool, (uint32_t)id},
            {tool + TOOL_RECORD_AT_USES, uses},
            {tool + TOOL_RECORD_AT_DATA, x},
            {tool + TOOL_RECORD_AT_DATA + 4, y},
            {tool + TOOL_RECORD_AT_DATA + 8, 0},
            {tool + TOOL_RECORD_AT_VALUE, 0},
            {tool + TOOL_RECORD_AT_FLAGS, ToolKindFlagWord(id)}};
}

// Tool 14 on a player put out of action, as a save never holds it: with its uses left at 99 or
// run down to 0 or 1, alone or with tool 24's clones following the player too; and the stand-in's
// row without its marks.
void DamageStandIn(DAMAGER* d) {
    uint32_t seat = 0;
    size_t r = 0, tool = 0;
    if (!SeatWithTwoTools(d->Plain(), &seat, &r, &tool)) return;
    const std::vector<uint8_t>& bytes = d->Plain().bytes;
    const uint32_t x = (uint32_t)GetLEF32(&bytes[r + PLAYER_RECORD_AT_POSITION]);
    const uint32_t y = (uint32_t)GetLEF32(&bytes[r + PLAYER_RECORD_AT_POSITION + 4]);
    const std::string name = "seat " + std::to_string(seat) + " out of action with tool 14";
    for (const bool clones : {false, true})
        for (const uint32_t uses : {99u, 1u, 0u}) {
            std::vector<std::pair<size_t, uint32_t>> words =
                AsKind(tool, TOOL_STAND_IN_ID, uses, x, y);
            words.push_back({r + PLAYER_RECORD_AT_DISABLED, 1});
            if (clones) {
                const std::vector<std::pair<size_t, uint32_t>> trio = AsKind(
                    tool + TOOL_RECORD_SIZE, TOOL_CLONES_ID, GetToolRow(TOOL_CLONES_ID).uses);
                words.insert(words.end(), trio.begin(), trio.end());
            }
            const std::string field = uses != 99 ? "tool 14's uses left"
                                      : clones   ? "is tool 24, whose figure follows the player"
                                                 : "disabled word 1 with tool 14's effect";
            d->Words(name + (clones ? " and tool 24's clones" : "") + " and " +
                         std::to_string(uses) + " uses",
                     words, field);
        }
    d->Word("seat " + std::to_string(seat) + " in the stand-in's row without its marks",
            r + PLAYER_RECORD_AT_ACTION, FRAME_ROW_STAND_IN, "(tool 14's figure standing)");
}

// Held tools as the game never keeps them: of each kind that acts once or stands on the board
// by itself, run down to 0 uses, with a data word set on a kind that keeps no square; and money
// of the kinds that never go below 0 (cash does).
void DamageHeldTools(DAMAGER* d) {
    uint32_t seat = 0;
    size_t r = 0, tool = 0;
    if (!SeatWithTwoTools(d->Plain(), &seat, &r, &tool)) return;
    const std::string name = "seat " + std::to_string(seat) + " tool effect 0 ";
    for (const int32_t id : {0, 2, 13, 21, 30, 33})
        d->Words(name + "as tool " + std::to_string(id), AsKind(tool, id, 0),
                 "is tool " + std::to_string(id) + ", which acts once");
    for (const int32_t id : {6, 37})
        d->Words(name + "as tool " + std::to_string(id),
                 AsKind(tool, id, GetToolRow(id).uses, 1, 1),
                 "is tool " + std::to_string(id) + ", which stands on the board by itself");
    const int32_t held = (int32_t)GetLE32(&d->Plain().bytes[tool]);
    const std::string of = "tool " + std::to_string(held) + "'s ";
    d->Word(name + "with 0 uses", tool + TOOL_RECORD_AT_USES, 0, of + "uses left 0");
    d->Word(name + "with a data word", tool + TOOL_RECORD_AT_DATA, 5, of + "data word 0 is 0x5");
    for (const auto& [at, what] :
         {std::pair<uint32_t, const char*>{PLAYER_RECORD_AT_DEPOSIT, "deposit -1, 0.."},
          {PLAYER_RECORD_AT_INTEREST, "interest -1, 0.."},
          {PLAYER_RECORD_AT_POINTS, "points -1, 0.."}})
        d->Real("seat " + std::to_string(seat) + " " + what, r + at, -1.0f, what);
}

// A held tool's figures on the road square another seat's figure stands on, further from the
// figure each follows than a follower ever walks: tool 24's clones all there, or only the last
// one with the first two on their holder's own square; and tool 14's figure there.
void DamageFarFollowers(DAMAGER* d, uint32_t seat, size_t r, size_t tool) {
    const std::vector<uint8_t>& bytes = d->Plain().bytes;
    auto square = [&](size_t record, int64_t out[2]) {
        out[0] = (int64_t)GetLEF32(&bytes[record + PLAYER_RECORD_AT_POSITION]);
        out[1] = (int64_t)GetLEF32(&bytes[record + PLAYER_RECORD_AT_POSITION + 4]);
    };
    int64_t own[2], far[2] = {0, 0}, apart = 0;
    square(r, own);
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        int64_t at[2];
        square(d->Plain().chunks[SAVE_CHUNK_PLAYERS + s], at);
        const int64_t n = std::llabs(at[0] - own[0]) + std::llabs(at[1] - own[1]);
        if (n > apart) far[0] = at[0], far[1] = at[1], apart = n;
    }
    if (apart <= FOLLOWER_REACH) return;
    const std::string name = "seat " + std::to_string(seat) + " tool effect 0 ";
    auto refusal = [&](int32_t id, int figure) {
        return "(tool " + std::to_string(id) + ") has its figure " + std::to_string(figure) +
               " on (" + std::to_string(far[0]) + ", " + std::to_string(far[1]) + "), " +
               std::to_string(apart) + " squares from the figure it follows";
    };
    for (const bool onlyLast : {false, true}) {
        std::vector<std::pair<size_t, uint32_t>> clones =
            AsKind(tool, TOOL_CLONES_ID, GetToolRow(TOOL_CLONES_ID).uses);
        for (uint32_t i = 0; i < TOOL24_CLONES; ++i) {
            const int64_t* at = onlyLast && i + 1 < TOOL24_CLONES ? own : far;
            const size_t xy = tool + TOOL_RECORD_AT_SQUARES + TOOL_RECORD_FIGURE_SQUARE * i;
            clones.push_back({xy, (uint32_t)at[0]});
            clones.push_back({xy + 4, (uint32_t)at[1]});
        }
        d->Words(name + "as tool 24 with " + (onlyLast ? "its last clone" : "its clones") +
                     " on another seat's square",
                 clones, refusal(TOOL_CLONES_ID, onlyLast ? TOOL24_CLONES - 1 : 0));
    }
    d->Words(name + "as tool 14 with its figure on another seat's square",
             AsKind(tool, TOOL_STAND_IN_ID, GetToolRow(TOOL_STAND_IN_ID).uses, (uint32_t)far[0],
                    (uint32_t)far[1]),
             refusal(TOOL_STAND_IN_ID, 0));
}

// Figures a held tool keeps off the roads (tool 24's three clones and tool 14's figure in the
// sample maps' sea at (0, 0)) or far from their holder, a see-through tool aimed at another seat
// than its holder's, a player in the game counted past its last day in debt, and a calendar with no
// room left for the days play adds.
void DamageFollowersAndAims(DAMAGER* d, size_t globals) {
    uint32_t seat = 0;
    size_t r = 0, tool = 0;
    if (!SeatWithTwoTools(d->Plain(), &seat, &r, &tool)) return;
    const std::string name = "seat " + std::to_string(seat) + " tool effect 0 ";
    std::vector<std::pair<size_t, uint32_t>> clones =
        AsKind(tool, TOOL_CLONES_ID, GetToolRow(TOOL_CLONES_ID).uses);
    for (uint32_t i = 0; i < TOOL24_CLONES; ++i) {
        const size_t square = tool + TOOL_RECORD_AT_SQUARES + TOOL_RECORD_FIGURE_SQUARE * i;
        clones.push_back({square, 0});
        clones.push_back({square + 4, 0});
    }
    d->Words(name + "as tool 24 with its clones at (0, 0)", clones,
             "(tool 24) has its figure 0 on (0, 0), on or beside a road");
    d->Words(name + "as tool 14 with its figure at (0, 0)",
             AsKind(tool, TOOL_STAND_IN_ID, GetToolRow(TOOL_STAND_IN_ID).uses, 0, 0),
             "(tool 14) has its figure 0 on (0, 0), on or beside a road");
    DamageFarFollowers(d, seat, r, tool);
    // Tool 14 standing in for the seat, its user another seat: the load would make its figure
    // behind that seat's.
    const uint32_t x = (uint32_t)GetLEF32(&d->Plain().bytes[r + PLAYER_RECORD_AT_POSITION]);
    const uint32_t y = (uint32_t)GetLEF32(&d->Plain().bytes[r + PLAYER_RECORD_AT_POSITION + 4]);
    std::vector<std::pair<size_t, uint32_t>> standIn =
        AsKind(tool, TOOL_STAND_IN_ID, GetToolRow(TOOL_STAND_IN_ID).uses, x, y);
    standIn.push_back({tool + TOOL_RECORD_AT_USER, (seat + 1) % SEAT_COUNT});
    standIn.push_back({r + PLAYER_RECORD_AT_ACTION, FRAME_ROW_STAND_IN});
    standIn.push_back(
        {r + PLAYER_RECORD_AT_FLAGS, GetLE32(&d->Plain().bytes[r + PLAYER_RECORD_AT_FLAGS]) |
                                         PF_TRANSFORMED | PF_ACTION_LOCKED});
    d->Words("seat " + std::to_string(seat) + " stood in for by tool 14 of another user", standIn,
             "is tool 14 aimed at seat " + std::to_string(seat) + " by seat " +
                 std::to_string((seat + 1) % SEAT_COUNT));
    for (const int32_t id : {TOOL_SEE_THROUGH_NO_RENT, TOOL_SEE_THROUGH_RENT_FREE}) {
        std::vector<std::pair<size_t, uint32_t>> aimed = AsKind(tool, id, GetToolRow(id).uses);
        aimed.push_back({tool + TOOL_RECORD_AT_TARGET, (seat + 1) % SEAT_COUNT});
        d->Words(name + "as tool " + std::to_string(id) + " aimed at the next seat", aimed,
                 "is tool " + std::to_string(id) + " aimed at seat");
    }
    d->Word("seat " + std::to_string(seat) + " in the game 15 days in debt",
            r + PLAYER_RECORD_AT_BANKRUPTCY, 15, "of a player in the game");
    const std::vector<uint8_t>& bytes = d->Plain().bytes;
    const size_t live = globals + SAVE_GLOBALS_AT_LIVE_DATE,
                 start = globals + SAVE_GLOBALS_AT_START_DATE;
    const uint32_t late = CALENDAR_YEAR_LIMIT + 1;
    const uint32_t span =
        GetLE32(&bytes[live + SAVE_DATE_AT_YEAR]) - GetLE32(&bytes[start + SAVE_DATE_AT_YEAR]);
    d->Words("both dates past the last year",
             {{live + SAVE_DATE_AT_YEAR, late + span},
              {kHeaderDate + SAVE_DATE_AT_YEAR, late + span},
              {start + SAVE_DATE_AT_YEAR, late}},
             "live year");
}

// Lots, figures and board entries where the game never puts them: a bare lot at a house's
// level, a structure's lot with no structure on it, a figure and a square item off the roads
// (in the sample maps' sea at (0, 0)), and a board tool keeping another square than its entry's.
void DamagePlaces(DAMAGER* d) {
    const PLAIN& p = d->Plain();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!Count(p, seat, PLAYER_RECORD_AT_LOTS)) continue;
        const size_t lot = p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_FIXED;
        const std::string name = "seat " + std::to_string(seat) + "'s lot 0";
        d->Words(name + " bare at level 3",
                 {{lot + PLAYER_LOT_AT_KIND, 0}, {lot + PLAYER_LOT_AT_LEVEL, 3}},
                 "of kind 0 at level 3");
        d->Words(name + " a structure's with none on it",
                 {{lot + PLAYER_LOT_AT_KIND, 3}, {lot + PLAYER_LOT_AT_LEVEL, 1}},
                 "is of kind 3, with a structure of its kind standing on it");
        break;
    }
    const size_t r = p.chunks[SAVE_CHUNK_PLAYERS];
    d->Words("seat 0's figure off the roads",
             {{r + PLAYER_RECORD_AT_POSITION, 0}, {r + PLAYER_RECORD_AT_POSITION + 4, 0}},
             "seat 0's figure at (0, 0), on a road square");
    const size_t b = p.chunks[SAVE_CHUNK_BOARD];
    const uint32_t tools = GetLE32(&p.bytes[b + MAP_BLOCK_AT_TOOLS]);
    const size_t items = b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL * tools;
    if (tools)
        d->Word("board tool 0 keeping the square beside its entry's",
                b + MAP_BLOCK_FIXED + MAP_BLOCK_TOOL_AT_RECORD + TOOL_RECORD_AT_DATA,
                GetLE32(&p.bytes[b + MAP_BLOCK_FIXED]) ^ 1, "keeps the square");
    if (GetLE32(&p.bytes[b + MAP_BLOCK_AT_ITEMS]))
        d->Words("board item 0 off the roads", {{items, 0}, {items + MAP_BLOCK_ENTRY_AT_Y, 0}},
                 "item 0 on (0, 0), a plain road square");
}

// A lot on a square that is no lot of the sample maps, (0, 0) in their sea; the file relabelled
// to another sample map of the same size, whose lots lie elsewhere; and to maps map select never
// offers: the sample gallery's 99, and 20.
void DamageLotsAndMap(DAMAGER* d, size_t globals) {
    const PLAIN& p = d->Plain();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!Count(p, seat, PLAYER_RECORD_AT_LOTS)) continue;
        const size_t lot = p.chunks[SAVE_CHUNK_PLAYERS + seat] + PLAYER_RECORD_FIXED;
        const std::string name = "seat " + std::to_string(seat) + "'s lot 0";
        d->Words(name + " on (0, 0)", {{lot, 0}, {lot + PLAYER_LOT_AT_Y, 0}},
                 name + " on (0, 0), a lot square of map");
        break;
    }
    d->Map("relabelled to map " + std::to_string(OTHER_MAP), globals + SAVE_GLOBALS_AT_MAP,
           OTHER_MAP, "a lot square of map " + std::to_string(OTHER_MAP));
    for (uint32_t number : {(uint32_t)SAMPLE_GALLERY_MAP, (uint32_t)MAP_FILE_LIMIT})
        d->Map("relabelled to map " + std::to_string(number), globals + SAVE_GLOBALS_AT_MAP, number,
               "map " + std::to_string(number) + ", 0..19 (the maps map select offers)");
}

// Squares of sample map 0 that are lots there but not on OTHER_MAP, in grid order.
std::vector<std::pair<uint32_t, uint32_t>> SampleLotSquares() {
    MAPSOURCE mine, other;
    std::string error;
    std::vector<std::pair<uint32_t, uint32_t>> squares;
    if (!CompileMapSource(kSampleMap0000, &mine, &error) ||
        !CompileMapSource(kSampleMap0001, &other, &error))
        return squares;
    auto isLot = [](const MAPWGRID& g, uint32_t x, uint32_t y) {
        if (x >= g.width || y >= g.height) return false;
        const uint32_t top = g.At(x, y, 0).topLayer;
        return top < g.layers && g.At(x, y, top).price > 0;
    };
    for (uint32_t y = 0; y < mine.grid.height; ++y)
        for (uint32_t x = 0; x < mine.grid.width; ++x)
            if (isLot(mine.grid, x, y) && !isLot(other.grid, x, y)) squares.push_back({x, y});
    return squares;
}
// Days from a fixed origin to the date, and the date of a day number, in the game's calendar.
uint64_t DayNumber(uint32_t year, uint32_t month, uint32_t day) {
    uint64_t days = 365 * (uint64_t)year + ((uint64_t)year + LEAP_CYCLE - 1) / LEAP_CYCLE;
    for (uint32_t m = 1; m < month; ++m)
        days += DaysInMonth(m, year);
    return days + day - 1;
}
void DateOf(uint64_t days, uint32_t* year, uint32_t* month, uint32_t* day) {
    uint32_t y = (uint32_t)(days * LEAP_CYCLE / (365 * LEAP_CYCLE + 1));
    while (y > 0 && DayNumber(y, 1, 1) > days)
        --y;
    while (DayNumber(y + 1, 1, 1) <= days)
        ++y;
    uint32_t m = 1;
    while (DayNumber(y, m + 1 <= YEAR_MONTHS ? m + 1 : m, 1) <= days && m < YEAR_MONTHS)
        ++m;
    *year = y;
    *month = m;
    *day = (uint32_t)(days - DayNumber(y, m, 1)) + 1;
}

// The words that put a calendar's month, day and year (in the globals and, for the live date,
// the header's copy) on the day number.
void PutDate(std::vector<std::pair<size_t, uint32_t>>* words, size_t date, uint64_t days) {
    uint32_t year = 0, month = 0, day = 0;
    DateOf(days, &year, &month, &day);
    words->push_back({date + SAVE_DATE_AT_MONTH, month});
    words->push_back({date + SAVE_DATE_AT_DAY, day});
    words->push_back({date + SAVE_DATE_AT_YEAR, year});
}

// A copy of a game of `length` years (or of no limit) started on day `from` and saved on day
// `to`, the weekdays and days elapsed following from the file's start weekday.
void CalendarCopy(DAMAGER* d, const std::string& name, size_t globals, uint64_t from, uint64_t to,
                  int32_t length, const std::string& field) {
    const size_t live = globals + SAVE_GLOBALS_AT_LIVE_DATE,
                 start = globals + SAVE_GLOBALS_AT_START_DATE;
    const uint32_t weekday = GetLE32(&d->Plain().bytes[start + SAVE_DATE_AT_WEEKDAY]);
    std::vector<std::pair<size_t, uint32_t>> words = {
        {globals + SAVE_GLOBALS_AT_GAME_LENGTH, (uint32_t)length}};
    PutDate(&words, start, from);
    for (const size_t date : {live, kHeaderDate}) {
        PutDate(&words, date, to);
        words.push_back(
            {date + SAVE_DATE_AT_WEEKDAY, (uint32_t)((weekday + to - from) % WEEK_DAYS)});
        words.push_back({date + SAVE_DATE_AT_DAYS_ELAPSED, (uint32_t)(to - from)});
    }
    d->Words(name, words, field);
}

// Calendars at the ends of their words: a game of no limited length on the last day of the last
// year and with the days elapsed at their last, where its calendar stops; and the longest game of
// limited length ending in the last year, on the day before its last day.
void CalendarsAtTheirEnds(DAMAGER* d, size_t globals) {
    const uint64_t last = DayNumber(CALENDAR_YEAR_LIMIT, YEAR_MONTHS, 31);
    CalendarCopy(d, "no limit, on the last day of the last year", globals, last - 100, last,
                 GAME_LENGTH_UNLIMITED, "");
    const uint64_t from = DayNumber(2031, 4, 7);
    CalendarCopy(d, "no limit, the days elapsed at their last", globals, from,
                 from + CALENDAR_DAYS_LIMIT, GAME_LENGTH_UNLIMITED, "");
    const int32_t longest = GAME_LENGTH_MAX - 1;
    const uint64_t end = DayNumber(CALENDAR_YEAR_LIMIT, 4, 7);
    CalendarCopy(d, "the longest game, the day before its last day in the last year", globals,
                 DayNumber(CALENDAR_YEAR_LIMIT - (uint32_t)longest, 4, 7), end - 1, longest, "");
}

// A game of limited length saved the day after its last anniversary, at whose end it ended, and
// one ending past the last year.
void DamageGameEnds(DAMAGER* d, size_t globals) {
    const uint64_t from = DayNumber(2031, 4, 7);
    CalendarCopy(d, "a year's game saved the day after its anniversary", globals, from,
                 DayNumber(2032, 4, 8), 1, "after the game's last day");
    CalendarCopy(d, "a two years' game ending past the last year", globals,
                 DayNumber(CALENDAR_YEAR_LIMIT - 1, 4, 7), DayNumber(CALENDAR_YEAR_LIMIT, 1, 1), 2,
                 "the game's end in year");
}

// The square next to `at` in direction `d` (up, down, left, right).
std::pair<uint32_t, uint32_t> Beside(std::pair<uint32_t, uint32_t> at, uint32_t d, uint32_t n = 1) {
    static const int kStep[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return {at.first + (uint32_t)(kStep[d][0] * (int)n),
            at.second + (uint32_t)(kStep[d][1] * (int)n)};
}

// A held tool record of the kind as it starts, keeping its figures on `squares` facing `facings`
// (tool 24's clones, tool 14's companion over its data words and value).
std::vector<std::pair<size_t, uint32_t>>
HeldKind(size_t tool, int32_t id, const std::vector<std::pair<uint32_t, uint32_t>>& squares,
         const std::vector<uint32_t>& facings) {
    const bool keeps = ToolKeepsDirection(id);
    std::vector<std::pair<size_t, uint32_t>> words = AsKind(
        tool, id, GetToolRow(id).uses, keeps ? squares[0].first : 0, keeps ? squares[0].second : 0);
    if (keeps) words.push_back({tool + TOOL_RECORD_AT_VALUE, facings[0]});
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        const size_t xy = tool + TOOL_RECORD_AT_SQUARES + TOOL_RECORD_FIGURE_SQUARE * (uint32_t)i;
        const bool clone = id == TOOL_CLONES_ID;
        words.push_back({xy, clone ? squares[(size_t)i].first : 0});
        words.push_back({xy + 4, clone ? squares[(size_t)i].second : 0});
        words.push_back(
            {tool + TOOL_RECORD_AT_FACINGS + 4 * (uint32_t)i, clone ? facings[(size_t)i] : 0});
    }
    return words;
}

// Every held kind at the seat's first tool effect with every user and target seat (nobody and
// each seat), its figures on its holder's own square.
void HeldKindsWithEverySeat(DAMAGER* d, uint32_t seat, size_t tool,
                            std::pair<uint32_t, uint32_t> own) {
    const std::vector<std::pair<uint32_t, uint32_t>> here(TOOL24_CLONES, own);
    const std::vector<uint32_t> facings(TOOL24_CLONES, 0);
    for (int32_t id = 0; id < (int32_t)TOOL_KIND_COUNT; ++id) {
        if (GetHeldToolRow(id).heldBy == HELD_NEVER) continue;
        for (int32_t user = TOOL_NO_SEAT; user < SEAT_COUNT; ++user)
            for (int32_t target = TOOL_NO_SEAT; target < SEAT_COUNT; ++target) {
                std::vector<std::pair<size_t, uint32_t>> words = HeldKind(tool, id, here, facings);
                words.push_back({tool + TOOL_RECORD_AT_USER, (uint32_t)user});
                words.push_back({tool + TOOL_RECORD_AT_TARGET, (uint32_t)target});
                d->Words("seat " + std::to_string(seat) + " holding tool " + std::to_string(id) +
                             " of seat " + std::to_string(user) + " aimed at seat " +
                             std::to_string(target),
                         words, "");
            }
    }
}

// The followers beside their holder facing each way: tool 14's companion, tool 24's first clone
// (the others on its square) and its second (the first on the holder's square); and the clones
// two squares apart in a line off the holder's square, each facing the one ahead.
void FollowersFacingEachWay(DAMAGER* d, uint32_t seat, size_t tool,
                            std::pair<uint32_t, uint32_t> own) {
    const std::string name = "seat " + std::to_string(seat) + " ";
    for (uint32_t side = 0; side < 4; ++side)
        for (uint32_t facing = 0; facing < 4; ++facing) {
            const std::string way =
                " beside it on side " + std::to_string(side) + " facing " + std::to_string(facing);
            const auto next = Beside(own, side);
            d->Words(name + "tool 14's companion" + way,
                     HeldKind(tool, TOOL_STAND_IN_ID, {next}, {facing}), "");
            d->Words(name + "tool 24's first clone" + way,
                     HeldKind(tool, TOOL_CLONES_ID, {next, next, next}, {facing, facing, facing}),
                     "");
            d->Words(name + "tool 24's second clone" + way,
                     HeldKind(tool, TOOL_CLONES_ID, {own, next, next}, {0, facing, facing}), "");
        }
    for (uint32_t side = 0; side < 4; ++side)
        for (uint32_t along : {side < 2 ? 2u : 0u, side < 2 ? 3u : 1u}) {
            const auto first = Beside(own, side), second = Beside(first, along, 2),
                       third = Beside(second, along, 2);
            d->Words(name + "tool 24's clones two apart from side " + std::to_string(side) +
                         " along " + std::to_string(along),
                     HeldKind(tool, TOOL_CLONES_ID, {first, second, third},
                              {side ^ 1, along ^ 1, along ^ 1}),
                     "");
        }
}

// The clones of the soak's find on sample map 0: the holder on (26, 19), its clones on (26, 18),
// (24, 18) and (22, 18), each facing the one ahead, the first of them beside the road.
void ClonesOfTheSoaksFind(DAMAGER* d, uint32_t seat, size_t r, size_t tool) {
    std::vector<std::pair<size_t, uint32_t>> words = HeldKind(
        tool, TOOL_CLONES_ID, {{26, 18}, {24, 18}, {22, 18}}, {DIR_DOWN, DIR_RIGHT, DIR_RIGHT});
    words.push_back({r + PLAYER_RECORD_AT_POSITION, RealBits(26.0f)});
    words.push_back({r + PLAYER_RECORD_AT_POSITION + 4, RealBits(19.0f)});
    d->Words("seat " + std::to_string(seat) + " on (26, 19) with the clones of the soak's find",
             words, "");
}

// Tool 14 standing in for the seat with its companion beside the seat's figure, with and without
// its countered bit; and two tools with figures held at once, in each order.
void StandInsAndFigureStacks(DAMAGER* d, uint32_t seat, size_t r, size_t tool,
                             std::pair<uint32_t, uint32_t> own) {
    const std::vector<uint8_t>& bytes = d->Plain().bytes;
    const std::string name = "seat " + std::to_string(seat) + " ";
    for (uint32_t side = 0; side < 4; ++side)
        for (const bool countered : {false, true}) {
            std::vector<std::pair<size_t, uint32_t>> words =
                HeldKind(tool, TOOL_STAND_IN_ID, {Beside(own, side)}, {side ^ 1});
            if (countered)
                words.push_back({tool + TOOL_RECORD_AT_FLAGS,
                                 ToolKindFlagWord(TOOL_STAND_IN_ID) | STAND_IN_COUNTERED});
            words.push_back({r + PLAYER_RECORD_AT_ACTION, FRAME_ROW_STAND_IN});
            words.push_back(
                {r + PLAYER_RECORD_AT_FLAGS,
                 GetLE32(&bytes[r + PLAYER_RECORD_AT_FLAGS]) | PF_TRANSFORMED | PF_ACTION_LOCKED});
            d->Words(name + "stood in for by tool 14 from side " + std::to_string(side) +
                         (countered ? ", countered" : ""),
                     words, "");
        }
    const std::vector<std::pair<uint32_t, uint32_t>> here(TOOL24_CLONES, own);
    const std::vector<uint32_t> facings(TOOL24_CLONES, 0);
    for (int32_t first = 0; first < (int32_t)TOOL_KIND_COUNT; ++first)
        for (int32_t second = 0; second < (int32_t)TOOL_KIND_COUNT; ++second) {
            if (!(GetToolRow(first).flagBits & GetToolRow(second).flagBits & TOOLFLAG_FIGURE))
                continue;
            std::vector<std::pair<size_t, uint32_t>> words = HeldKind(tool, first, here, facings);
            const std::vector<std::pair<size_t, uint32_t>> next =
                HeldKind(tool + TOOL_RECORD_SIZE, second, here, facings);
            words.insert(words.end(), next.begin(), next.end());
            d->Words(name + "holding tool " + std::to_string(first) + " then tool " +
                         std::to_string(second),
                     words, "");
        }
}
} // namespace

std::vector<SAVEDAMAGE> MakeHeldToolSaves(const std::vector<uint8_t>& file) {
    PLAIN plain;
    uint32_t seat = 0;
    size_t r = 0, tool = 0;
    if (!Unscramble(file, &plain) || !SeatWithTwoTools(plain, &seat, &r, &tool)) return {};
    DAMAGER d(plain);
    const std::pair<uint32_t, uint32_t> own = {
        (uint32_t)GetLEF32(&plain.bytes[r + PLAYER_RECORD_AT_POSITION]),
        (uint32_t)GetLEF32(&plain.bytes[r + PLAYER_RECORD_AT_POSITION + 4])};
    HeldKindsWithEverySeat(&d, seat, tool, own);
    FollowersFacingEachWay(&d, seat, tool, own);
    StandInsAndFigureStacks(&d, seat, r, tool, own);
    ClonesOfTheSoaksFind(&d, seat, r, tool);
    return d.Take();
}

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
    d.Word("current seat", globals + SAVE_GLOBALS_AT_CURRENT_SEAT,
           Past(SAVE_GLOBALS_AT_CURRENT_SEAT));
    d.Word("lead seat", globals + SAVE_GLOBALS_AT_LEAD_SEAT, Past(SAVE_GLOBALS_AT_LEAD_SEAT));
    d.Word("month", globals + SAVE_GLOBALS_AT_LIVE_DATE + SAVE_DATE_AT_MONTH, 13);
    d.Word("map of the header only", SAVE_HEADER_AT_MAP, MISSING_MAP);
    d.Map("missing map", globals + SAVE_GLOBALS_AT_MAP, MISSING_MAP);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        DamageRecord(&d, seat);
    DamageBoard(&d);
    d.Swap("seat 1's record in seat 0's chunk", SAVE_CHUNK_PLAYERS, SAVE_CHUNK_PLAYERS + 1);
    d.Cut("cut before the last four bytes", file.size() - 4);
    DamageRecordReals(&d);
    DamageToolSquares(&d);
    DamageSeats(&d, globals);
    DamageGlobals(&d, globals);
    DamageGlobalWords(&d, globals);
    DamageRecordWords(&d);
    DamageLotSquares(&d);
    DamageEffects(&d);
    DamageStatusFlags(&d, globals);
    DamageLotsAndMap(&d, globals);
    DamageStandIn(&d);
    DamageHeldTools(&d);
    DamagePlaces(&d);
    DamageGameEnds(&d, globals);
    DamageFollowersAndAims(&d, globals);
    return d.Take();
}

std::vector<SAVEDAMAGE> MakeWritableSaves(const std::vector<uint8_t>& file) {
    PLAIN plain;
    if (!Unscramble(file, &plain)) return {};
    DAMAGER d(plain);
    const size_t globals = plain.chunks[SAVE_CHUNK_GLOBALS] + 4;
    std::vector<std::pair<size_t, uint32_t>> mouse;
    for (size_t seat = 0; seat < SEAT_COUNT; ++seat) {
        mouse.push_back({globals + SAVE_GLOBALS_AT_CONTROLLER_KINDS + 4 * seat, CTRL_MOUSE});
        mouse.push_back({globals + SAVE_GLOBALS_AT_CONTROLLER_DEVICES + 4 * seat,
                         0xFFFFFFFFu}); // a mouse has no number
    }
    d.Words("every seat on the mouse, as the single controller option plays", mouse, "");
    const size_t r = plain.chunks[SAVE_CHUNK_PLAYERS];
    d.Real("seat 0 in debt", r + PLAYER_RECORD_AT_CASH, -50.0f, "");
    for (uint32_t i = 0; i < Count(plain, 0, PLAYER_RECORD_AT_LOTS); ++i) {
        const size_t lot = r + PLAYER_RECORD_FIXED + LOT_SIZE * i;
        if (GetLE32(&plain.bytes[lot + PLAYER_LOT_AT_KIND]) != 1) continue;
        d.Word("seat 0's house at level 0, as the debug keys rewrite a lot",
               lot + PLAYER_LOT_AT_LEVEL, 0, "");
        break;
    }
    return d.Take();
}

std::vector<SAVEDAMAGE> MakeBoundSaves(const std::vector<uint8_t>& file) {
    PLAIN plain;
    if (!Unscramble(file, &plain)) return {};
    DAMAGER d(plain);
    const size_t globals = plain.chunks[SAVE_CHUNK_GLOBALS] + 4;
    // Every seat's growing words at one end of their range, with the money and the globals.
    for (const int32_t sign : {1, -1}) {
        std::vector<std::pair<size_t, uint32_t>> words;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const size_t r = plain.chunks[SAVE_CHUNK_PLAYERS + seat];
            for (uint32_t i = 0; i < CARRIED_TOOL_KINDS; ++i)
                words.push_back({r + PLAYER_RECORD_AT_PREFERENCES + 4 * i,
                                 (uint32_t)(sign * COMPUTER_PREFERENCE_LIMIT)});
            for (uint32_t i = 0; i < PLAYER_ATTITUDES; ++i)
                words.push_back({r + PLAYER_RECORD_AT_ATTITUDES + 4 * i,
                                 (uint32_t)(sign * COMPUTER_ATTITUDE_LIMIT)});
            if (RecordLeftGameAt(plain, seat)) continue;
            if (sign > 0) {
                for (uint32_t i = 0; i < CARRIED_TOOL_KINDS; ++i)
                    words.push_back({r + PLAYER_RECORD_AT_TOOL_COUNTS + 4 * i, TOOL_STOCK_LIMIT});
                for (const uint32_t at : {PLAYER_RECORD_AT_CASH, PLAYER_RECORD_AT_DEPOSIT,
                                          PLAYER_RECORD_AT_INTEREST, PLAYER_RECORD_AT_POINTS})
                    words.push_back({r + at, RealBits(kMoneyRange)});
                words.push_back({r + PLAYER_RECORD_AT_STRAIGHT_RUN, RealBits(kLongestRun)});
            } else if (seat == 1) {
                // One seat deep in debt (a table of computers ends once one has left).
                words.push_back({r + PLAYER_RECORD_AT_CASH, RealBits(-kMoneyRange)});
            }
        }
        if (sign > 0) {
            words.push_back({globals + SAVE_GLOBALS_AT_INFLATION, RealBits(kInflationTop)});
            words.push_back({globals + SAVE_GLOBALS_AT_BANK_INTEREST, RealBits(kBankInterestTop)});
            words.push_back({globals + SAVE_GLOBALS_AT_PAID_RENT, RealBits(kTotalsRange)});
            words.push_back({globals + SAVE_GLOBALS_AT_FINE_TOTAL, RealBits(kTotalsRange)});
        }
        d.Words(sign > 0 ? "every growing value at its top" : "every growing value at its bottom",
                words, "");
    }
    CalendarsAtTheirEnds(&d, globals);
    return d.Take();
}

namespace {
// Each seat's start square of sample map 0, a road square; seat 0 half a square on toward the
// next, as a figure stands between two squares of its way.
bool PlaceOnStartSquares() {
    MAPSOURCE map;
    std::string error;
    if (!CompileMapSource(kSampleMap0000, &map, &error)) return false;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const float at[2] = {(float)map.header.start[seat].x + (seat == 0 ? 0.5f : 0.0f),
                             (float)map.header.start[seat].y};
        g_Players[seat]->SetPosition(at);
    }
    return true;
}

// The sample game with seat `current` to play and `seatZeroTools` held by seat 0.
std::vector<uint8_t> SaveOfMapZero(uint32_t current, const std::vector<int>& seatZeroTools) {
    const std::vector<std::pair<uint32_t, uint32_t>> lots = SampleLotSquares();
    if (lots.size() < 3) return {};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, seat ? CONTROL_COMPUTER : CONTROL_HUMAN, seat);
    g_Players[0]->AddOwnedLot(lots[0].first, lots[0].second, 1, 2, 1);
    g_Players[1]->AddOwnedLot(lots[1].first, lots[1].second, 0, 0, 0);
    g_Players[1]->AddOwnedLot(lots[2].first, lots[2].second, 1, 1, 2);
    if (!PlaceOnStartSquares()) return {};
    for (int id : seatZeroTools) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(g_Players[0]);
        g_Players[0]->GetToolEffects().AddTail(tool);
    }
    for (uint32_t kind = 0; kind < EVENT_KIND_COUNT; ++kind)
        if (const EVENTKINDROW* row = GetEventKindRow(kind); row && row->duration) {
            g_Players[1]->GetEventEffects().AddTail(CreateEvent(kind)); // the first that lasts
            break;
        }
    BOARDMAP board(nullptr);
    uint8_t* records[SEAT_COUNT];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        records[seat] = g_Players[seat]->SaveRecord();
    uint8_t* block = board.SaveState();
    SAVEHEADER header = {};
    header.headerLength = SAVE_HEADER_LENGTH;
    memcpy(header.tag, kSaveTag, strlen(kSaveTag));
    header.version = SAVE_VERSION;
    header.date = {5, 17, 2031, 6, 40}; // 40 days after a Monday
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        header.characters[seat] = seat;
    SAVEGLOBALS globals = {};
    globals.live = header.date;
    globals.start = {4, 7, 2031, 1, 0};
    globals.roundPerDay = 1;
    globals.bonus = 50;
    globals.inflation = 1.0f;
    globals.bankInterest = 1.2f;
    globals.gameLength = 1;
    globals.toolShopDiscount = 100.0f;
    globals.currentSeat = current;
    globals.leadSeat = 1;
    uint32_t size = 0;
    uint8_t* file = BuildSaveFile(header, globals, records, block, &size);
    std::vector<uint8_t> out(file, file + size);
    MemFree(file);
    MemFree(block);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MemFree(records[seat]);
        delete g_Players[seat];
        g_Players[seat] = nullptr;
    }
    return out;
}
} // namespace

std::vector<uint8_t> MakeSampleSave() {
    return SaveOfMapZero(2, {20});
}

std::vector<uint8_t> MakeHeldToolsSave(const std::vector<int>& tools) {
    return SaveOfMapZero(0, tools);
}
