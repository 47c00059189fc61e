// The characters' tables: the character records, the profiles, the frame ids and their fill,
// the starting-tool kinds and the tool categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "players/character_frames.h"
#include "players/character_profiles.h"
#include "players/character_table.h"
#include "players/tool_tables.h"

namespace {

// The expected record of one character, written out independently of g_Characters so that a
// changed value there fails the test. A row's position in kCharacterRows is the character's id. A
// row missing from that array would be filled with zeros and null strings, and would then fail
// against a record that has a name.
struct CHARACTERROW {
    const char* name;
    const char* className;
    uint32_t portraitBase;
    float money;
    uint32_t marks;
    uint32_t dieFaces;
    uint32_t startingTools;
    uint32_t giftCount;
    // Tool ids, of which only the first giftCount are compared. Kelvar's row uses one (36) and
    // Marvela's both (10 and 19); the zeros that {} leaves in the other rows do not stand for tool
    // 0.
    uint32_t gift[2];
    // Signed because 0 is a real weekday, the one Marvela has here; the rows without such a day
    // hold -1.
    int32_t weekday;
};

// clang-format off
const CHARACTERROW kCharacterRows[CHARACTER_COUNT] = {
    {"Pelmutto",        "PLAYER_PELMUTTO",       23, 1000.0f, 0x0,        6, START_TOOLS_DRAWN, 0, {},       -1},
    {"Kelvar",          "PLAYER_KELVAR",         27, 1000.0f, 0x11000000, 6, START_TOOLS_NONE,  1, {36},     -1},
    {"Pirali",          "PLAYER_PIRALI",         31, 1000.0f, 0x0,        6, START_TOOLS_DRAWN, 0, {},       -1},
    {"Marvela",         "PLAYER_MARVELA",        35, 1000.0f, 0x20000000, 6, START_TOOLS_NONE,  2, {10, 19}, 0},
    {"Tobik",           "PLAYER_TOBIK",          39, 2000.0f, 0x4000000,  6, START_TOOLS_NONE,  0, {},       -1},
    {"Brom",            "PLAYER_BROM",           43, 1000.0f, 0x8000000,  4, START_TOOLS_NONE,  0, {},       -1},
    {"Yellow Pelmutto", "PLAYER_YELLOWPELMUTTO", 47, 1000.0f, 0x0,        6, START_TOOLS_ALL,   0, {},       -1},
};
// clang-format on

TEST(CharacterTable, EveryCharacterAsPrinted) {
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        SCOPED_TRACE(c);
        const CHARACTERINFO& info = g_Characters[c];
        const CHARACTERROW& want = kCharacterRows[c];
        // The stored id must equal the index, so the table can be looked up directly by character
        // id.
        EXPECT_EQ(info.id, c);
        EXPECT_STREQ(info.name, want.name);
        EXPECT_STREQ(info.className, want.className);
        EXPECT_EQ(info.portraitBase, want.portraitBase);
        EXPECT_EQ(info.startingMoney, want.money);
        EXPECT_EQ(info.marks, want.marks);
        EXPECT_EQ(info.dieFaces, want.dieFaces);
        EXPECT_EQ(info.startingTools, want.startingTools);
        // A wrong count stops the test here, before the loop compares gifts that the record may
        // not have.
        ASSERT_EQ(info.giftCount, want.giftCount);
        for (uint32_t g = 0; g < want.giftCount; ++g)
            EXPECT_EQ(info.giftTools[g], want.gift[g]);
        EXPECT_EQ(info.actionWeekday, want.weekday);
    }
}

// Profile bytes: byte 0, the three category weights, byte 4.
TEST(CharacterProfiles, ProfileBytes) {
    // One row per character id and one column per byte: character 4 has 90 in byte 0, the weights
    // 20, 20 and 10, and 0 in byte 4. The dimensions are fixed while the loops run to
    // CHARACTER_COUNT and PROFILE_BYTE_COUNT, so the array has to grow along with either constant.
    const int8_t kBytes[7][5] = {{50, 20, 20, 30, 0}, {70, 20, 20, 20, 0}, {30, 20, 20, 30, 0},
                                 {60, 5, 10, 30, 0},  {90, 20, 20, 10, 0}, {80, 40, 5, 10, 0},
                                 {50, 20, 20, 40, 0}};
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
        for (uint32_t b = 0; b < PROFILE_BYTE_COUNT; ++b)
            EXPECT_EQ(g_CharacterProfiles[c].bytes[b], kBytes[c][b]) << c << " byte " << b;
}

TEST(CharacterProfiles, AttitudesAreNoneTowardItselfAndSampledCellsMatch) {
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
        EXPECT_EQ(g_CharacterProfiles[c].attitudes[c], 0) << c;
    struct CELL {
        uint32_t character, toward;
        int32_t value;
    };
    // Attitudes have a direction, and the samples hold both ways of some pairs: character 0 has
    // 100 toward 5, but 5 has 40 toward 0. Swapped indices would therefore fail. The last cell
    // shows that 0 also occurs between two different characters.
    const CELL kCells[] = {{0, 1, 15},  {0, 5, 100}, {1, 4, 60}, {1, 6, 15}, {2, 3, 5},
                           {3, 6, 30},  {3, 5, 80},  {4, 1, 80}, {4, 2, 40}, {5, 0, 40},
                           {5, 1, 100}, {6, 0, 40},  {6, 4, 80}, {6, 3, 0}};
    for (const CELL& cell : kCells)
        EXPECT_EQ(g_CharacterProfiles[cell.character].attitudes[cell.toward], cell.value)
            << cell.character << " toward " << cell.toward;
}

TEST(CharacterProfiles, SampledParametersMatchAndUnreadOnesAreZero) {
    // One parameter across the characters: values[c] belongs to character c, so the row of index 7
    // expects 40000 for character 4.
    struct ROW {
        uint32_t index;
        int32_t values[7];
    };
    // clang-format off
    const ROW kRows[] = {
        {  0, {   25,    25,    25,    25,    25,    25,    25}},
        {  4, { 2000,  1500,  3000,  1000,  1500,   500,  1000}},
        {  7, {15000, 20000, 20000, 20000, 40000, 16000, 15000}},
        { 19, {   25,    20,    90,    50,    50,    20,    35}},
        { 33, {    0,     1,     1,     0,     0,     0,     2}},
        { 46, {    3,     2,     3,     3,     4,     2,     3}},
        { 57, {  -40,   -40,   -40,   -40,   -40,   -40,   -40}},
        { 61, { 2000,  2000,  5000,  2000,  2000,  2500,  2000}},
        { 75, {    2,     1,     3,     3,     3,     1,     2}},
        { 89, {   20,    25,    20,    20,    20,    25,    20}},
        {101, {    5,     3,     2,     6,     2,     4,     3}},
        {105, {    3,     1,     0,     0,     3,     3,     2}},
        {112, {   10,    10,     5,    10,     5,     5,    15}},
        {118, {    5,     5,     3,     2,     5,     0,     5}},
        {124, {    5,     3,     5,     5,     2,     1,     5}},
    };
    // clang-format on
    const uint32_t kUnread[] = {20, 30, 39, 42, 43, 49, 50, 87, 104, 117, 125, 126, 127};
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        for (const ROW& row : kRows)
            EXPECT_EQ(g_CharacterProfiles[c].params[row.index], row.values[c])
                << c << " #" << row.index;
        // These entries must be 0 for each character, which also exposes a table whose values have
        // slipped by a place. An index in neither list goes unchecked.
        for (uint32_t index : kUnread)
            EXPECT_EQ(g_CharacterProfiles[c].params[index], 0) << c << " #" << index;
    }
}

TEST(CharacterProfiles, ToolPreferences) {
    // Character 4 prefers each tool by its id, character 6 none but tools 24 and 32, and
    // characters 2 and 3 alike but for tool 24; every character gives tool 32 80.
    for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t) {
        SCOPED_TRACE(t);
        // The value characters 4 and 6 share for this tool, or -1 where they follow their own
        // rule. Tool 10 gives -1, so character 4 must have 10 and character 6 must have 0; tool 24
        // gives 99 for both.
        const int32_t special = t == 24 ? 99 : t == 32 ? 80 : -1;
        EXPECT_EQ(g_CharacterProfiles[4].toolPrefs[t], special >= 0 ? special : (int32_t)t);
        EXPECT_EQ(g_CharacterProfiles[6].toolPrefs[t], special >= 0 ? special : 0);
        // Tool 24 is left out because the two differ there: 90 for character 2 and 99 for
        // character 3, as the cells below check.
        if (t != 24) {
            EXPECT_EQ(g_CharacterProfiles[2].toolPrefs[t], g_CharacterProfiles[3].toolPrefs[t]);
        }
    }
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
        EXPECT_EQ(g_CharacterProfiles[c].toolPrefs[32], 80) << c;
    struct CELL {
        uint32_t tool, character;
        int32_t value;
    };
    // The tool comes first here and the character second. Since characters 2 and 3 agree outside
    // tool 24, {12, 2, 36} also fixes character 3's value for tool 12.
    const CELL kCells[] = {{0, 0, 0},   {0, 1, 30},  {0, 5, 41},  {1, 0, 10},  {10, 0, 16},
                           {12, 2, 36}, {16, 1, 39}, {19, 5, 3},  {23, 1, 32}, {24, 0, 99},
                           {24, 2, 90}, {24, 3, 99}, {27, 0, 24}, {33, 3, 39}, {38, 5, 0},
                           {41, 0, 10}, {41, 2, 0},  {41, 5, 35}, {40, 5, 36}, {29, 5, 1}};
    for (const CELL& cell : kCells)
        EXPECT_EQ(g_CharacterProfiles[cell.character].toolPrefs[cell.tool], cell.value)
            << "tool " << cell.tool << " character " << cell.character;
}

TEST(ToolTables, StartToolKindsAreDistinctStockToolsEnoughForTheDraws) {
    const uint32_t kKinds[] = {0,  1,  3,  4,  6,  9,  11, 12, 14, 16, 17, 19, 22,
                               25, 26, 27, 28, 30, 31, 32, 34, 36, 37, 38, 41};
    // The sizes must agree first: std::equal takes its length from kKinds alone and would read
    // past the end of a shorter g_StartToolKinds.
    ASSERT_EQ(std::size(g_StartToolKinds), std::size(kKinds));
    EXPECT_TRUE(std::equal(std::begin(kKinds), std::end(kKinds), std::begin(g_StartToolKinds)));
    // A set drops duplicates, so a repeated kind would make it smaller than START_TOOL_KIND_COUNT.
    // It is also sorted, so its last element is the highest id, 41, and checking that one against
    // CARRIED_TOOL_KINDS covers the rest.
    std::set<uint32_t> distinct(std::begin(g_StartToolKinds), std::end(g_StartToolKinds));
    EXPECT_EQ(distinct.size(), (size_t)START_TOOL_KIND_COUNT);
    EXPECT_LT(*distinct.rbegin(), (uint32_t)CARRIED_TOOL_KINDS);
    EXPECT_EQ(START_TOOL_DRAWS, 22u);
    // With 25 kinds and 22 draws, at least three kinds are left over even if no kind is drawn
    // twice.
    EXPECT_LT(START_TOOL_DRAWS, START_TOOL_KIND_COUNT);
}

TEST(ToolTables, CategoryOfEveryTool) {
    // By tool id 0..43, as the tool kinds' table gives them.
    const std::string kByTool = "12131331"
                                "22223321"
                                "31222332"
                                "32122213"
                                "33321321"
                                "1100";
    // The literals join into one string of 44 digits, eight tools to a line, with the digit's
    // position as the tool id. Equal sizes keep the loop's index inside g_ToolCategory.
    ASSERT_EQ(kByTool.size(), g_ToolCategory.size());
    for (size_t t = 0; t < kByTool.size(); ++t)
        EXPECT_EQ(g_ToolCategory[t], kByTool[t] - '0') << "tool " << t;
    // The three counts add up to 42; the two tools left, 42 and 43, have category 0.
    EXPECT_EQ(std::count(g_ToolCategory.begin(), g_ToolCategory.end(), 1), 12);
    EXPECT_EQ(std::count(g_ToolCategory.begin(), g_ToolCategory.end(), 2), 16);
    EXPECT_EQ(std::count(g_ToolCategory.begin(), g_ToolCategory.end(), 3), 14);
}

TEST(CharacterFrames, SampledFirstIds) {
    struct CELL {
        uint32_t set, row, character, id;
    };
    // Each cell gives set, row, character and the id of the row's first facing; the other facings
    // count up from it, as the next test checks. Characters 0 and 6 appear in both sets, so a
    // table with its sets or its character columns exchanged fails.
    const CELL kCells[] = {
        {FRAME_SET_NORMAL, 0, 0, 0},    {FRAME_SET_NORMAL, 0, 6, 328},
        {FRAME_SET_NORMAL, 1, 1, 79},   {FRAME_SET_NORMAL, 3, 0, 51},
        {FRAME_SET_NORMAL, 3, 3, 24},   {FRAME_SET_NORMAL, 4, 0, 236},
        {FRAME_SET_NORMAL, 8, 0, 4},    {FRAME_SET_NORMAL, 6, 4, 208},
        {FRAME_SET_NORMAL, 10, 0, 252}, {FRAME_SET_NORMAL, 10, 6, 344},
        {FRAME_SET_SMALL, 0, 0, 32},    {FRAME_SET_SMALL, 0, 6, 604},
        {FRAME_SET_SMALL, 3, 2, 452},   {FRAME_SET_SMALL, 5, 3, 468},
        {FRAME_SET_SMALL, 7, 5, 556},   {FRAME_SET_SMALL, 10, 0, 380},
        {FRAME_SET_SMALL, 10, 6, 620},
    };
    for (const CELL& cell : kCells)
        EXPECT_EQ(g_CharacterFrames[cell.set][cell.row][cell.character], cell.id)
            << cell.set << " row " << cell.row << " character " << cell.character;
}

TEST(CharacterFrames, FillGivesRisingRowsAndLeavesRows11And12Zero) {
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        SCOPED_TRACE(c);
        uint32_t frames[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT];
        // The array starts out as non-zero garbage, so a zero found later was written by the fill,
        // and a cell it skipped cannot pass for a valid id.
        std::memset(frames, 0xAB, sizeof frames);
        FillCharacterFrames(c, frames);
        for (uint32_t set = 0; set < FRAME_SET_COUNT; ++set) {
            // A row holds consecutive ids: for character 0, row 3 of the normal set starts at 51,
            // so its facings are 51, 52 and so on.
            for (uint32_t row = 0; row < CHARACTER_FRAME_ROWS; ++row)
                for (uint32_t facing = 0; facing < FRAME_FACING_COUNT; ++facing)
                    EXPECT_EQ(frames[set][row][facing], g_CharacterFrames[set][row][c] + facing)
                        << set << " row " << row;
            // The array has more rows than the character table supplies, and the fill must clear
            // these itself.
            for (uint32_t row = CHARACTER_FRAME_ROWS; row < FRAME_ROW_COUNT; ++row)
                for (uint32_t facing = 0; facing < FRAME_FACING_COUNT; ++facing)
                    EXPECT_EQ(frames[set][row][facing], 0u) << set << " row " << row;
        }
        // In the small set, row 8 repeats row 3 in all facings; for character 2 both start at 452.
        EXPECT_EQ(0, std::memcmp(frames[FRAME_SET_SMALL][8], frames[FRAME_SET_SMALL][3],
                                 sizeof frames[FRAME_SET_SMALL][8]));
    }
    // CHARACTER_COUNT is the first id past the table. The fill must write nothing for it, and the
    // 77 in the first cell would be lost to either an id or a clearing zero.
    uint32_t untouched[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT] = {};
    untouched[0][0][0] = 77;
    FillCharacterFrames(CHARACTER_COUNT, untouched);
    EXPECT_EQ(untouched[0][0][0], 77u);
}

} // namespace
