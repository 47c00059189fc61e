// The computer seat's aim: what a table entry is worth (its lane, each band of nearness), the
// first of the best entries or entry 0 when none scores, the way that turns or walks for each
// facing, and the same steering on a mouse as on keys.
#include <gtest/gtest.h>

#include "tests/minigames/mgame00_fixture.h"

namespace {
// Checks the steering in two layers. TargetScore and ComputerInput are static and get a hand-made
// table and an MG00SELF, so their tests need no packs or players. ReadInput then runs on seated
// catchers: a computer seat turns the table into a direction, a person's seat reads its
// controller. The score picks one entry, and the distance from the catcher to that entry, together
// with the facing, picks the way.
const MG00ITEMPOS kNowhere = {MG00_NOWHERE_X, MG00_NOWHERE_Y, MG00_ITEM_NONE};

struct TABLE {
    MG00ITEMPOS e[MG00_ITEMS];
    // Entries a case does not set score nothing and lie far to the right, so an untouched entry 0
    // pulls the catcher right.
    TABLE() {
        for (MG00ITEMPOS& p : e)
            p = kNowhere;
    }
};

// Seat 1 (lane 160..320) at x 200, y 196.
TEST(MGame00Targeting, AnEntryScoresByItsLaneAndEachBand) {
    // At x 200 the sideways steps fall at 172, which is x - 28, and at 224, which is x + 24. For
    // one x the height alone changes the score, and not evenly: at x 250 it is 40 for y 107, 35
    // for 108 and 45 for 109, because 108 and 176 fall between bands.
    const MG00SELF self = {1, 200, MG00_CATCHER_Y, MG00_FACING_LEFT};
    const struct {
        MG00ITEMPOS e;
        int score;
    } cases[] = {
        {{159, 100, 0}, 0},  {{160, 100, 0}, 20}, {{320, 100, 0}, 40}, {{321, 100, 0}, 0},
        {{250, 262, 0}, 0},  {{250, 261, 0}, 35}, {{250, 20, 0}, 0},   {{250, 21, 0}, 40},
        {{250, 150, 3}, 0},  {{250, 150, 2}, 0},  {{171, 100, 0}, 20}, {{172, 100, 0}, 30},
        {{223, 100, 0}, 30}, {{224, 100, 0}, 40}, {{250, 176, 0}, 35}, {{250, 177, 0}, 50},
        {{250, 241, 0}, 50}, {{250, 242, 0}, 35}, {{250, 108, 0}, 35}, {{250, 109, 0}, 45},
        {{250, 175, 0}, 45}, {{250, 107, 0}, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MG00CATCHER::TargetScore(c.e, self), c.score)
            << c.e.x << "," << c.e.y << " kind " << (int)c.e.kind;
    // From x 200 the edge x - 80 would be 120, outside the lane. At x 380 it is 300, which the
    // lane still holds, since the lane goes by seat and not by x.
    const MG00SELF far = {1, 380, MG00_CATCHER_Y, MG00_FACING_LEFT};
    EXPECT_EQ(MG00CATCHER::TargetScore({300, 100, 0}, far), 20) << "x - 80 .. x + 200";
    EXPECT_EQ(MG00CATCHER::TargetScore({299, 100, 0}, far), 15);
}

TEST(MGame00Targeting, TheFirstBestOrEntryZeroDecidesTheWay) {
    // The limits are the catch zones' edges for x 200: 224 to 268 facing right, 276 to 324 facing
    // left. Equal entries are told apart by their way: 230 asks for a right turn, 300 for waiting.
    // In the better later case y 200 scores 50 against 45 for y 150, so 230 wins. The 324 and 325
    // rows use seat 2, because seat 1's lane ends at 320.
    const struct {
        const char* what;
        uint8_t seat, facing;
        int32_t x;
        std::vector<std::pair<int, MG00ITEMPOS>> entries;
        uint32_t direction;
    } cases[] = {
        {"nothing scores: entry 0 at 1024", 1, MG00_FACING_LEFT, 200, {}, PAD_RIGHT},
        {"nothing scores, facing right", 1, MG00_FACING_RIGHT, 200, {}, PAD_RIGHT},
        {"entry 0 whatever it holds", 1, MG00_FACING_LEFT, 200, {{0, {100, 150, 3}}}, PAD_LEFT},
        {"out of the lane", 1, MG00_FACING_LEFT, 200, {{1, {159, 150, 0}}}, PAD_RIGHT},
        {"equals: the first",
         1,
         MG00_FACING_LEFT,
         200,
         {{2, {230, 150, 0}}, {5, {300, 150, 0}}},
         PAD_RIGHT},
        {"equals: the first again",
         1,
         MG00_FACING_LEFT,
         200,
         {{2, {300, 150, 0}}, {5, {230, 150, 0}}},
         0},
        {"a better later one",
         1,
         MG00_FACING_LEFT,
         200,
         {{2, {300, 150, 0}}, {5, {230, 200, 0}}},
         PAD_RIGHT},
        // Facing left from x 200: 224..268 turns right, below 224 walks left, 269..324 waits.
        {"left: 223", 1, MG00_FACING_LEFT, 200, {{3, {223, 150, 0}}}, PAD_LEFT},
        {"left: 224", 1, MG00_FACING_LEFT, 200, {{3, {224, 150, 0}}}, PAD_RIGHT},
        {"left: 268", 1, MG00_FACING_LEFT, 200, {{3, {268, 150, 0}}}, PAD_RIGHT},
        {"left: 269", 1, MG00_FACING_LEFT, 200, {{3, {269, 150, 0}}}, 0},
        {"left: 324", 2, MG00_FACING_LEFT, 200, {{3, {324, 150, 0}}}, 0},
        {"left: 325", 2, MG00_FACING_LEFT, 200, {{3, {325, 150, 0}}}, PAD_RIGHT},
        // Facing right: 276..324 turns left, below 224 walks left, above 324 walks right.
        {"right: 223", 1, MG00_FACING_RIGHT, 200, {{3, {223, 150, 0}}}, PAD_LEFT},
        {"right: 224", 1, MG00_FACING_RIGHT, 200, {{3, {224, 150, 0}}}, 0},
        {"right: 275", 1, MG00_FACING_RIGHT, 200, {{3, {275, 150, 0}}}, 0},
        {"right: 276", 1, MG00_FACING_RIGHT, 200, {{3, {276, 150, 0}}}, PAD_LEFT},
        {"right: 324", 2, MG00_FACING_RIGHT, 200, {{3, {324, 150, 0}}}, PAD_LEFT},
        {"right: 325", 2, MG00_FACING_RIGHT, 200, {{3, {325, 150, 0}}}, PAD_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TABLE t;
        for (const auto& [k, e] : c.entries)
            t.e[k] = e;
        // Slots 0 and 2 start with bits already set, so the checks show that they are overwritten
        // and not added to.
        uint32_t pad[4] = {PAD_UP, 9, PAD_BUTTON1 | PAD_BUTTON2, 9};
        const MG00SELF self = {c.seat, c.x, MG00_CATCHER_Y, c.facing};
        EXPECT_EQ(MG00CATCHER::ComputerInput(pad, t.e, self), c.direction);
        EXPECT_EQ(pad[0], c.direction);
        const uint32_t buttons = c.direction == PAD_LEFT    ? (uint32_t)PAD_BUTTON1
                                 : c.direction == PAD_RIGHT ? (uint32_t)PAD_BUTTON2
                                                            : 0u;
        EXPECT_EQ(pad[2], buttons) << "the mouse's buttons for the same way";
    }
}

// A pad that says it is a mouse.
class MGame00Input : public MGame00Test {};

TEST_F(MGame00Input, OnAMouseTheButtonsSteerAndAComputerSeatMovesAsOnKeys) {
    MOUSEPAD mouse;
    TABLE t;
    t.e[0] = {120, 150, 0}; // neither is in seat 2's lane
    t.e[1] = {250, 150, 0};
    MG00CATCHER* computer = NewCatcher(2);
    // Read on the seat's own pad first, as the value the mouse must match.
    uint32_t keys = computer->ReadInput(t.e);
    g_Players[2]->SetController(&mouse);
    EXPECT_EQ(computer->ReadInput(t.e), keys);
    EXPECT_EQ(keys, (uint32_t)PAD_LEFT) << "entry 0 lies left of the catcher at x 300";

    MG00CATCHER* person = NewCatcher(0);
    g_Players[0]->SetController(&mouse);
    // On a mouse the directions are ignored. Button 2 is still down from the third case when the
    // fourth adds button 1, so held buttons count and button 2 wins.
    const struct {
        uint32_t dirs, buttons, direction;
    } cases[] = {
        {PAD_UP, 0, 0},
        {0, PAD_BUTTON1, PAD_LEFT},
        {PAD_LEFT, PAD_BUTTON2, PAD_RIGHT},
        {0, PAD_BUTTON1 | PAD_BUTTON2, PAD_RIGHT},
    };
    for (const auto& c : cases) {
        mouse.Set(c.dirs, c.buttons);
        EXPECT_EQ(person->ReadInput(t.e), c.direction) << c.dirs << " " << c.buttons;
    }
    // The mouse is a local of this test, so both seats get their script pads back before it goes.
    g_Players[0]->SetController(&pads[0]);
    pads[0].Set(PAD_LEFT | PAD_UP, PAD_BUTTON2);
    EXPECT_EQ(person->ReadInput(t.e), (uint32_t)(PAD_LEFT | PAD_UP)) << "keys: the held directions";
    g_Players[2]->SetController(&pads[2]);
}
} // namespace
