// The player's save record written and read field by field, little-endian: the fixed part, the
// owned lots, the tool effects and the event effects in list order; the check of a record read
// from a file; and the rebuild of a player from a checked record, its figure and the board's lot
// states included.
#include "players/player_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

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
#include "rules/placed_tool.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

namespace {
enum : uint32_t {
    LOT_KINDS = 4,
    FACINGS = 4,
    ACTION_DISABLED = 4,
    STAND_IN_FLAGS = PF_TRANSFORMED | PF_ACTION_LOCKED,
};
// The tools that make their holder's figure see-through, always aimed at the holder.
enum : int32_t { SEE_THROUGH_NO_RENT = 11, SEE_THROUGH_RENT_FREE = 18 };
} // namespace

const SAVEDFIELD kPlayerRecordFields[] = {
    {0x000, 4, 1, "length", false, 0, 0},
    {PLAYER_RECORD_AT_CHARACTER, 4, 1, "character", false, 0, 0},
    {PLAYER_RECORD_AT_CONTROL, 4, 1, "control type", false, 0, 0},
    {PLAYER_RECORD_AT_ANIM_MODE, 4, 1, "animation mode", false, 0, 0},
    {PLAYER_RECORD_AT_WALKING_ROW, 4, 1, "walking row", false, 0, 0},
    {PLAYER_RECORD_AT_ACTION, 4, 1, "action", false, 0, 0},
    {PLAYER_RECORD_AT_SEAT, 4, 1, "seat", false, 0, 0},
    {PLAYER_RECORD_AT_RESERVED1, 4, 2, "reserved", false, 0, 0},
    {PLAYER_RECORD_AT_CASH, 4, 1, "cash", false, 0, 0},
    {PLAYER_RECORD_AT_DEPOSIT, 4, 1, "deposit", false, 0, 0},
    {PLAYER_RECORD_AT_INTEREST, 4, 1, "interest", false, 0, 0},
    {PLAYER_RECORD_AT_RESERVED3, 4, 1, "reserved", false, 0, 0},
    {PLAYER_RECORD_AT_POSITION, 4, 2, "figure position", false, 0, 0},
    {PLAYER_RECORD_AT_TOOL_COUNTS, 4, CARRIED_TOOL_KINDS, "tool count", false, 0, 0},
    {PLAYER_RECORD_AT_DISABLED, 4, 1, "out of action", false, 0, 0},
    {PLAYER_RECORD_AT_BOARD_POSITION, 4, 2, "board position", false, 0, 0},
    {PLAYER_RECORD_AT_POINTS, 4, 1, "points", false, 0, 0},
    {PLAYER_RECORD_AT_ANIM_SET, 4, 1, "animation set", false, 0, 0},
    {PLAYER_RECORD_AT_DIE_FACES, 4, 1, "die faces", false, 0, 0},
    {PLAYER_RECORD_AT_RESERVED4, 4, 2, "reserved", false, 0, 0},
    {PLAYER_RECORD_AT_SPEED, 4, 1, "speed", false, 0, 0},
    {PLAYER_RECORD_AT_STRAIGHT_RUN, 4, 1, "straight run", false, 0, 0},
    {PLAYER_RECORD_AT_FACING, 4, 1, "facing", false, 0, 0},
    {PLAYER_RECORD_AT_FACING_COPY, 4, 1, "facing copy", false, 0, 0},
    {PLAYER_RECORD_AT_BASE_MASK, 4, 1, "base mask", false, 0, 0},
    {PLAYER_RECORD_AT_FLAGS, 4, 1, "flags", false, 0, 0},
    {PLAYER_RECORD_AT_RESERVED6, 4, 1, "reserved", false, 0, 0},
    {PLAYER_RECORD_AT_PORTRAIT, 4, 1, "portrait", false, 0, 0},
    {PLAYER_RECORD_AT_TOOLS, 4, 1, "tool effect count", false, 0, 0},
    {PLAYER_RECORD_AT_EVENTS, 4, 1, "event count", false, 0, 0},
    {PLAYER_RECORD_AT_LOTS, 4, 1, "lot count", false, 0, 0},
    {PLAYER_RECORD_AT_BANKRUPTCY, 4, 1, "days in debt", false, 0, 0},
    {PLAYER_RECORD_AT_PROFILE, PLAYER_PROFILE_BYTES, 1, "profile", false, 0, 0},
    {PLAYER_RECORD_AT_ATTITUDES, 4, PLAYER_ATTITUDES, "attitude", false, 0, 0},
    {PLAYER_RECORD_AT_PREFERENCES, 4, CARRIED_TOOL_KINDS, "tool preference", false, 0, 0},
    {PLAYER_RECORD_AT_PARAMETERS, 4, PLAYER_PARAMETERS, "computer parameter", false, 0, 0},
};
const SAVEDRECORD kPlayerRecordLayout = {kPlayerRecordFields,
                                         sizeof kPlayerRecordFields / sizeof *kPlayerRecordFields,
                                         PLAYER_RECORD_FIXED};

const SAVEDFIELD kPlayerLotFields[] = {
    {PLAYER_LOT_AT_X, 4, 1, "x", false, 0, 0},
    {PLAYER_LOT_AT_Y, 4, 1, "y", false, 0, 0},
    {PLAYER_LOT_AT_WORD, 4, 1, "word", true, 0, 0}, // buying sets it to 0, nothing changes it
    {PLAYER_LOT_AT_KIND, 4, 1, "kind", true, 0, LOT_KINDS - 1},
    {PLAYER_LOT_AT_LEVEL, 4, 1, "level", true, 0, LOT_TOP_LEVEL},
    {PLAYER_LOT_AT_FACING, 4, 1, "facing", true, 0, FACINGS - 1},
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

// The floats of the fixed part and the values each may hold. Money of any kind stays within the
// range play holds it to, and only cash goes below 0: a transfer moves no more than the deposit
// holds, interest accrues on a deposit at a rate of 0 or more, and points are earned by walking
// and paid out by the monthly statement; a position is a point of the board; a walk goes at a
// whole or a half square a step; a straight run stops at the longest a board allows. A value
// just past its bound is printed with all its digits, so that it reads as past the bound.
enum REALRANGE : uint32_t {
    REAL_MONEY,
    REAL_HOLDING,
    REAL_ACROSS,
    REAL_DOWN,
    REAL_SPEED,
    REAL_RUN
};
struct REALFIELD {
    uint32_t at;
    const char* name;
    REALRANGE range;
};
const REALFIELD kRealFields[] = {
    {PLAYER_RECORD_AT_CASH, "cash", REAL_MONEY},
    {PLAYER_RECORD_AT_DEPOSIT, "deposit", REAL_HOLDING},
    {PLAYER_RECORD_AT_INTEREST, "interest", REAL_HOLDING},
    {PLAYER_RECORD_AT_POSITION, "figure position x", REAL_ACROSS},
    {PLAYER_RECORD_AT_POSITION + 4, "figure position y", REAL_DOWN},
    {PLAYER_RECORD_AT_BOARD_POSITION, "board position x", REAL_ACROSS},
    {PLAYER_RECORD_AT_BOARD_POSITION + 4, "board position y", REAL_DOWN},
    {PLAYER_RECORD_AT_POINTS, "points", REAL_HOLDING},
    {PLAYER_RECORD_AT_SPEED, "speed", REAL_SPEED},
    {PLAYER_RECORD_AT_STRAIGHT_RUN, "straight run", REAL_RUN},
};
int CheckReal(const uint8_t* record, uint32_t seat, const REALFIELD& f, const RECORDBOARD& board,
              LOADNOTE* note) {
    const float v = GetLEF32(record + f.at);
    const char* name = f.name;
    switch (f.range) {
    case REAL_MONEY:
        if (std::isfinite(v) && std::fabs(v) <= kMoneyRange) return 1;
        return LoadRefuse(note, "player record of seat %u: %s %.9g, -%.9g..%.9g expected", seat,
                          name, (double)v, (double)kMoneyRange, (double)kMoneyRange);
    case REAL_HOLDING:
        if (std::isfinite(v) && v >= 0.0f && v <= kMoneyRange) return 1;
        return LoadRefuse(note, "player record of seat %u: %s %.9g, 0..%.9g expected", seat, name,
                          (double)v, (double)kMoneyRange);
    case REAL_ACROSS:
    case REAL_DOWN: {
        const uint32_t side = f.range == REAL_ACROSS ? board.width : board.height;
        if (std::isfinite(v) && v >= 0.0f && v < (float)side) return 1;
        return LoadRefuse(note, "player record of seat %u: %s %.9g, 0..%u (the board) expected",
                          seat, name, (double)v, side);
    }
    case REAL_SPEED:
        if (v == 0.5f || v == 1.0f) return 1;
        return LoadRefuse(note, "player record of seat %u: speed %.9g, 0.5 or 1 expected", seat,
                          (double)v);
    case REAL_RUN:
        if (std::isfinite(v) && v >= 0.0f && v <= kLongestRun) return 1;
        return LoadRefuse(note, "player record of seat %u: straight run %.9g, 0..%.9g expected",
                          seat, (double)v, (double)kLongestRun);
    }
    return 1;
}

// The computer's words of the record, within the bounds play holds them to.
struct WORDRUN {
    uint32_t at, count;
    const char* name;
    int32_t limit;
};
const WORDRUN kComputerWords[] = {
    {PLAYER_RECORD_AT_PARAMETERS, PLAYER_PARAMETERS, "computer parameter",
     COMPUTER_PARAMETER_LIMIT},
    {PLAYER_RECORD_AT_PREFERENCES, CARRIED_TOOL_KINDS, "tool preference",
     COMPUTER_PREFERENCE_LIMIT},
    {PLAYER_RECORD_AT_ATTITUDES, PLAYER_ATTITUDES, "attitude", COMPUTER_ATTITUDE_LIMIT},
};

int CheckComputerWords(const uint8_t* record, uint32_t seat, LOADNOTE* note) {
    for (const WORDRUN& run : kComputerWords)
        for (uint32_t i = 0; i < run.count; ++i) {
            const int32_t v = (int32_t)GetLE32(record + run.at + 4 * i);
            if (v < -run.limit || v > run.limit)
                return LoadRefuse(note, "player record of seat %u: %s %u is %d, -%d..%d expected",
                                  seat, run.name, i, (int)v, (int)run.limit, (int)run.limit);
        }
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
                          "player record of seat %u: disabled word %u with tool %d's effect, 0 "
                          "expected (its figure stands in for a player put out of action)",
                          seat, GetLE32(record + PLAYER_RECORD_AT_DISABLED), (int)TOOL_STAND_IN_ID);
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
// object or a structure stands on the board by itself. Tool 14's effect displaces every other
// tool with a figure behind the player, and each of those displaces it or refuses it, so its
// figure is the only one following its holder. The see-through tools are aimed at their holder,
// whose figure they draw.
int CheckHeldKinds(const uint8_t* tools, uint32_t count, uint32_t seat, LOADNOTE* note) {
    const bool standIn = HoldsTool(tools, count, TOOL_STAND_IN_ID);
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t id = (int32_t)GetLE32(tools + TOOL_RECORD_SIZE * i);
        const TOOLROW& row = GetToolRow(id);
        if (row.uses == 0 || ToolStandsOnBoard(id))
            return LoadRefuse(note,
                              "player record of seat %u: tool effect %u is tool %d, which %s; a "
                              "tool kept as an effect expected",
                              seat, i, (int)id,
                              row.uses == 0 ? "acts once" : "stands on the board by itself");
        if (standIn && id != TOOL_STAND_IN_ID && (row.flagBits & TOOLFLAG_FIGURE))
            return LoadRefuse(note,
                              "player record of seat %u: tool effect %u is tool %d, whose figure "
                              "follows the player beside tool %d's effect; neither or one "
                              "alone expected",
                              seat, i, (int)id, (int)TOOL_STAND_IN_ID);
        const int32_t target =
            (int32_t)GetLE32(tools + TOOL_RECORD_SIZE * i + TOOL_RECORD_AT_TARGET);
        if ((id == SEE_THROUGH_NO_RENT || id == SEE_THROUGH_RENT_FREE) && target != (int32_t)seat)
            return LoadRefuse(note,
                              "player record of seat %u: tool effect %u is tool %d aimed at seat "
                              "%d, its holder's seat %u expected",
                              seat, i, (int)id, (int)target, seat);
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

// The words and floats of the fixed part that a record keeps as they are, one table for both
// ways so that writing and reading never disagree.
struct PLAYER::RECORDFIELDS {
    struct WORD {
        uint32_t at;
        uint32_t PLAYER::*field;
    };
    struct REAL {
        uint32_t at;
        float PLAYER::*field;
    };
    static constexpr WORD kWords[] = {
        {PLAYER_RECORD_AT_ANIM_MODE, &PLAYER::m_AnimMode},
        {PLAYER_RECORD_AT_WALKING_ROW, &PLAYER::m_WalkingRow},
        {PLAYER_RECORD_AT_ACTION, &PLAYER::m_Action},
        {PLAYER_RECORD_AT_RESERVED1, &PLAYER::m_Reserved1},
        {PLAYER_RECORD_AT_RESERVED2, &PLAYER::m_Reserved2},
        {PLAYER_RECORD_AT_RESERVED3, &PLAYER::m_Reserved3},
        {PLAYER_RECORD_AT_DISABLED, &PLAYER::m_Disabled},
        {PLAYER_RECORD_AT_ANIM_SET, &PLAYER::m_AnimSet},
        {PLAYER_RECORD_AT_DIE_FACES, &PLAYER::m_DieFaces},
        {PLAYER_RECORD_AT_RESERVED4, &PLAYER::m_Reserved4},
        {PLAYER_RECORD_AT_RESERVED5, &PLAYER::m_Reserved5},
        {PLAYER_RECORD_AT_FACING, &PLAYER::m_Facing},
        {PLAYER_RECORD_AT_FACING_COPY, &PLAYER::m_FacingCopy},
        {PLAYER_RECORD_AT_BASE_MASK, &PLAYER::m_BaseMask},
        {PLAYER_RECORD_AT_FLAGS, &PLAYER::m_Flags},
        {PLAYER_RECORD_AT_RESERVED6, &PLAYER::m_Reserved6},
        {PLAYER_RECORD_AT_PORTRAIT, &PLAYER::m_PortraitId},
        {PLAYER_RECORD_AT_BANKRUPTCY, &PLAYER::m_BankruptcyStep},
    };
    static constexpr REAL kReals[] = {
        {PLAYER_RECORD_AT_CASH, &PLAYER::m_Cash},
        {PLAYER_RECORD_AT_DEPOSIT, &PLAYER::m_Deposit},
        {PLAYER_RECORD_AT_INTEREST, &PLAYER::m_Interest},
        {PLAYER_RECORD_AT_BOARD_POSITION, &PLAYER::m_X},
        {PLAYER_RECORD_AT_BOARD_POSITION + 4, &PLAYER::m_Y},
        {PLAYER_RECORD_AT_POINTS, &PLAYER::m_Points},
        {PLAYER_RECORD_AT_SPEED, &PLAYER::m_Speed},
        {PLAYER_RECORD_AT_STRAIGHT_RUN, &PLAYER::m_StraightRun},
    };
};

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
    if (!CheckPlayerRecordWords(record, seat, note)) return 0;
    for (const REALFIELD& f : kRealFields)
        if (!CheckReal(record, seat, f, board, note)) return 0;
    if (!CheckComputerWords(record, seat, note)) return 0;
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
    for (const RECORDFIELDS::WORD& w : RECORDFIELDS::kWords)
        SetLE32(r + w.at, this->*w.field);
    for (const RECORDFIELDS::REAL& f : RECORDFIELDS::kReals)
        SetLEF32(r + f.at, this->*f.field);
    for (uint32_t i = 0; i < CARRIED_TOOL_KINDS; ++i) {
        SetLE32(r + PLAYER_RECORD_AT_TOOL_COUNTS + 4 * i, m_ToolCounts[i]);
        SetLE32(r + PLAYER_RECORD_AT_PREFERENCES + 4 * i, (uint32_t)m_ToolPreferences[i]);
    }
    SetLE32(r + PLAYER_RECORD_AT_TOOLS, tools);
    SetLE32(r + PLAYER_RECORD_AT_EVENTS, events);
    SetLE32(r + PLAYER_RECORD_AT_LOTS, lots);
    memcpy(r + PLAYER_RECORD_AT_PROFILE, m_ProfileBytes, PLAYER_PROFILE_BYTES);
    for (uint32_t i = 0; i < PLAYER_ATTITUDES; ++i)
        SetLE32(r + PLAYER_RECORD_AT_ATTITUDES + 4 * i, (uint32_t)m_Attitudes[i]);
    for (uint32_t i = 0; i < PLAYER_PARAMETERS; ++i)
        SetLE32(r + PLAYER_RECORD_AT_PARAMETERS + 4 * i, (uint32_t)m_Parameters[i]);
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
    for (const RECORDFIELDS::WORD& w : RECORDFIELDS::kWords)
        this->*w.field = GetLE32(r + w.at);
    // A fresh player takes its saved money as its constructor takes the character's: no change
    // of money in the game, so nothing for the audit.
    for (const RECORDFIELDS::REAL& f : RECORDFIELDS::kReals)
        this->*f.field = GetLEF32(r + f.at);
    for (uint32_t i = 0; i < CARRIED_TOOL_KINDS; ++i) {
        m_ToolCounts[i] = GetLE32(r + PLAYER_RECORD_AT_TOOL_COUNTS + 4 * i);
        m_ToolPreferences[i] = (int32_t)GetLE32(r + PLAYER_RECORD_AT_PREFERENCES + 4 * i);
    }
    memcpy(m_ProfileBytes, r + PLAYER_RECORD_AT_PROFILE, PLAYER_PROFILE_BYTES);
    for (uint32_t i = 0; i < PLAYER_ATTITUDES; ++i)
        m_Attitudes[i] = (int32_t)GetLE32(r + PLAYER_RECORD_AT_ATTITUDES + 4 * i);
    for (uint32_t i = 0; i < PLAYER_PARAMETERS; ++i)
        m_Parameters[i] = (int32_t)GetLE32(r + PLAYER_RECORD_AT_PARAMETERS + 4 * i);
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
// follow a holder of tool 14, and a state the game never wrote is left as it is.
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
        m_Action = ACTION_DISABLED;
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
