// The computer player's tool rules on contexts made by hand, with a world whose draws and square
// answers the test sets.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "players/character_profiles.h"
#include "players/computer_tool_rules.h"
#include "players/player_bits.h"

namespace {
// Runs single tool rules and the target choice on a hand-filled decision context and compares the
// score and target that come back. Each table case starts from the same plain context, changes the
// fields it is about, and hands context and fake world to RunToolRule. The fake world gives out
// its queued draws in order, answers the square questions with set values and records the squares
// offered to it, so a test can also check how often a rule drew and where it aimed.
class FAKEWORLD : public DECISIONWORLD {
public:
    int Random(int n) override {
        ++draws;
        // An empty queue gives 0, but the draw has already been counted; the bounded search test
        // needs both.
        if (values.empty()) return 0;
        int v = values.front();
        values.pop_front();
        return v % n;
    }
    int AcceptSquare(int32_t tool, int32_t x, int32_t y) override {
        // Recorded before the answer, so a refused square is listed too.
        asked.push_back({tool, x, y});
        return accept;
    }
    int IsJumpSquare(int32_t, int32_t) override { return jump; }
    std::deque<int> values;
    std::vector<std::array<int32_t, 3>> asked;
    int accept = 1, jump = 1, draws = 0;
};

// Seat 0 decides; four ordinary players in the game, the wealth and hate orders in seat order,
// an empty lot row, standing at (20, 20) facing right in a wide play area.
DECISIONCONTEXT PlainContext() {
    // Starting from zeros, there is no lot, event, warp or line unless a case sets one.
    DECISIONCONTEXT c{};
    c.seat = 0;
    c.cash = c.deposit = 1000.0f;
    c.boardX = c.boardY = 20.0f;
    c.squareX = c.squareY = 20;
    c.facing = 3;
    c.aheadX = 21;
    c.aheadY = 20;
    c.action = ACTION_MASK;
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        c.seats[s].present = c.seats[s].inGame = 1;
        c.seats[s].character = (uint32_t)s;
        c.seats[s].action = ACTION_MASK;
        // Equal to the 1000 in cash plus the 1000 on deposit that seat 0 has above.
        c.money[s] = 2000.0f;
        // Seat 0 comes first in both orders, so a target choice has to pass over the deciding
        // player itself.
        c.rank[s] = c.hate[s] = s;
    }
    // Left at zero, this would name seat 0 as the owner.
    c.lotOwner = NO_SEAT;
    c.total = 1;
    c.hasArea = 1;
    // As drawn on the screen: 20 < x + y < 60 and -20 < x - y < 20.
    c.areaX0 = 0, c.areaY0 = 20;
    // The two corners carry the bounds in their sums and differences: (0, 20) gives 20 and -20,
    // (40, 20) gives 60 and 20. The player at (20, 20) has 40 and 0, the middle of both ranges.
    c.areaX1 = 40, c.areaY1 = 20;
    return c;
}

struct RULECASE {
    const char* name;
    int32_t tool;
    uint32_t character;
    std::function<void(DECISIONCONTEXT&, FAKEWORLD&)> setUp;
    int32_t target; // the target so far
    int32_t score;
    int32_t targetAfter;
};

const RULECASE kCases[] = {
    {"LotOfRichestAtLevel3", 0, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.hasLotBeside = 1;
         c.lotOwner = 1;
         c.lotLevel = 3;
         // The owner, seat 1, becomes the richest, while seat 2 heads the hate order, so the score
         // of 15 comes with an owner who is not the most hated.
         c.rank[0] = 1, c.rank[1] = 0;
         c.hate[0] = 2, c.hate[2] = 0;
     },
     0, 15, 0},
    {"OwnLotIsNoTarget", 0, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.hasLotBeside = 1;
         c.lotOwner = 0;
         c.lotLevel = 4;
     },
     0, -10, 0},
    {"LotWithoutBuilding", 2, 1,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.hasLotBeside = 1;
         // The level stays 0 from the plain context; an owner without a building is not enough.
         c.lotOwner = 3;
     },
     0, -10, 0},
    {"EventAhead", 22, 0, [](DECISIONCONTEXT& c, FAKEWORLD&) { c.eventAhead = 1; }, 0, 15, 0},
    {"NoEventAhead", 22, 0, [](DECISIONCONTEXT&, FAKEWORLD&) {}, 0, -10, 0},
    {"WarpAndFineAhead", 31, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) { c.warpAhead = c.fineAhead = 1; }, 0, 40, 0},
    {"NothingAheadForTool31", 31, 0, [](DECISIONCONTEXT&, FAKEWORLD&) {}, 0, -10, 0},
    {"ReversedRentSkips18", 18, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.othersPercent = 100;
         c.cash = 0.0f;
         c.action |= STATUS_RENT_REVERSED;
     },
     0, -20, 0},
    {"SecondPlayerOutOfActionMakesACoinFlip", 26, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         // Seat 1 is now the most hated and ends as the target, while the player out of action is
         // seat 2.
         c.hate[0] = 1, c.hate[1] = 0;
         c.seats[2].disabled = 1;
     },
     0, 0, 1},
    {"BelowAFifthOfTheRichest", 33, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.rank[0] = 1, c.rank[1] = 0;
         c.place = 1;
         c.cash = 1500.0f, c.deposit = 0.0f;
         // A fifth of 7600 is 1520, and the player's 1500 is below it.
         c.money[1] = 7600.0f;
     },
     0, 10, 1},
    {"AFifthIsNotBelow", 33, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.rank[0] = 1, c.rank[1] = 0;
         c.place = 1;
         c.cash = 1500.0f, c.deposit = 0.0f;
         // A fifth of 7500 is exactly 1500, so the comparison has to be strict.
         c.money[1] = 7500.0f;
     },
     0, -10, 1},
    {"TheRichestIsNeverBelowItself", 33, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         // The orders are left alone, so seat 0 is the richest; the target still moves on to seat
         // 1.
         c.cash = 1500.0f, c.deposit = 0.0f;
         c.money[0] = 1500.0f;
     },
     0, -10, 1},
    {"KeepsAnEarlierTarget", 3, 0, [](DECISIONCONTEXT& c, FAKEWORLD&) { c.freePercent = 50; }, 2,
     10, 2},
    {"CharacterFiveInLine", 3, 0, [](DECISIONCONTEXT& c, FAKEWORLD&) { c.line5 = 4; }, 0, 15, 3},
    {"NoJumpSquareDropsTool13", 13, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD& w) {
         c.othersPercent = 100;
         w.jump = 0;
     },
     0, -10, 0},
    {"AimsWhereItMayStand", 6, 0, [](DECISIONCONTEXT& c, FAKEWORLD&) { c.freePercent = 50; }, 0, 10,
     0},
    {"RefusedSquare", 37, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD& w) {
         c.othersPercent = 100;
         w.accept = 0;
     },
     0, -10, 0},
    {"DoubleRentHolderBecomesTheTarget", 15, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.cash = 3000.0f;
         c.seats[3].action |= STATUS_GETS_DOUBLE_RENT;
     },
     0, 5, 3},
    {"LevelOneLotOfTheOwner", 21, 0,
     [](DECISIONCONTEXT& c, FAKEWORLD&) {
         c.hasLotBeside = 1;
         c.lotOwner = 1;
         // The lot beside is at level 3; the level 1 lot is known only from the owner's own flag.
         c.lotLevel = 3;
         c.seats[1].hasLevel1Lot = 1;
     },
     0, 10, 1},
    {"FirstOtherPlayerInGame", 30, 0, [](DECISIONCONTEXT& c, FAKEWORLD&) { c.seats[1].inGame = 0; },
     0, 10, 2},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RULECASE. A failing case is then shown by name instead of as raw bytes.
void PrintTo(const RULECASE& k, std::ostream* os) {
    *os << k.name;
}

class ToolRuleCase : public ::testing::TestWithParam<RULECASE> {};

TEST_P(ToolRuleCase, ScoresAndAims) {
    const RULECASE& k = GetParam();
    DECISIONCONTEXT c = PlainContext();
    FAKEWORLD world;
    k.setUp(c, world);
    // The profile comes from the case, not from the character in seat 0 of the context, which is
    // always 0 here.
    TOOLRULERESULT r =
        RunToolRule(k.tool, c, g_CharacterProfiles[k.character].params, k.target, world);
    EXPECT_EQ(r.score, k.score);
    EXPECT_EQ(r.target, k.targetAfter);
}

// GoogleTest needs these names to be unique and made of letters and digits, so a new case must not
// reuse a name or put spaces in it.
INSTANTIATE_TEST_SUITE_P(Rules, ToolRuleCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolRules, PlacedToolsAreGivenTheSquareAhead) {
    DECISIONCONTEXT c = PlainContext();
    c.ownPercent = 100;
    FAKEWORLD world;
    TOOLRULERESULT r = RunToolRule(6, c, g_CharacterProfiles[0].params, 0, world);
    // Has to stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(world.asked.size(), 1u);
    EXPECT_EQ(world.asked[0], (std::array<int32_t, 3>{6, 21, 20}));
    EXPECT_EQ(r.squares[0][0], 21);
    EXPECT_EQ(r.squares[0][1], 20);
}

TEST(ToolRules, TargetModes) {
    DECISIONCONTEXT c = PlainContext();
    // Not a seat number, so the 1 below can only come from the pick.
    int32_t t = 9;
    EXPECT_TRUE(PickTarget(c, 1, &t));
    EXPECT_EQ(t, 1) << "the first place is one's own: the second";
    c.rank[0] = 2, c.rank[2] = 0;
    EXPECT_TRUE(PickTarget(c, 1, &t));
    EXPECT_EQ(t, 2);
    // The wealth order is now 2, 1, 0, 3: the third place is seat 0 itself, which leaves the last,
    // seat 3.
    EXPECT_TRUE(PickTarget(c, 2, &t));
    EXPECT_EQ(t, 3) << "the richer of the bottom two that is not one's own";
    // The hate order becomes 0, 3, 2, 1, so the pick passes over seat 0 and takes seat 3.
    c.hate[0] = 0, c.hate[1] = 3, c.hate[3] = 1;
    EXPECT_TRUE(PickTarget(c, 0, &t));
    EXPECT_EQ(t, 3);
    // Both places of the mode are one's own (players out of the game repeat it): no pick.
    c.rank[2] = c.rank[3] = 0;
    // Neither one's own seat nor the last pick, so an unchanged 1 shows that a failed pick writes
    // nothing.
    t = 1;
    EXPECT_FALSE(PickTarget(c, 2, &t));
    EXPECT_EQ(t, 1);
}

// Tool 13 at a score of 0 may be accepted by the coin flip: it has searched its destination
// already, within ten squares of the player and inside the play area.
TEST(ToolRules, Tool13SearchesAtScoreZero) {
    DECISIONCONTEXT c = PlainContext();
    c.line5 = 2;
    c.action |= STATUS_RENT_REVERSED;
    FAKEWORLD world;
    // Each draw is an offset counted from ten squares before the player: 20 - 10 + 15 = 25 and 20
    // - 10 + 12 = 22. The sum 47 and the difference 3 lie inside the play area.
    world.values = {15, 12};
    // Character 3: -10 + 50 for the line - 40 for the reversed rent.
    TOOLRULERESULT r = RunToolRule(13, c, g_CharacterProfiles[3].params, 0, world);
    EXPECT_EQ(r.score, 0);
    // One draw for each coordinate: the first square tried is taken.
    EXPECT_EQ(world.draws, 2);
    EXPECT_EQ(r.squares[0][0], 25);
    EXPECT_EQ(r.squares[0][1], 22);
}

TEST(ToolRules, Tool13SearchIsBoundedOutsideThePlayArea) {
    DECISIONCONTEXT c = PlainContext();
    c.othersPercent = 100;
    // The sums now run from 220 to 260, while ten squares from (20, 20) reach a sum of 60 at most,
    // so no try can succeed.
    c.areaX0 = 100, c.areaY0 = 120;
    c.areaX1 = 140, c.areaY1 = 120;
    FAKEWORLD world;
    TOOLRULERESULT r = RunToolRule(13, c, g_CharacterProfiles[0].params, 0, world);
    EXPECT_EQ(r.score, -10);
    // Two draws a try, so the search gives up after JUMP_SEARCH_DRAWS tries instead of looping for
    // ever.
    EXPECT_EQ(world.draws, 2 * JUMP_SEARCH_DRAWS);
}
} // namespace
