// The player's save record written and read field by field, little-endian: the fixed part, the
// owned lots, the tool effects and the event effects in list order; the check of a record read
// from a file; and the rebuild of a player from a checked record, its figure and the board's lot
// states included.
#include "players/player_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/game_counts.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/building_codes.h"
#include "players/character_frames.h"
#include "players/event_column.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/player_record_words.h"
#include "rules/event_obj.h"
#include "rules/held_tools.h"
#include "rules/placed_tool.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

namespace {
enum : uint32_t {
    LOT_KINDS = 4,
    STAND_IN_FLAGS = PF_TRANSFORMED | PF_ACTION_LOCKED,
    // The day that counts a player past the days in debt allowed takes it out of the game.
    BANKRUPTCY_LAST = DEBT_DAYS_ALLOWED + 1,
};

// The bounds of money, the straight run, the stocks and the computer's words are those play
// stops at (players/play_limits.h), so that a save at a bound played on saves what loads. Only
// cash goes below 0: a transfer moves no more than the deposit holds, interest accrues on a
// deposit at a rate of 0 or more, and points are earned by walking and paid out by the monthly
// statement.

} // namespace

// The fixed part's fields. The bounds are those the player's own steps keep a value in: the rows
// of the figure's frame table, the frame sets, the facings, the day's bankruptcy count, the
// reserved words no step sets, the money and the computer's words above; the words without
// bounds (the character's, the flags, the mode) and the figure's points have rules of their own.
struct PLAYER::RECORDFIELDS {
    using P = PLAYER;
    // The bytes of an array member: the writer only reads through them.
    template <auto member>
    static uint8_t* Run(const PLAYER& p) {
        return const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(&(p.*member)));
    }
    static constexpr PLAYERFIELD kRows[] = {
        {SavedWord(0x000, "length"), PLAYER_FIELD_WORD},
        {SavedWord(PLAYER_RECORD_AT_CHARACTER, "character"), PLAYER_FIELD_WORD},
        {SavedWord(PLAYER_RECORD_AT_CONTROL, "control type"), PLAYER_FIELD_WORD},
        {SavedWord(PLAYER_RECORD_AT_ANIM_MODE, "animation mode"), PLAYER_FIELD_WORD,
         &P::m_AnimMode},
        {SavedRanged(PLAYER_RECORD_AT_WALKING_ROW, 1, "walking row", 0, PLAYER_FRAME_ROWS - 1),
         PLAYER_FIELD_WORD, &P::m_WalkingRow},
        {SavedRanged(PLAYER_RECORD_AT_ACTION, 1, "action", 0, PLAYER_FRAME_ROWS - 1),
         PLAYER_FIELD_WORD, &P::m_Action},
        {SavedWord(PLAYER_RECORD_AT_SEAT, "seat word"), PLAYER_FIELD_WORD},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED1, 1, "first reserved word", 0, 0), PLAYER_FIELD_WORD,
         &P::m_Reserved1},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED2, 1, "second reserved word", 0, 0),
         PLAYER_FIELD_WORD, &P::m_Reserved2},
        {SavedRanged(PLAYER_RECORD_AT_CASH, 1, "cash", -kMoneyRange, kMoneyRange),
         PLAYER_FIELD_REAL, nullptr, &P::m_Cash},
        {SavedRanged(PLAYER_RECORD_AT_DEPOSIT, 1, "deposit", 0, kMoneyRange), PLAYER_FIELD_REAL,
         nullptr, &P::m_Deposit},
        {SavedRanged(PLAYER_RECORD_AT_INTEREST, 1, "interest", 0, kMoneyRange), PLAYER_FIELD_REAL,
         nullptr, &P::m_Interest},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED3, 1, "third reserved word", 0, 0), PLAYER_FIELD_WORD,
         &P::m_Reserved3},
        // Written from the figure and read back into it by the record's own code.
        {SavedWord(PLAYER_RECORD_AT_POSITION, "figure position x"), PLAYER_FIELD_ACROSS},
        {SavedWord(PLAYER_RECORD_AT_POSITION + 4, "figure position y"), PLAYER_FIELD_DOWN},
        {SavedRanged(PLAYER_RECORD_AT_TOOL_COUNTS, CARRIED_TOOL_KINDS, "tool stock", 0,
                     TOOL_STOCK_LIMIT),
         PLAYER_FIELD_WORD, nullptr, nullptr, &Run<&P::m_ToolCounts>},
        {SavedRanged(PLAYER_RECORD_AT_DISABLED, 1, "disabled word", 0, 1), PLAYER_FIELD_WORD,
         &P::m_Disabled},
        {SavedWord(PLAYER_RECORD_AT_BOARD_POSITION, "board position x"), PLAYER_FIELD_ACROSS,
         nullptr, &P::m_X},
        {SavedWord(PLAYER_RECORD_AT_BOARD_POSITION + 4, "board position y"), PLAYER_FIELD_DOWN,
         nullptr, &P::m_Y},
        {SavedRanged(PLAYER_RECORD_AT_POINTS, 1, "points", 0, kMoneyRange), PLAYER_FIELD_REAL,
         nullptr, &P::m_Points},
        {SavedRanged(PLAYER_RECORD_AT_ANIM_SET, 1, "animation set", 0, PLAYER_FRAME_SETS - 1),
         PLAYER_FIELD_WORD, &P::m_AnimSet},
        {SavedWord(PLAYER_RECORD_AT_DIE_FACES, "die faces"), PLAYER_FIELD_WORD, &P::m_DieFaces},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED4, 1, "fourth reserved word", 0, 0),
         PLAYER_FIELD_WORD, &P::m_Reserved4},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED5, 1, "fifth reserved word", 0, 0), PLAYER_FIELD_WORD,
         &P::m_Reserved5},
        {SavedWord(PLAYER_RECORD_AT_SPEED, "speed"), PLAYER_FIELD_SPEED, nullptr, &P::m_Speed},
        {SavedRanged(PLAYER_RECORD_AT_STRAIGHT_RUN, 1, "straight run", 0, kLongestRun),
         PLAYER_FIELD_REAL, nullptr, &P::m_StraightRun},
        {SavedRanged(PLAYER_RECORD_AT_FACING, 1, "facing", 0, FRAME_FACING_COUNT - 1),
         PLAYER_FIELD_WORD, &P::m_Facing},
        {SavedWord(PLAYER_RECORD_AT_FACING_COPY, "facing copy"), PLAYER_FIELD_WORD,
         &P::m_FacingCopy},
        {SavedWord(PLAYER_RECORD_AT_BASE_MASK, "base permission mask"), PLAYER_FIELD_WORD,
         &P::m_BaseMask},
        {SavedWord(PLAYER_RECORD_AT_FLAGS, "status flags"), PLAYER_FIELD_WORD, &P::m_Flags},
        {SavedRanged(PLAYER_RECORD_AT_RESERVED6, 1, "last reserved word", 0, 0), PLAYER_FIELD_WORD,
         &P::m_Reserved6},
        {SavedWord(PLAYER_RECORD_AT_PORTRAIT, "portrait"), PLAYER_FIELD_WORD, &P::m_PortraitId},
        {SavedWord(PLAYER_RECORD_AT_TOOLS, "tool effect count"), PLAYER_FIELD_WORD},
        {SavedWord(PLAYER_RECORD_AT_EVENTS, "event count"), PLAYER_FIELD_WORD},
        {SavedWord(PLAYER_RECORD_AT_LOTS, "lot count"), PLAYER_FIELD_WORD},
        {SavedRanged(PLAYER_RECORD_AT_BANKRUPTCY, 1, "bankruptcy step", 0, BANKRUPTCY_LAST),
         PLAYER_FIELD_WORD, &P::m_BankruptcyStep},
        {SavedRun(PLAYER_RECORD_AT_PROFILE, 1, PLAYER_PROFILE_BYTES, "profile byte"),
         PLAYER_FIELD_BYTES, nullptr, nullptr, &Run<&P::m_ProfileBytes>},
        {SavedRanged(PLAYER_RECORD_AT_ATTITUDES, PLAYER_ATTITUDES, "attitude",
                     -COMPUTER_ATTITUDE_LIMIT, COMPUTER_ATTITUDE_LIMIT),
         PLAYER_FIELD_SIGNED, nullptr, nullptr, &Run<&P::m_Attitudes>},
        {SavedRanged(PLAYER_RECORD_AT_PREFERENCES, CARRIED_TOOL_KINDS, "tool preference",
                     -COMPUTER_PREFERENCE_LIMIT, COMPUTER_PREFERENCE_LIMIT),
         PLAYER_FIELD_SIGNED, nullptr, nullptr, &Run<&P::m_ToolPreferences>},
        {SavedRanged(PLAYER_RECORD_AT_PARAMETERS, PLAYER_PARAMETERS, "computer parameter",
                     -COMPUTER_PARAMETER_LIMIT, COMPUTER_PARAMETER_LIMIT),
         PLAYER_FIELD_SIGNED, nullptr, nullptr, &Run<&P::m_Parameters>},
    };
    // Each run is its member's array, byte for byte.
    static_assert(sizeof P::m_ToolCounts == 4 * CARRIED_TOOL_KINDS &&
                  sizeof P::m_ToolPreferences == 4 * CARRIED_TOOL_KINDS &&
                  sizeof P::m_Attitudes == 4 * PLAYER_ATTITUDES &&
                  sizeof P::m_Parameters == 4 * PLAYER_PARAMETERS &&
                  sizeof P::m_ProfileBytes == PLAYER_PROFILE_BYTES);
};

const std::span<const PLAYERFIELD> kPlayerRecordFields = PLAYER::RECORDFIELDS::kRows;

namespace {
constexpr auto kPlayerRecordSavedFields = SavedFieldsOf(PLAYER::RECORDFIELDS::kRows);
} // namespace
const SAVEDRECORD kPlayerRecordLayout = {kPlayerRecordSavedFields.data(),
                                         (uint32_t)kPlayerRecordSavedFields.size(),
                                         PLAYER_RECORD_FIXED};

const SAVEDFIELD kPlayerLotFields[] = {
    {PLAYER_LOT_AT_X, 4, 1, "x", false, 0, 0},
    {PLAYER_LOT_AT_Y, 4, 1, "y", false, 0, 0},
    {PLAYER_LOT_AT_WORD, 4, 1, "word", true, 0, 0}, // buying sets it to 0, nothing changes it
    {PLAYER_LOT_AT_KIND, 4, 1, "kind", true, 0, LOT_KINDS - 1},
    {PLAYER_LOT_AT_LEVEL, 4, 1, "level", true, 0, LOT_TOP_LEVEL},
    {PLAYER_LOT_AT_FACING, 4, 1, "facing", true, 0, FRAME_FACING_COUNT - 1},
};
const SAVEDRECORD kPlayerLotLayout = {
    kPlayerLotFields, sizeof kPlayerLotFields / sizeof *kPlayerLotFields, PLAYER_RECORD_LOT};

namespace {
// The length word a record of these counts has.
uint64_t RecordRest(uint64_t lots, uint64_t tools, uint64_t events) {
    return PLAYER_RECORD_FIXED - 4 + PLAYER_RECORD_LOT * lots + TOOL_RECORD_SIZE * tools +
           EVENT_RECORD_SIZE * events;
}

// The levels each kind of lot is given: buying leaves a bare lot at 0, building raises a
// house from 1 and a blow lowering it to 0 makes the lot bare again, a structure stands at 1.
// A house at 0 comes only from the debug keys' rewrite of a lot, which a save may keep too.
bool LotLevelOfKind(uint32_t kind, uint32_t level) {
    switch (kind) {
    case 0: return level == 0;
    case 1: return level < LOT_LEVEL_COUNT;
    default: return level == 1;
    }
}

int CheckLot(const uint8_t* lot, uint32_t seat, uint32_t n, const RECORDBOARD& board,
             LOADNOTE* note) {
    const uint32_t x = GetLE32(lot + PLAYER_LOT_AT_X), y = GetLE32(lot + PLAYER_LOT_AT_Y);
    const uint32_t kind = GetLE32(lot + PLAYER_LOT_AT_KIND),
                   level = GetLE32(lot + PLAYER_LOT_AT_LEVEL);
    if (x >= board.width || y >= board.height)
        return LoadRefuse(note,
                          "player record of seat %u: lot %u's square (%u, %u), a square of the "
                          "board of %u x %u expected",
                          seat, n, x, y, board.width, board.height);
    for (const uint32_t at : {PLAYER_LOT_AT_KIND, PLAYER_LOT_AT_LEVEL, PLAYER_LOT_AT_FACING}) {
        const SAVEDFIELD& f = SavedField(kPlayerLotLayout, at);
        const uint32_t v = GetLE32(lot + at);
        if (v < f.low || v > f.high)
            return LoadRefuse(note, "player record of seat %u: lot %u's %s %u, %u..%u expected",
                              seat, n, f.name, v, (unsigned)f.low, (unsigned)f.high);
    }
    if (!LotLevelOfKind(kind, level))
        return LoadRefuse(note,
                          "player record of seat %u: lot %u of kind %u at level %u; a bare lot "
                          "(kind 0) at level 0, a building (kind 1) at 0..%u or a structure "
                          "(kinds 2, 3) at level 1 expected",
                          seat, n, kind, level, (unsigned)LOT_TOP_LEVEL);
    const uint32_t word = GetLE32(lot + PLAYER_LOT_AT_WORD);
    const SAVEDFIELD& w = SavedField(kPlayerLotLayout, PLAYER_LOT_AT_WORD);
    if (word < w.low || word > w.high)
        return LoadRefuse(note, "player record of seat %u: lot %u's word %u, %u expected", seat, n,
                          word, (unsigned)w.high);
    return 1;
}

// A bounded field's value out of its bounds: the refusal names it, and the element of a run.
int OutOfBounds(LOADNOTE* note, uint32_t seat, const SAVEDFIELD& f, uint32_t i, const char* value,
                const char* low, const char* high) {
    if (f.count == 1)
        return LoadRefuse(note, "player record of seat %u: %s %s, %s..%s expected", seat, f.name,
                          value, low, high);
    return LoadRefuse(note, "player record of seat %u: %s %u is %s, %s..%s expected", seat, f.name,
                      i, value, low, high);
}

int CheckWords(const uint8_t* record, uint32_t seat, const PLAYERFIELD& row, LOADNOTE* note) {
    const SAVEDFIELD& f = row.field;
    for (uint32_t i = 0; i < f.count; ++i) {
        const uint32_t at = f.at + 4 * i;
        char value[16], low[16], high[16];
        if (row.form == PLAYER_FIELD_SIGNED) {
            const int32_t v = (int32_t)GetLE32(record + at);
            if (v >= (int32_t)f.low && v <= (int32_t)f.high) continue;
            snprintf(value, sizeof value, "%d", (int)v);
            snprintf(low, sizeof low, "%d", (int)f.low);
            snprintf(high, sizeof high, "%d", (int)f.high);
        } else {
            const uint32_t v = GetLE32(record + at);
            if (v >= (uint32_t)f.low && v <= (uint32_t)f.high) continue;
            snprintf(value, sizeof value, "%u", v);
            snprintf(low, sizeof low, "%u", (unsigned)f.low);
            snprintf(high, sizeof high, "%u", (unsigned)f.high);
        }
        return OutOfBounds(note, seat, f, i, value, low, high);
    }
    return 1;
}

// A float of the fixed part: finite and in its bounds, a point of the board, or a walk of a
// whole or a half square a step.
int CheckReal(const uint8_t* record, uint32_t seat, const PLAYERFIELD& row,
              const RECORDBOARD& board, LOADNOTE* note) {
    const SAVEDFIELD& f = row.field;
    const float v = GetLEF32(record + f.at);
    switch (row.form) {
    case PLAYER_FIELD_ACROSS:
    case PLAYER_FIELD_DOWN: {
        const uint32_t side = row.form == PLAYER_FIELD_ACROSS ? board.width : board.height;
        if (std::isfinite(v) && v >= 0.0f && v < (float)side) return 1;
        return LoadRefuse(note, "player record of seat %u: %s %.9g, 0..%u (the board) expected",
                          seat, f.name, (double)v, side);
    }
    case PLAYER_FIELD_SPEED:
        if (v == 0.5f || v == 1.0f) return 1;
        return LoadRefuse(note, "player record of seat %u: %s %.9g, 0.5 or 1 expected", seat,
                          f.name, (double)v);
    default:
        if (std::isfinite(v) && v >= (float)f.low && v <= (float)f.high) return 1;
        // All the digits of a float, so that a value just past its bound reads as past it.
        return LoadRefuse(note, "player record of seat %u: %s %.9g, %.9g..%.9g expected", seat,
                          f.name, (double)v, (double)(float)f.low, (double)(float)f.high);
    }
}

// The bounded words of one form (unsigned or signed), each against its bounds.
int CheckBoundedWords(const uint8_t* record, uint32_t seat, PLAYERFIELDFORM form, LOADNOTE* note) {
    for (const PLAYERFIELD& row : kPlayerRecordFields)
        if (row.form == form && row.field.ranged && !CheckWords(record, seat, row, note)) return 0;
    return 1;
}

int CheckReals(const uint8_t* record, uint32_t seat, const RECORDBOARD& board, LOADNOTE* note) {
    for (const PLAYERFIELD& row : kPlayerRecordFields)
        if (row.form >= PLAYER_FIELD_REAL && !CheckReal(record, seat, row, board, note)) return 0;
    return 1;
}

// A player who has left gave its lots back and holds no effects; a record that lists any would
// bring them back to a player who never plays again.
int CheckLeftGame(const uint8_t* record, uint32_t seat, uint32_t lots, uint32_t tools,
                  uint32_t events, LOADNOTE* note) {
    if (!RecordLeftGame(record) || (!lots && !tools && !events)) return 1;
    return LoadRefuse(note,
                      "player record of seat %u: the player has left the game (flags 0x%x) but "
                      "lists %u lots, %u tools and %u events, none expected",
                      seat, GetLE32(record + PLAYER_RECORD_AT_FLAGS), lots, tools, events);
}

// Whether one of the record's tool effects is of the kind.
bool HoldsTool(const uint8_t* tools, uint32_t count, int32_t id) {
    for (uint32_t i = 0; i < count; ++i)
        if ((int32_t)GetLE32(tools + TOOL_RECORD_SIZE * i) == id) return true;
    return false;
}

// Status flags no save holds: a mini-game starts and ends inside one turn; tool 14's figure,
// while it stands in, marks its player transformed with the action locked, both at once and only
// while the tool's effect is held, and shows its standing row (12) only then; and a holder of
// tool 14 is never left out of action, as the figure stands in at once and the disabled word
// goes back to 0 (a player who has left keeps whatever flags it had).
int CheckStandInFlags(const uint8_t* record, const uint8_t* tools, uint32_t count, uint32_t seat,
                      LOADNOTE* note) {
    const uint32_t flags = GetLE32(record + PLAYER_RECORD_AT_FLAGS);
    if (flags & PF_IN_MINI_GAME)
        return LoadRefuse(note,
                          "player record of seat %u: status flags 0x%x hold 0x%x (in a mini-game), "
                          "which no save holds; the bit clear expected",
                          seat, flags, (unsigned)PF_IN_MINI_GAME);
    if (RecordLeftGame(record)) return 1;
    const bool held = HoldsTool(tools, count, TOOL_STAND_IN_ID);
    if (held && GetLE32(record + PLAYER_RECORD_AT_DISABLED) != 0)
        return LoadRefuse(note,
                          "player record of seat %u: %s %u with tool %d's effect, 0 expected (its "
                          "figure stands in for a player put out of action)",
                          seat, SavedField(kPlayerRecordLayout, PLAYER_RECORD_AT_DISABLED).name,
                          GetLE32(record + PLAYER_RECORD_AT_DISABLED), (int)TOOL_STAND_IN_ID);
    const uint32_t standIn = flags & STAND_IN_FLAGS;
    const uint32_t action = GetLE32(record + PLAYER_RECORD_AT_ACTION);
    if (action == FRAME_ROW_STAND_IN && standIn != STAND_IN_FLAGS)
        return LoadRefuse(note,
                          "player record of seat %u: action %u (tool %d's figure standing) with "
                          "status flags 0x%x, the stand-in bits 0x%x expected",
                          seat, action, (int)TOOL_STAND_IN_ID, flags, (unsigned)STAND_IN_FLAGS);
    if (!standIn || (held && standIn == STAND_IN_FLAGS)) return 1;
    return LoadRefuse(
        note,
        "player record of seat %u: status flags 0x%x hold 0x%x of the stand-in bits "
        "0x%x (transformed, action locked)%s; both with tool %d's effect, or neither, "
        "expected",
        seat, flags, standIn, (unsigned)STAND_IN_FLAGS, held ? "" : " without tool 14's effect",
        (int)TOOL_STAND_IN_ID);
}

// The kinds a player holds as effects: a tool that acts once has no uses to hold it, and a road
// object or a structure stands on the board by itself. Each kind names its holder as the held-tool
// table says its use puts it in force. Any tool with a figure displaces every other one with a
// figure behind the player, or refuses it, in both conflict tables, so one figure at most follows
// its holder.
int CheckHeldKinds(const uint8_t* tools, uint32_t count, uint32_t seat, LOADNOTE* note) {
    int32_t figureKind = -1;
    uint32_t figureAt = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* tool = tools + TOOL_RECORD_SIZE * i;
        const int32_t id = (int32_t)GetLE32(tool + TOOL_RECORD_AT_ID);
        const TOOLROW& row = GetToolRow(id);
        if (row.uses == 0 || ToolStandsOnBoard(id))
            return LoadRefuse(note,
                              "player record of seat %u: tool effect %u is tool %d, which %s; a "
                              "tool kept as an effect expected",
                              seat, i, (int)id,
                              row.uses == 0 ? "acts once" : "stands on the board by itself");
        if (figureKind >= 0 && (row.flagBits & TOOLFLAG_FIGURE))
            return LoadRefuse(note,
                              "player record of seat %u: tool effect %u is tool %d, whose figure "
                              "follows the player beside tool %d's effect (effect %u); one tool "
                              "with a figure at most expected",
                              seat, i, (int)id, (int)figureKind, figureAt);
        if (row.flagBits & TOOLFLAG_FIGURE) figureKind = id, figureAt = i;
        LOADNOTE why = {};
        if (!CheckHeldToolSeats(id, (int32_t)GetLE32(tool + TOOL_RECORD_AT_USER),
                                (int32_t)GetLE32(tool + TOOL_RECORD_AT_TARGET), seat, &why))
            return LoadRefuse(note, "player record of seat %u: tool effect %u is %s", seat, i,
                              why.text);
    }
    return 1;
}

int CheckEffects(const uint8_t* at, uint32_t seat, uint32_t tools, uint32_t events,
                 const RECORDBOARD& board, LOADNOTE* note) {
    const TOOLBOARD toolBoard = {board.width, board.height};
    for (uint32_t i = 0; i < tools; ++i, at += TOOL_RECORD_SIZE) {
        LOADNOTE why = {};
        if (!CheckToolRecordOn(at, TOOL_RECORD_SIZE, 0xF, toolBoard, nullptr, &why))
            return LoadRefuse(note, "player record of seat %u: tool effect %u: %s", seat, i,
                              why.text);
    }
    for (uint32_t i = 0; i < events; ++i, at += EVENT_RECORD_SIZE) {
        LOADNOTE why = {};
        if (!CheckEventRecord(at, EVENT_RECORD_SIZE, 0xF, nullptr, &why))
            return LoadRefuse(note, "player record of seat %u: event effect %u: %s", seat, i,
                              why.text);
    }
    return 1;
}
} // namespace

int CheckPlayerRecord(const uint8_t* record, uint32_t size, uint32_t seat, const RECORDBOARD& board,
                      LOADNOTE* note) {
    if (!record || size < PLAYER_RECORD_FIXED)
        return LoadRefuse(note, "player record of seat %u: %u bytes, at least %u expected", seat,
                          size, (unsigned)PLAYER_RECORD_FIXED);
    const uint32_t tools = GetLE32(record + PLAYER_RECORD_AT_TOOLS);
    const uint32_t events = GetLE32(record + PLAYER_RECORD_AT_EVENTS);
    const uint32_t lots = GetLE32(record + PLAYER_RECORD_AT_LOTS);
    const uint64_t rest = RecordRest(lots, tools, events);
    if (GetLE32(record) != rest || rest != (uint64_t)size - 4)
        return LoadRefuse(note,
                          "player record of seat %u: length word %u, %llu expected for %u lots, "
                          "%u tools and %u events, in a chunk of %u bytes",
                          seat, GetLE32(record), (unsigned long long)rest, lots, tools, events,
                          size - 4);
    const uint32_t character = GetLE32(record + PLAYER_RECORD_AT_CHARACTER);
    const uint32_t control = GetLE32(record + PLAYER_RECORD_AT_CONTROL);
    const uint32_t ownSeat = GetLE32(record + PLAYER_RECORD_AT_SEAT);
    if (character >= CHARACTER_COUNT)
        return LoadRefuse(note, "player record of seat %u: character %u, 0..%u expected", seat,
                          character, (unsigned)CHARACTER_COUNT - 1);
    if (control > CONTROL_COMPUTER)
        return LoadRefuse(note, "player record of seat %u: control type %u, 0..%u expected", seat,
                          control, (unsigned)CONTROL_COMPUTER);
    if (ownSeat != seat)
        return LoadRefuse(note, "player record of seat %u: seat word %u, %u expected", seat,
                          ownSeat, seat);
    if (!CheckBoundedWords(record, seat, PLAYER_FIELD_WORD, note) ||
        !CheckPlayerRecordWords(record, seat, note) || !CheckReals(record, seat, board, note) ||
        !CheckBoundedWords(record, seat, PLAYER_FIELD_SIGNED, note))
        return 0;
    if (!CheckLeftGame(record, seat, lots, tools, events, note)) return 0;
    const uint8_t* at = record + PLAYER_RECORD_FIXED;
    for (uint32_t i = 0; i < lots; ++i, at += PLAYER_RECORD_LOT)
        if (!CheckLot(at, seat, i, board, note)) return 0;
    return CheckEffects(at, seat, tools, events, board, note) &&
           CheckHeldKinds(at, tools, seat, note) &&
           CheckStandInFlags(record, at, tools, seat, note);
}

bool RecordLeftGame(const uint8_t* record) {
    return (GetLE32(record + PLAYER_RECORD_AT_FLAGS) & PF_OUT_OF_GAME) != 0;
}

bool RecordOwnsLot(const uint8_t* record, uint32_t x, uint32_t y, uint32_t kind) {
    const uint8_t* lot = record + PLAYER_RECORD_FIXED;
    for (uint32_t i = 0; i < GetLE32(record + PLAYER_RECORD_AT_LOTS); ++i, lot += PLAYER_RECORD_LOT)
        if (GetLE32(lot + PLAYER_LOT_AT_X) == x && GetLE32(lot + PLAYER_LOT_AT_Y) == y &&
            GetLE32(lot + PLAYER_LOT_AT_KIND) == kind)
            return true;
    return false;
}

void RecordLotSquare(const uint8_t* record, uint32_t n, uint32_t* x, uint32_t* y, uint32_t* kind) {
    const uint8_t* lot = record + PLAYER_RECORD_FIXED + (size_t)PLAYER_RECORD_LOT * n;
    *x = GetLE32(lot + PLAYER_LOT_AT_X);
    *y = GetLE32(lot + PLAYER_LOT_AT_Y);
    *kind = GetLE32(lot + PLAYER_LOT_AT_KIND);
}

namespace {
// A run of words or bytes between the record and its member's array: each word little-endian in
// the record, as the array holds it in memory.
void PutRun(uint8_t* record, const PLAYERFIELD& f, const uint8_t* array) {
    for (uint32_t i = 0; i < f.field.count; ++i) {
        uint8_t* at = record + f.field.at + f.field.size * i;
        if (f.field.size == 1) {
            *at = array[i];
            continue;
        }
        uint32_t word;
        memcpy(&word, array + 4 * i, sizeof word);
        SetLE32(at, word);
    }
}
void TakeRun(const uint8_t* record, const PLAYERFIELD& f, uint8_t* array) {
    for (uint32_t i = 0; i < f.field.count; ++i) {
        const uint8_t* at = record + f.field.at + f.field.size * i;
        if (f.field.size == 1) {
            array[i] = *at;
            continue;
        }
        const uint32_t word = GetLE32(at);
        memcpy(array + 4 * i, &word, sizeof word);
    }
}
} // namespace

uint8_t* PLAYER::SaveRecord() const {
    const uint32_t tools = m_ToolEffects.Count(), events = m_EventEffects.Count();
    const uint32_t lots = m_Lots.Count();
    const uint64_t rest = RecordRest(lots, tools, events);
    uint8_t* r = (uint8_t*)MemAlloc((size_t)rest + 4);
    if (!r) return nullptr;
    memset(r, 0, (size_t)rest + 4); // the reserved bytes are zeros
    SetLE32(r, (uint32_t)rest);
    SetLE32(r + PLAYER_RECORD_AT_CHARACTER, GetCharacterId());
    SetLE32(r + PLAYER_RECORD_AT_CONTROL, m_ControlType);
    SetLE32(r + PLAYER_RECORD_AT_SEAT, m_Seat);
    float position[2];
    GetPosition(position);
    SetLEF32(r + PLAYER_RECORD_AT_POSITION, position[0]);
    SetLEF32(r + PLAYER_RECORD_AT_POSITION + 4, position[1]);
    for (const PLAYERFIELD& f : RECORDFIELDS::kRows) {
        if (f.word) SetLE32(r + f.field.at, this->*f.word);
        if (f.real) SetLEF32(r + f.field.at, this->*f.real);
        if (f.run) PutRun(r, f, f.run(*this));
    }
    SetLE32(r + PLAYER_RECORD_AT_TOOLS, tools);
    SetLE32(r + PLAYER_RECORD_AT_EVENTS, events);
    SetLE32(r + PLAYER_RECORD_AT_LOTS, lots);
    uint8_t* at = r + PLAYER_RECORD_FIXED;
    for (const OWNEDLOT* lot = (const OWNEDLOT*)m_Lots.head; lot;
         lot = (const OWNEDLOT*)lot->next, at += PLAYER_RECORD_LOT) {
        SetLE32(at + PLAYER_LOT_AT_X, lot->x);
        SetLE32(at + PLAYER_LOT_AT_Y, lot->y);
        SetLE32(at + PLAYER_LOT_AT_WORD, lot->word);
        SetLE32(at + PLAYER_LOT_AT_KIND, lot->kind);
        SetLE32(at + PLAYER_LOT_AT_LEVEL, lot->level);
        SetLE32(at + PLAYER_LOT_AT_FACING, lot->facing);
    }
    for (NODEOBJ* e = (NODEOBJ*)m_ToolEffects.head; e; e = (NODEOBJ*)e->link.next) {
        uint8_t* block = static_cast<TOOLOBJ*>(e)->Save();
        if (block) memcpy(at, block, TOOL_RECORD_SIZE);
        MemFree(block);
        at += TOOL_RECORD_SIZE;
    }
    for (NODEOBJ* e = (NODEOBJ*)m_EventEffects.head; e; e = (NODEOBJ*)e->link.next) {
        uint8_t* block = static_cast<EVENTOBJ*>(e)->Save();
        if (block) memcpy(at, block, EVENT_RECORD_SIZE);
        MemFree(block);
        at += EVENT_RECORD_SIZE;
    }
    return r;
}

void PLAYER::LoadRecordFields(const uint8_t* r) {
    // A fresh player takes its saved money as its constructor takes the character's: no change
    // of money in the game, so nothing for the audit.
    for (const PLAYERFIELD& f : RECORDFIELDS::kRows) {
        if (f.word) this->*f.word = GetLE32(r + f.field.at);
        if (f.real) this->*f.real = GetLEF32(r + f.field.at);
        if (f.run) TakeRun(r, f, f.run(*this));
    }
    // The figure comes back where it stood, not where the board position was last stored.
    m_X = GetLEF32(r + PLAYER_RECORD_AT_POSITION);
    m_Y = GetLEF32(r + PLAYER_RECORD_AT_POSITION + 4);
}

void PLAYER::LoadRecordLot(const uint8_t* entry) {
    const uint32_t x = GetLE32(entry + PLAYER_LOT_AT_X), y = GetLE32(entry + PLAYER_LOT_AT_Y);
    const uint32_t kind = GetLE32(entry + PLAYER_LOT_AT_KIND),
                   level = GetLE32(entry + PLAYER_LOT_AT_LEVEL);
    const uint32_t facing = GetLE32(entry + PLAYER_LOT_AT_FACING);
    OWNEDLOT* lot = AddOwnedLot(x, y, kind, level, facing);
    if (lot) lot->word = GetLE32(entry + PLAYER_LOT_AT_WORD);
    if (!g_Map) return;
    if (LOTSTATE* state = g_Map->GetLot(x, y)) {
        state->owner = this;
        state->level = kind == 0 ? 0 : level;
        state->development = kind;
        state->squareObject = nullptr;
    }
    g_Map->SetBuilding(BuildingPictureCode(m_Seat, GetCharacterId(), kind, level, facing), x, y);
}

void PLAYER::LoadRecordEffects(const uint8_t* at, uint32_t tools, uint32_t events) {
    for (uint32_t i = 0; i < tools; ++i, at += TOOL_RECORD_SIZE) {
        TOOLRECORD record;
        TOOLOBJ* tool =
            ReadToolRecord(at, TOOL_RECORD_SIZE, &record) ? CreateTool(record.id) : nullptr;
        if (!tool) continue; // a checked record never gets here
        tool->Load(&record);
        tool->OnHolderOnBoard(1);
        m_ToolEffects.AddTail(tool);
    }
    if (TOOLOBJ* standIn = FindToolEffect(TOOL_STAND_IN_ID); standIn && m_Disabled == 1)
        RestoreStandIn(static_cast<PLACEDTOOL*>(standIn));
    for (uint32_t i = 0; i < events; ++i, at += EVENT_RECORD_SIZE) {
        EVENTRECORD record;
        EVENTOBJ* event =
            ReadEventRecord(at, EVENT_RECORD_SIZE, &record) ? CreateEvent(record.kind) : nullptr;
        if (!event) continue;
        event->Load(&record);
        m_EventEffects.AddTail(event);
        if (event->GetIndicator() && m_EventColumn)
            m_EventColumn->Add(event->GetGroup(), event->GetIndicator(), 0);
    }
}

// Tool 14's figure takes the player's place again, where the player's figure stood. Only the
// tool's own figure right behind the player's is swapped with it: the check lets no other figure
// follow a holder of tool 14. A state the game never wrote (its figure not right behind) loses
// the tool, and the player is left out of action.
void PLAYER::RestoreStandIn(PLACEDTOOL* standIn) {
    MAPWALKER* figure = standIn->GetAttached();
    if (!figure || !m_Walker || m_Walker->GetFollower() != figure) {
        // Left out of action instead: the day's end takes the player back as without the tool.
        GiveUpStandIn(standIn);
        return;
    }
    m_Disabled = 0;
    MAPWALKER* own = m_Walker;
    float ownAt[2], figureAt[2];
    own->GetPosition(ownAt);
    figure->GetPosition(figureAt);
    const uint32_t ownHeading = own->GetFacing(), figureHeading = figure->GetFacing();
    SetOnBoard(0);
    own->SetPosition(figureAt);
    own->StoreHeading(figureHeading);
    figure->SetPosition(ownAt);
    figure->StoreHeading(ownHeading);
    SetOnBoard(1);
    PutStandInInPlace(standIn, figure);
}

int PLAYER::LoadRecord(const uint8_t* record, uint32_t size) {
    if (!record || size < PLAYER_RECORD_FIXED) return 0;
    const uint32_t tools = GetLE32(record + PLAYER_RECORD_AT_TOOLS);
    const uint32_t events = GetLE32(record + PLAYER_RECORD_AT_EVENTS);
    const uint32_t lots = GetLE32(record + PLAYER_RECORD_AT_LOTS);
    if (RecordRest(lots, tools, events) != (uint64_t)size - 4) return 0;
    LoadRecordFields(record);
    const uint8_t* at = record + PLAYER_RECORD_FIXED;
    for (uint32_t i = 0; i < lots; ++i, at += PLAYER_RECORD_LOT)
        LoadRecordLot(at);
    if (!IsInGame()) return 1; // no figure and no effects: its lists were empty when saved
    // The flag marks a stand-in whatever row the action word holds (tool 38's pose keeps its
    // own row while tool 14's figure walks for the player).
    const uint32_t savedAction = m_Action;
    const bool standIn = m_Action == FRAME_ROW_STAND_IN || (m_Flags & PF_TRANSFORMED);
    if (standIn) {
        m_Disabled = 1;
        m_Action = FRAME_ROW_DISABLED;
        m_WalkingRow = 0;
    }
    CreateWalker();
    LoadRecordEffects(at, tools, events);
    // Back in the stand-in's place, the action as it was saved.
    if (standIn && !m_Disabled) {
        m_Action = savedAction;
        Reskin();
    }
    if (m_Walker) m_Walker->AlignHalfSquare();
    return 1;
}
