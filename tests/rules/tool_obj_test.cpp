// The tool kinds against the tool table, uses and their badge, masks, names and the saved
// record (written, read, written again), with the reader's refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/bank_text.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "players/player_bits.h"
#include "players/tool_tables.h"
#include "rules/placed_tool.h"
#include "rules/status_tool.h"
#include "rules/tool_kinds.h"
#include "rules/tool_record.h"
#include "tests/rules/tool_fixture.h"

namespace {
// Builds tools through CreateTool, compares them with a table of literals indexed by tool id, then
// drives their uses, masks, names and saved bytes. A record travels from Save to ReadToolRecord or
// CheckToolRecordOn, which fills a TOOLRECORD, and from there through Load into a fresh tool of
// the recorded id. The refusal tests start from a record that a tool wrote and change single
// fields, so a refusal can be traced to that field. The tests hand tools back with DeletingDtor
// and free the buffers from Save, GetText and GetName with MemFree.
enum BASEKIND { PLAIN, STATUS, PLACED };
// One expected row per tool id. The position in kTable is the id, so a row put in the middle
// shifts the expectations of the kinds after it.
struct ROW {
    BASEKIND base;
    int category, uses, fan, use;
    // Denied action bits are written as set bits although the tool's action mask has them clear,
    // and flags leaves out the 0x80000000 that the flag word carries as well.
    uint32_t denies, adds, flags;
};
// The tool table: base, category, uses, fan icon, use animation, denies, adds, flag bits.
const ROW kTable[TOOL_KIND_COUNT] = {
    {PLAIN, 1, 0, 0, 55, 0, 0, 0},
    {PLACED, 2, 5, 36, 0, 0x20, 0, 1},
    {PLAIN, 1, 0, 37, 56, 0, 0, 0},
    {STATUS, 3, 5, 37, 25, 0, 0x400000, 0},
    {PLAIN, 1, 3, 273, 34, 0, 0, 2},
    {STATUS, 3, 5, 273, 57, 0, 0, 0},
    {PLAIN, 3, 5, 269, 21, 0, 0, 0},
    {STATUS, 1, 10, 206, 33, 0, 0x2000, 0},
    {PLACED, 2, 5, 207, 90, 0, 0x1000, 1},
    {STATUS, 2, 5, 38, 26, 0, 0x40000, 0},
    {STATUS, 2, 5, 208, 59, 0x420, 0, 0},
    {STATUS, 2, 8, 209, 60, 0x24, 0, 0},
    {PLAIN, 3, 8, 210, 25, 0, 0, 0},
    {PLAIN, 3, 0, 37, 25, 0, 0, 0},
    {PLACED, 2, 99, 211, 108, 0, 0, 1},
    {STATUS, 1, 5, 212, 70, 0, 0, 0},
    {STATUS, 3, 5, 213, 71, 0, 0, 0},
    {STATUS, 1, 8, 214, 72, 0, 0x2000, 0},
    {STATUS, 2, 5, 215, 73, 0x20, 0, 0},
    {STATUS, 2, 5, 216, 74, 0x400, 0, 0},
    {PLAIN, 2, 5, 217, 25, 0, 0x80000, 0},
    {PLAIN, 3, 0, 37, 76, 0, 0, 0},
    {STATUS, 3, 5, 218, 77, 0x800, 0, 0},
    {PLACED, 2, 5, 219, 125, 0xC60, 0x80000, 1},
    {STATUS, 3, 5, 220, 78, 0, 0, 1},
    {STATUS, 2, 5, 221, 79, 0x4, 0, 0},
    {PLAIN, 1, 5, 273, 25, 0, 0, 2},
    {STATUS, 2, 5, 222, 82, 0, 0, 0},
    {STATUS, 2, 5, 223, 83, 0, 0x20000, 0},
    {STATUS, 2, 8, 224, 84, 0x24, 0, 0},
    {PLAIN, 1, 0, 37, 85, 0, 0, 0},
    {STATUS, 3, 5, 225, 86, 0, 0x80000, 0},
    {STATUS, 3, 5, 39, 28, 0, 0, 1},
    {PLAIN, 3, 0, 37, 267, 0, 0, 0},
    {STATUS, 3, 8, 226, 87, 0, 0x100000, 0},
    {PLACED, 2, 8, 227, 148, 0, 0x18000, 1},
    {PLAIN, 1, 3, 273, 25, 0, 0, 2},
    {PLAIN, 3, 5, 37, 47, 0, 0, 0},
    {PLAIN, 2, 5, 40, 41, 0xF8, 0x200000, 0},
    {PLAIN, 1, 5, 272, 264, 0x141, 0, 0},
    {PLAIN, 1, 10, 37, 33, 0, 0, 0},
    {PLAIN, 1, 10, 37, 33, 0, 0, 0},
    {PLAIN, 0, 5, 273, 25, 0, 0, 2},
    {PLAIN, 0, 5, 269, 25, 0x141, 0, 0},
};

// PLACEDTOOL is asked first, so an object that answers to both casts counts as PLACED; PLAIN means
// that neither cast succeeds.
BASEKIND BaseOf(TOOLOBJ* tool) {
    if (dynamic_cast<PLACEDTOOL*>(tool)) return PLACED;
    return dynamic_cast<STATUSTOOL*>(tool) ? STATUS : PLAIN;
}

using ToolObjTest = ToolTest;

TEST_F(ToolObjTest, EveryKindIsBuiltFromItsRowOfTheTable) {
    for (int32_t id = 0; id < TOOL_KIND_COUNT; ++id) {
        SCOPED_TRACE(id);
        const ROW& row = kTable[id];
        TOOLOBJ* tool = CreateTool(id);
        // An assertion rather than an expectation, because the lines below call through the
        // pointer.
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetId(), id);
        EXPECT_EQ(BaseOf(tool), row.base);
        EXPECT_EQ(g_ToolCategory[id], row.category);
        EXPECT_EQ(tool->GetMaxUses(), (uint32_t)row.uses);
        EXPECT_EQ(tool->GetUses(), (uint32_t)row.uses);
        EXPECT_EQ(tool->GetFanAnimation(), row.fan);
        EXPECT_EQ(tool->GetUseAnimation(), row.use);
        // Both sides are cut to ACTION_MASK, so bits of the action mask outside it are not judged
        // here.
        EXPECT_EQ(tool->GetActionMask() & ACTION_MASK, ~row.denies & ACTION_MASK);
        EXPECT_EQ(tool->GetStatusFlags(), row.adds);
        // Row 1 expects 0x80000001 and row 4 expects 0x80000002.
        EXPECT_EQ(tool->GetFlagWord(), 0x80000000u | row.flags);
        // Ids 0 to 40 have pictures 30 to 70 of their own; 41, 42 and 43 share picture 71.
        EXPECT_EQ(tool->GetCardPictureId(), id >= 41 ? 71 : 30 + id);
        // The record reader judges a saved flag word by ToolKindFlagWord, so a kind whose
        // constructor and reader entry disagree would write records that are refused.
        EXPECT_EQ(tool->GetFlagWord(), ToolKindFlagWord(id)) << "the reader's flag word";
        EXPECT_EQ(tool->GetValue(), 0);
        tool->DeletingDtor(1);
    }
    // 44 is the first id past the table and -1 lies before it; both must give null rather than a
    // tool built from a row outside it.
    EXPECT_EQ(CreateTool(44), nullptr);
    EXPECT_EQ(CreateTool(-1), nullptr);
}

// Each case wears a fresh tool down to its starting count, takes one more use, then checks the
// answer, what is left and the badge.
TEST_F(ToolObjTest, UsesRunOutBelowTenAndTheBadgeShowsTheDigit) {
    struct CASE {
        int32_t id;
        // result is what ConsumeUse answers, nonzero while the tool goes on; left is the count
        // after that call.
        uint32_t uses, result, left;
        bool digit;
    } cases[] = {
        {7, 10, 1, 10, false},  // ten or more never run out
        {14, 99, 1, 99, false}, // the stand-in
        {4, 1, 0, 0, true},     // the last use: the badge shows 0 until the tool ends
        {4, 3, 1, 2, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.id);
        TOOLOBJ* tool = CreateTool(c.id);
        // Tool 4 starts with 3 uses, so the first of its cases takes two here. A case that wanted
        // fewer than ten uses of tool 7 or 14 would never leave this loop, since their count does
        // not fall.
        while (tool->GetUses() > c.uses)
            tool->ConsumeUse();
        EXPECT_EQ((uint32_t)tool->ConsumeUse(), c.result);
        EXPECT_EQ(tool->GetUses(), c.left);
        BYTES badge = Pixels(tool->GetBadge());
        bool drawn = false;
        // Pixel value 255 counts as empty, so one other value anywhere in the badge means that a
        // digit was drawn.
        for (uint8_t p : badge)
            drawn |= p != 255;
        EXPECT_EQ(drawn, c.digit);
        tool->DeletingDtor(1);
    }
}

// Tool 38 both denies and adds, tool 7 only adds and tool 19 only denies, which shows the two
// halves of a mask together and apart.
TEST_F(ToolObjTest, MasksFoldOnlyTheActionBitsAndAnswerForTheirOwnBits) {
    TOOLOBJ* t38 = CreateTool(38);
    uint32_t word = 0xFFF;
    t38->ApplyMasks(&word);
    // Tool 38 denies 0xF8, so 0xFFF becomes 0xF07, and then its status bit 0x200000 is added.
    EXPECT_EQ(word, 0xF07u | 0x200000u);
    TOOLOBJ* t7 = CreateTool(7);
    TOOLOBJ* t19 = CreateTool(19);
    // Bit 0x1000 lies above the bits used in the first word and has to come through the folding
    // unchanged.
    word = 0x1FFF;
    t7->ApplyMasks(&word);
    EXPECT_EQ(word, 0x1FFFu | 0x2000u) << "a mask with nothing denied leaves the actions";
    EXPECT_TRUE(t7->TestMask(0x2000));
    EXPECT_FALSE(t7->TestMask(0x20));
    // TestMask answers for a denied bit as well as for an added one: 0x400 is denied by tool 19,
    // 0x2000 is added by tool 7.
    EXPECT_TRUE(t19->TestMask(0x400));
    EXPECT_FALSE(t19->TestMask(0x2000));
    for (TOOLOBJ* t : {t38, t7, t19})
        t->DeletingDtor(1);
}

TEST_F(ToolObjTest, NamesEndAtTheFirstMarkupAndNeverCutADoubleByteCharacter) {
    TOOLOBJ* tool = CreateTool(3);
    char* text = tool->GetText();
    char* name = tool->GetName();
    // Without mark-up in the sample the name would be the whole text, and the check for a
    // backslash behind it would meet the terminator.
    ASSERT_NE(strchr(text, '\\'), nullptr) << "the sample text has mark-up";
    EXPECT_EQ(std::string(text).substr(0, strlen(name)), name);
    EXPECT_EQ(text[strlen(name)], '\\');
    MemFree(text);
    MemFree(name);
    tool->DeletingDtor(1);
    // CutAtMarkup shortens the string in place, so it is given a writable array and not a literal.
    char plain[] = "Plain name";
    CutAtMarkup(plain);
    EXPECT_STREQ(plain, "Plain name");
    // The bytes are A, 0x82, backslash, B, backslash, C. 0x82 takes the next byte with it, so the
    // scan passes the backslash at index 2 and cuts at the one at index 4.
    char wide[] = "A\x82\\B\\C";
    CutAtMarkup(wide);
    EXPECT_STREQ(wide, "A\x82\\B") << "the backslash after a lead byte is that character's";
}

TEST_F(ToolObjTest, ARecordWrittenAndReadBackIsTheSameBytes) {
    PLAYER* user = Seat(0, 0, CONTROL_HUMAN);
    PLAYER* target = Seat(2, 1, CONTROL_COMPUTER, 6);
    // A structure's record must stand on its user's lot (the trap tests read those), and tool
    // 14's keeps a checked square; tools 18 and 7 are others that are never used up.
    for (int32_t id : {3, 18, 7}) {
        SCOPED_TRACE(id);
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        tool->SetTarget(target);
        // Tools 3 and 18 go from 5 uses to 4, so their record differs from a new tool's and a Load
        // that ignored the count would show. Tool 7 stays at 10.
        tool->ConsumeUse();
        uint8_t* bytes = tool->Save(); // these kinds keep no data words
        TOOLRECORD record;
        ASSERT_EQ(ReadToolRecord(bytes, TOOL_RECORD_SIZE, &record), 1);
        TOOLOBJ* loaded = CreateTool(record.id);
        loaded->Load(&record);
        EXPECT_EQ(loaded->GetUser(), user);
        EXPECT_EQ(loaded->GetTarget(), target);
        EXPECT_EQ(loaded->GetUses(), tool->GetUses());
        EXPECT_EQ(loaded->GetMaxUses(), tool->GetMaxUses()) << "from the kind, not the record";
        // Saving the loaded tool again also compares the fields that have no check of their own
        // above.
        uint8_t* again = loaded->Save();
        EXPECT_EQ(memcmp(bytes, again, TOOL_RECORD_SIZE), 0);
        // From byte 84 on, the records of these kinds are zero up to the full size.
        for (uint32_t i = 84; i < TOOL_RECORD_SIZE; ++i)
            ASSERT_EQ(bytes[i], 0) << i;
        MemFree(bytes);
        MemFree(again);
        tool->DeletingDtor(1);
        loaded->DeletingDtor(1);
    }
    // No user and no target: seats -1 both ways.
    TOOLOBJ* alone = CreateTool(9);
    uint8_t* bytes = alone->Save();
    TOOLRECORD record;
    ASSERT_EQ(ReadToolRecord(bytes, TOOL_RECORD_SIZE, &record), 1);
    // A user seat of -1 is accepted as nobody, while the number of a seat without a player is
    // refused in a later test.
    EXPECT_EQ(record.userSeat, -1);
    EXPECT_EQ(record.targetSeat, -1);
    MemFree(bytes);
    alone->DeletingDtor(1);
}

// Every kind's record as the kind writes it passes the reader: new, with the use more of a late
// arrival, and with the flag bits its use switches; one use more, a value or a foreign flag bit
// does not.
TEST_F(ToolObjTest, TheReaderTakesWhatEachKindWritesAndNoMore) {
    for (int32_t id = 0; id < TOOL_KIND_COUNT; ++id) {
        SCOPED_TRACE(id);
        TOOLOBJ* tool = CreateTool(id);
        ASSERT_NE(tool, nullptr);
        uint8_t* bytes = tool->Save();
        tool->DeletingDtor(1);
        TOOLRECORD r;
        // The record must pass unchanged first; r then serves as the base for the altered records
        // below.
        ASSERT_EQ(CheckToolRecordOn(bytes, TOOL_RECORD_SIZE, 0xF, kLargestBoard, &r, nullptr), 1);
        MemFree(bytes);
        // The highest count the reader may accept for the kind: its table uses plus those of a
        // late arrival. The cases try this number and the one above it.
        const uint32_t most = GetToolRow(id).uses + (uint32_t)TOOL_LATE_ARRIVAL_USES;
        // These five kinds may keep a value, with 3 accepted and 4 refused; for the others 0 is
        // accepted and 1 refused.
        const bool faces = id == 6 || id == 14 || id == 37 || id == 40 || id == 41;
        const struct {
            const char* what;
            uint32_t uses, flagWord;
            int32_t value;
            int accepted;
        } cases[] = {
            {"late arrival", most, r.flagWord, 0, 1},
            {"switched bits", most, r.flagWord | ToolKindSwitchedFlags(id), faces ? 3 : 0, 1},
            {"a use past the kind's", most + 1, r.flagWord, 0, 0},
            {"uses 0xFFFFFFFF", 0xFFFFFFFFu, r.flagWord, 0, 0},
            {"a value past what the kind keeps", 0, r.flagWord, faces ? 4 : 1, 0},
            {"value 0x7FFFFFFF", 0, r.flagWord, 0x7FFFFFFF, 0},
            {"flag word 0xFFFFFFFF", 0, 0xFFFFFFFFu, 0, 0},
            {"flag word without its base", 0, r.flagWord & ~(uint32_t)TOOLFLAG_BASE, 0, 0},
        };
        for (const auto& c : cases) {
            // Starts again from the untouched record, so no change carries over from the case
            // before.
            TOOLRECORD changed = r;
            changed.uses = c.uses;
            changed.flagWord = c.flagWord;
            changed.value = c.value;
            uint8_t record[TOOL_RECORD_SIZE];
            WriteToolRecord(&changed, record);
            LOADNOTE why = {};
            EXPECT_EQ(
                CheckToolRecordOn(record, TOOL_RECORD_SIZE, 0xF, kLargestBoard, nullptr, &why),
                c.accepted)
                << c.what << ": " << why.text;
        }
    }
}

TEST_F(ToolObjTest, TheReaderRefusesRecordsNoToolCanTakeOver) {
    // Only seat 0 is filled, which makes user seat 1 in the cases an empty one.
    Seat(0, 0, CONTROL_HUMAN);
    TOOLOBJ* tool = CreateTool(5);
    uint8_t* good = tool->Save();
    tool->DeletingDtor(1);
    struct CASE {
        const char* what;
        // at is the byte offset of a 32-bit field: 0 the id, 4 the user's seat, 8 the target's.
        // The short case writes id 5 over the same id, so only its length is wrong.
        uint32_t at, value, size;
    } cases[] = {
        {"short", 0, 5, TOOL_RECORD_SIZE - 1},      {"id 44", 0, 44, TOOL_RECORD_SIZE},
        {"id -1", 0, 0xFFFFFFFF, TOOL_RECORD_SIZE}, {"empty user seat", 4, 1, TOOL_RECORD_SIZE},
        {"seat 4", 8, 4, TOOL_RECORD_SIZE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(good, good + TOOL_RECORD_SIZE);
        // Writes the value with its lowest byte first: 44 becomes 2C 00 00 00, and 0xFFFFFFFF
        // reads back as -1.
        for (int i = 0; i < 4; ++i)
            bytes[c.at + i] = (uint8_t)(c.value >> (8 * i));
        TOOLRECORD record = {};
        EXPECT_EQ(ReadToolRecord(bytes.data(), c.size, &record), 0);
    }
    MemFree(good);
}
} // namespace

namespace {
TEST_F(ToolObjTest, AUsedToolBelongsToAHolderOrToTheBoardOrToNobody) {
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    TOOLOBJ* tool = CreateTool(18);
    tool->SetUser(p);
    EXPECT_FALSE(tool->IsHeldOrPlaced());
    p->AddToolEffect(tool, 0);
    EXPECT_TRUE(tool->IsHeldOrPlaced());
    // This takes the tool off the player's list but leaves the object alive, since it goes onto
    // the board next.
    p->GetToolEffects().Remove(tool);
    g_Map->AddPlacedTool(tool);
    EXPECT_TRUE(tool->IsHeldOrPlaced());
    g_Map->RemovePlacedTool(tool);
    EXPECT_FALSE(tool->IsHeldOrPlaced());
    // Neither the player nor the board has the tool any more, so the test has to end it itself.
    tool->DeletingDtor(1);
}
} // namespace
