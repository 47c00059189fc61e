// The 35 event kinds as the factory makes them: every kind's group, days, masks, icon, walk-on
// word, price, effect class, descriptions and lines, the all-players draw on both sides of its
// threshold, the amounts and draws of the kinds that work something out, the responsibility
// test, and a description too long for its buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "players/player_bits.h"
#include "rules/bad_events.h"
#include "rules/event_indicator.h"
#include "rules/good_events.h"
#include "tests/rules/event_fixture.h"

namespace {
// Builds events through CreateEvent and compares them with a hand-written table of what each kind
// must be. The random source is seeded just before an event is made, so the draw taken while
// making it is known and both outcomes of a threshold can be forced. The fixture's texts name
// their own entry, so a description such as "[12]1000 [13]" shows which entries were joined and
// which amount went between them. Later tests change the inflation, the interest or the text bank
// before making an event, to follow those values into its amounts and text.
enum : uint16_t { NEVER = 0, ALWAYS = 1 };
// Expected in every row; kind 21 alone has a further bit, 2, beside it.
constexpr uint32_t CLASS = 0x80000000u;
// Sample 0 is a real line, the one kind 0 says, so the absence of a line has to be -1.
constexpr EVENTLINE NONE = {-1, 0};

// The values are written out here and not taken from the game's own rows, so a change to those
// rows has to be repeated here on purpose.
struct EXPECTED {
    uint32_t kind, group, days;
    // Markers and thresholds share this field, so a real threshold can't be 0 or 1. The comparison
    // is strict: with 500, a draw of 500 hits one player and 501 hits all.
    uint16_t rule; // NEVER, ALWAYS, or the draw above which every player is hit
    // Denied bits are cleared from the action word and added bits are set in it. Kind 22 denies
    // 0x141, which is the 0x1, 0x40 and 0x100 of kinds 14, 19 and 20 together.
    uint32_t denies, adds, icon, walkOn;
    float price;
    uint32_t effectClass;
    // Null skips the comparison, as for kind 0, whose text depends on the tool drawn. An empty
    // string is still compared, so kinds 3 and 12 must have no text yet when just made.
    const char* one; // the description for one player ("" for a text the reach test builds)
    const char* all; // and for all players
    EVENTLINE said, onTrigger;
};

// clang-format off
const EXPECTED kKinds[] = {
    {0,  1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     nullptr,        nullptr,        {0, 89},   NONE},
    {1,  1, 5, NEVER,  0,     0x800000, 328, 1, 0,    CLASS,     "[2]",          "[2]",          {1, 90},   NONE},
    {2,  1, 5, NEVER,  0,     0x4000,   329, 1, 0,    CLASS,     "[3]",          "[3]",          {3, 92},   {4, 93}},
    {3,  1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "",             "",             {5, 94},   NONE},
    {4,  1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "[5]",          "[5]",          {6, 95},   NONE},
    {5,  1, 5, 500,    0,     0x24000,  330, 1, 0,    CLASS,     "[7]",          "[6]",          {7, 96},   NONE},
    {6,  1, 5, NEVER,  0x20,  0,        331, 1, 0,    CLASS,     "[8]",          "[8]",          {8, 97},   {9, 98}},
    {7,  1, 5, NEVER,  0x400, 0,        332, 1, 0,    CLASS,     "[9]",          "[9]",          {10, 99},  NONE},
    {8,  1, 0, 500,    0,     0,        0,   1, 0,    CLASS,     "[12]1000 [13]", "[10]1000 [11]", {11, 100}, NONE},
    {9,  1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "[14]",         "[14]",         NONE,      NONE},
    {10, 1, 0, ALWAYS, 0,     0,        0,   1, 0,    CLASS,     "[15]",         "[15]",         {12, 102}, NONE},
    {11, 1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "[16]",         "[16]",         NONE,      NONE},
    {12, 1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "",             "",             {13, 104}, NONE},
    {13, 1, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "[19]",         "[19]",         {14, 105}, NONE},
    {14, 0, 5, 500,    0x1,   0,        333, 1, 500,  CLASS,     "[21]",         "[20]",         {15, 106}, NONE},
    {15, 0, 5, NEVER,  0x2,   0,        334, 0, 700,  CLASS,     "[22]",         "[22]",         {16, 107}, NONE},
    {16, 0, 5, NEVER,  0x4,   0,        335, 1, 1000, CLASS,     "[23]",         "[23]",         {17, 108}, {18, 109}},
    {17, 0, 5, NEVER,  0x8,   0,        336, 1, 800,  CLASS,     "[24]",         "[24]",         {19, 110}, {20, 111}},
    {18, 0, 5, NEVER,  0x10,  0,        337, 1, 800,  CLASS,     "[25]",         "[25]",         {21, 112}, {22, 113}},
    {19, 0, 5, NEVER,  0x40,  0,        338, 1, 500,  CLASS,     "[26]",         "[26]",         {23, 114}, {24, 115}},
    {20, 0, 5, NEVER,  0x100, 0,        339, 1, 500,  CLASS,     "[27]",         "[27]",         {25, 116}, {26, 117}},
    {21, 0, 4, NEVER,  0,     0,        340, 0, 2000, CLASS | 2, "[28]",         "[28]",         {27, 118}, NONE},
    {22, 0, 5, 500,    0x141, 0,        341, 1, 800,  CLASS,     "[30]",         "[29]",         {28, 119}, NONE},
    {23, 0, 5, 500,    0,     0x18000,  342, 1, 1000, CLASS,     "[32]",         "[31]",         {29, 120}, {30, 121}},
    {24, 0, 5, 500,    0,     0x8000,   343, 1, 1000, CLASS,     "[34]",         "[33]",         {31, 122}, NONE},
    {25, 0, 0, 500,    0,     0,        0,   1, 800,  CLASS,     "[37]500 [38]", "[35]500 [36]", {32, 123}, NONE},
    {26, 0, 0, 700,    0,     0,        0,   1, 500,  CLASS,     "[40]",         "[39]",         {33, 124}, NONE},
    {27, 0, 0, NEVER,  0,     0,        0,   1, 2000, CLASS,     "[41]",         "[41]",         NONE,      NONE},
    {28, 0, 0, NEVER,  0,     0,        0,   1, 200,  CLASS,     "[42]",         "[42]",         NONE,      NONE},
    {29, 0, 0, NEVER,  0,     0,        0,   1, 1000, CLASS,     "[43]100[44]",  "[43]100[44]",  {34, 127}, NONE},
    {30, 0, 0, 500,    0,     0,        0,   0, 500,  CLASS,     "[46]",         "[45]",         {35, 128}, NONE},
    {31, 0, 0, NEVER,  0,     0,        0,   1, 100,  CLASS,     "[47]",         "[47]",         NONE,      NONE},
    {32, 0, 0, NEVER,  0,     0,        0,   1, 1000, CLASS,     "[48]",         "[48]",         {36, 130}, NONE},
    {33, 0, 0, NEVER,  0,     0,        0,   1, 0,    CLASS,     "[49]",         "[49]",         NONE,      NONE},
    {34, 0, 0, NEVER,  0,     0,        0,   1, 1000, CLASS,     "[50]",         "[50]",         NONE,      NONE},
};
// clang-format on

using EVENTPTR = std::unique_ptr<EVENTOBJ>;

class EventKindsTest : public EventTest {
protected:
    // Takes whatever state the random source is in, so it suits checks that don't depend on a
    // draw. The result is null for a kind the factory doesn't make.
    EVENTPTR Make(uint32_t kind) { return EVENTPTR(CreateEvent(kind)); }
    // Made with a first draw of `draw`.
    EVENTPTR MakeDrawing(uint32_t kind, int n, int draw) {
        // SeedFor leaves the source just before the wanted draw. Any other draw between this call
        // and CreateEvent would use it up, and n must be the range the kind itself draws from, or
        // the value comes out different.
        SeedFor(n, draw);
        return Make(kind);
    }
};

void ExpectRow(const EXPECTED& x, const EVENTOBJ& e, bool allPlayers) {
    SCOPED_TRACE("kind " + std::to_string(x.kind) + (allPlayers ? " for all" : " for one"));
    EXPECT_EQ(x.kind, e.GetKind());
    EXPECT_EQ(x.group, e.GetGroup());
    EXPECT_EQ(x.days, e.GetDuration());
    EXPECT_EQ(x.days, e.GetDaysLeft());
    // Starts from the full action mask, because a denied bit can only be seen to go if it was set
    // before.
    uint32_t word = ACTION_MASK;
    e.ApplyMask(&word);
    EXPECT_EQ((ACTION_MASK & ~x.denies) | x.adds, word);
    EXPECT_EQ(x.icon, e.GetIcon());
    EXPECT_EQ(x.walkOn, e.GetWalkOn());
    // Exact comparison works because the fixture sets inflation to 1.
    EXPECT_EQ(x.price, e.GetPrice());
    EXPECT_EQ(x.effectClass, e.GetEffectClass());
    // Only a kind that lasts has a badge, so zero days must go with a null indicator.
    EXPECT_EQ(x.days != 0, e.GetIndicator() != nullptr);
    EXPECT_EQ(allPlayers ? 1u : 0u, e.GetAllPlayers());
    // A failed ASSERT leaves this helper but not the test that called it; here it keeps strlen
    // from reading a null pointer.
    ASSERT_NE(nullptr, e.GetText());
    EXPECT_LT(strlen(e.GetText()), (size_t)EVENT_TEXT_SIZE);
    if (x.one) {
        EXPECT_STREQ(allPlayers ? x.all : x.one, e.GetText());
    }
    // The cast is unchecked and relies on the factory returning objects derived from EVENTKIND.
    const EVENTKINDROW& row = static_cast<const EVENTKIND&>(e).Row();
    EXPECT_EQ(x.said.sample, row.said.sample);
    EXPECT_EQ(x.said.entry, row.said.entry);
    EXPECT_EQ(x.onTrigger.sample, row.onTrigger.sample);
    EXPECT_EQ(x.onTrigger.entry, row.onTrigger.entry);
}

TEST_F(EventKindsTest, EveryKindMatchesItsRowOnBothSidesOfItsAllPlayersDraw) {
    // A kind added to the game without a row in kKinds stops the test here.
    ASSERT_EQ(EVENT_KIND_COUNT, sizeof kKinds / sizeof kKinds[0]);
    for (const EXPECTED& x : kKinds) {
        if (x.rule == NEVER || x.rule == ALWAYS) {
            // 999 is the highest draw of 1000, so a NEVER kind that wrongly had a threshold below
            // it would turn up as hitting all players.
            ExpectRow(x, *MakeDrawing(x.kind, 1000, 999), x.rule == ALWAYS);
            continue;
        }
        // The draw equal to the threshold and the next one pin the exact edge: for kind 26, 700 is
        // for one player and 701 for all.
        ExpectRow(x, *MakeDrawing(x.kind, 1000, x.rule), false);
        ExpectRow(x, *MakeDrawing(x.kind, 1000, x.rule + 1), true);
    }
}

TEST_F(EventKindsTest, TheFactoryMakesKinds0To34Only) {
    EXPECT_EQ(nullptr, CreateEvent(35));
    // The largest word is also -1 when read as signed, so a bounds check made on a signed value
    // would let it through.
    EXPECT_EQ(nullptr, CreateEvent(0xFFFFFFFFu));
    for (uint32_t kind = 0; kind < EVENT_KIND_COUNT; ++kind) {
        EVENTPTR e = Make(kind);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(kind, e->GetKind());
        EXPECT_EQ(kind <= 13 ? EVENT_GROUP_GOOD : EVENT_GROUP_BAD, e->GetGroup()) << kind;
    }
}

TEST_F(EventKindsTest, AmountsFollowInflationAndTheDraws) {
    // The tool's text in the bank is "T7\n how it works" with a literal backslash and n, and just
    // the part before the backslash may appear between entries 0 and 1.
    EXPECT_STREQ("[0]T7[1]", MakeDrawing(0, 42, 7)->GetText());
    EXPECT_EQ(7, static_cast<EVENT0*>(MakeDrawing(0, 42, 7).get())->GetToolId());
    g_Inflation = 1.25f;
    // The base amount is multiplied by inflation: 1000 * 1.25 = 1250 here, and 500 * 1.25 = 625
    // for the price below.
    EXPECT_STREQ("[12]1250 [13]", MakeDrawing(8, 1000, 0)->GetText());
    EXPECT_EQ(625.0f, Make(14)->GetPrice());
    g_Inflation = 1.333f;
    // 500 * 1.333 is about 666.5 and must be shown as 666, not 667.
    EXPECT_STREQ("[37]666 [38]", MakeDrawing(25, 1000, 0)->GetText());
    g_Inflation = 1.5f;
    EXPECT_STREQ("[43]150[44]", Make(29)->GetText());
    // The step is one hundredth more than the draw gives: draw 0 is 0.01 and draw 9, the highest
    // of 10, is 0.10.
    EXPECT_FLOAT_EQ(0.01f, static_cast<EVENT9*>(MakeDrawing(9, 10, 0).get())->GetStep());
    EXPECT_FLOAT_EQ(0.10f, static_cast<EVENT9*>(MakeDrawing(9, 10, 9).get())->GetStep());
    // Saved by hand because the fixture resets g_Inflation but not g_BankInterest, and a changed
    // value would carry over into later tests.
    const float interest = g_BankInterest;
    g_BankInterest = 1.2f;
    // The cut is a share of the interest, 20 percent plus the draw: 1.2 * 0.20 = 0.24 for draw 0
    // and 1.2 * 0.39 = 0.468 for draw 19.
    EXPECT_FLOAT_EQ(0.24f, static_cast<EVENT28*>(MakeDrawing(28, 20, 0).get())->GetCut());
    EXPECT_FLOAT_EQ(0.468f, static_cast<EVENT28*>(MakeDrawing(28, 20, 19).get())->GetCut());
    g_BankInterest = interest;
}

TEST_F(EventKindsTest, AnEventAnswersForTheBitsItDeniesOrAdds) {
    const struct {
        uint32_t kind, bit;
        int answers;
    } cases[] = {
        {6, PERM_PAY_RENT, 1},           {6, PERM_TOOL_SHOP, 0},
        {6, STATUS_NO_BAD_EVENTS, 0},    {5, STATUS_NO_BAD_EVENTS, 1},
        {5, STATUS_GETS_DOUBLE_RENT, 1}, {5, PERM_PAY_RENT, 0},
        {23, STATUS_NO_GOOD_EVENTS, 1},  {23, STATUS_PAYS_DOUBLE_RENT, 1},
        {22, PERM_MINI_GAME, 1},         {22, PERM_TURN, 0},
    };
    // Kinds 5 and 23 each add two bits and must answer for either one, while a bit outside the
    // kind's masks gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(c.answers, Make(c.kind)->TestFlag(c.bit)) << c.kind << " " << c.bit;
    // A kind that denies nothing and adds nothing leaves every word alone.
    EVENTPTR plain = Make(3);
    // The word mixes set and clear bits, so both a bit wrongly cleared and one wrongly set can
    // show.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(0, plain->TestFlag(1u << i)) << i;
        uint32_t word = 0xA5A5A5A5u;
        plain->ApplyMask(&word);
        EXPECT_EQ(0xA5A5A5A5u, word);
    }
}

TEST_F(EventKindsTest, ALongDescriptionIsCutOnACharacterBoundary) {
    // Two single-byte characters and 600 double-byte ones: 1,202 bytes for a buffer of 1,023.
    std::string text = "ab";
    // "ab" and 510 pairs make 1,022 bytes. One byte is left, which would hold half of the next
    // pair, so the text has to stop at 1,022 and not at 1,023.
    for (int i = 0; i < 600; ++i)
        text += "\x82\xA0";
    std::vector<BYTES> entries(51, eventfixture::Text(""));
    // Entry 22 is the description of kind 15, made below.
    entries[22] = eventfixture::Text(text);
    WritePack("long.dat", entries);
    // Open overwrites the pointer with a new pack, so the old one has to be deleted first;
    // TearDown then deletes the replacement.
    delete g_StringBanks[2];
    Open(&g_StringBanks[2], "long.dat");
    EVENTPTR e = Make(15);
    EXPECT_EQ(1022u, strlen(e->GetText()));
    EXPECT_EQ(0, memcmp(text.data(), e->GetText(), 1022));
}
} // namespace
