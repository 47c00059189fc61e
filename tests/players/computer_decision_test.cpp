// The computer player's tool choice: the category draw, the order of the tools, the accepted
// tool's aim and preference, the grudges, and a whole turn that uses a tool instead of rolling.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "board/map_records.h"
#include "players/character_profiles.h"
#include "players/computer_decision.h"
#include "tests/players/turn_fixture.h"

namespace {
class SCRIPTEDWORLD : public DECISIONWORLD {
public:
    explicit SCRIPTEDWORLD(std::deque<int> v) : values(std::move(v)) {}
    int Random(int n) override {
        ++draws;
        int v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        return v % n;
    }
    int AcceptSquare(int32_t, int32_t, int32_t) override { return 1; }
    int IsJumpSquare(int32_t, int32_t) override { return 1; }
    std::deque<int> values;
    int draws = 0;
};

struct CATEGORYCASE {
    std::deque<int> draws;
    uint32_t plainLots;
    uint32_t action;
    int32_t category;
    int drawsMade;
};

// Character 0 weighs the categories 20, 20 and 30.
TEST(ComputerDecision, CategoryDraw) {
    const CATEGORYCASE cases[] = {
        {{75}, 0, PERM_USE_TOOL, 3, 1},    // past the weights: no second draw
        {{10, 0}, 3, PERM_USE_TOOL, 0, 2}, // inside one with few lots: given up
        {{10, 1}, 3, PERM_USE_TOOL, 1, 2}, // or kept
        {{25}, 10, PERM_USE_TOOL, 2, 1},   // enough lots: no second draw
        {{45, 1}, 0, PERM_USE_TOOL, 3, 2}, // the third weight
        {{75}, 0, 0, 0, 1},                // no tools allowed
    };
    for (const CATEGORYCASE& k : cases) {
        SCRIPTEDWORLD world(k.draws);
        EXPECT_EQ(DrawCategory(g_CharacterProfiles[0].bytes, k.plainLots, k.action, world),
                  k.category)
            << "first draw " << k.draws.front();
        EXPECT_EQ(world.draws, k.drawsMade);
    }
}

TEST(ComputerDecision, EqualPreferencesTryTheLowerIdFirst) {
    int32_t prefs[CARRIED_TOOL_KINDS] = {};
    prefs[5] = prefs[3] = 7;
    prefs[40] = 9;
    prefs[41] = -1;
    uint32_t order[CARRIED_TOOL_KINDS];
    ComputerToolOrder(prefs, order);
    EXPECT_EQ((std::vector<uint32_t>(order, order + 5)), (std::vector<uint32_t>{40, 3, 5, 0, 1}));
    EXPECT_EQ(order[CARRIED_TOOL_KINDS - 2], 39u);
    EXPECT_EQ(order[CARRIED_TOOL_KINDS - 1], 41u);
}

class ComputerDecisionTest : public TurnTest {
protected:
    // Seat 0 is a computer Pelmutto at (4, 8) facing right, with an event square three ahead;
    // characters 1, 4 and 2 sit beside it (Pelmutto dislikes 4 the most, and 4 is the richest).
    PLAYER* Table() {
        board->GetCell(7, 8, 0)->squareKind = SQUARE_EVENT;
        PLAYER* me = Place(0, 0, CONTROL_COMPUTER, 4);
        Place(1, 1, CONTROL_COMPUTER, 6);
        Place(2, 4, CONTROL_COMPUTER, 8);
        Place(3, 2, CONTROL_COMPUTER, 10);
        return me;
    }
    static void Drop(TOOLOBJ* tool) {
        delete tool;
        g_ComputerToolObject = nullptr;
    }
};

TEST_F(ComputerDecisionTest, AnAcceptedToolEndsFifteenLowerAndOthersAge) {
    PLAYER* me = Table();
    me->GetToolCounts()[22] = 1;
    const int32_t before22 = me->GetToolPreferences()[22], before21 = me->GetToolPreferences()[21];
    SCRIPTEDWORLD world({75});
    TOOLOBJ* tool = DecideTurn(me, world);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetId(), 22);
    EXPECT_EQ(tool->GetUser(), me);
    EXPECT_EQ(g_ComputerToolChoice, 22);
    EXPECT_EQ(g_ComputerToolObject, tool);
    EXPECT_EQ(me->GetToolPreferences()[22], before22 - 15);
    EXPECT_EQ(me->GetToolPreferences()[21], before21 + 1);
    Drop(tool);
}

TEST_F(ComputerDecisionTest, NoToolHeldRollsAndStillAges) {
    PLAYER* me = Table();
    const int32_t before = me->GetToolPreferences()[22];
    SCRIPTEDWORLD world({75});
    EXPECT_EQ(DecideTurn(me, world), nullptr);
    EXPECT_EQ(g_ComputerToolObject, nullptr);
    EXPECT_EQ(me->GetToolPreferences()[22], before + 1);
}

// The hand-over: an attack aimed by the hate order gets its target player; a tool whose rule
// takes no target keeps the one it has from its user, the user itself. A fallback tool is
// found by the second pass after a first in the attack category.
TEST_F(ComputerDecisionTest, TheAcceptedToolIsGivenItsAim) {
    const struct {
        int32_t tool;
        std::deque<int> draws;
        int32_t targetSeat;
    } cases[] = {{4, {0, 1}, 2}, {17, {0, 1}, 2}, {22, {75}, 0}, {22, {0, 1}, 0}};
    for (const auto& k : cases) {
        PLAYER* me = Table();
        me->GetToolCounts()[k.tool] = 1;
        SCRIPTEDWORLD world(k.draws);
        TOOLOBJ* tool = DecideTurn(me, world);
        ASSERT_NE(tool, nullptr) << k.tool;
        EXPECT_EQ(tool->GetTarget(), g_Players[k.targetSeat]) << k.tool;
        EXPECT_EQ(g_ComputerHandOver.tool, k.tool);
        Drop(tool);
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

// Tool 26 is tried as the new target's choice: the most disliked player, who is not transformed
// itself, takes the transformation of the one out of action.
TEST_F(ComputerDecisionTest, ToolTwentySixMovesATransformationToTheMostDisliked) {
    PLAYER* me = Table();
    PLAYER* source = g_Players[1];
    PLAYER* disliked = g_Players[2];
    source->SetDisabled();
    me->GetToolCounts()[26] = 1;
    SCRIPTEDWORLD world({0, 1, 1}); // the attack category, kept; the rule's coin flip taken
    TOOLOBJ* tool = DecideTurn(me, world);
    ASSERT_NE(tool, nullptr) << "an ordinary opponent is refused";
    EXPECT_EQ(tool->GetId(), 26);
    EXPECT_EQ(tool->GetTarget(), disliked);
    EXPECT_EQ(g_ComputerHandOver.secondSeat, 1);
    tool->Start(TOOL_MODE_USE);
    ASSERT_GT(StepToEnd(tool), 0);
    g_ComputerToolObject = nullptr; // the new target holds it
    EXPECT_EQ(disliked->IsDisabled(), 1u);
    EXPECT_EQ(disliked->FindToolEffect(26), tool);
    EXPECT_EQ(source->IsDisabled(), 0u);
}

TEST_F(ComputerDecisionTest, RentOnAChainRaisesTheGrudgePerLot) {
    PLAYER* me = Table();
    const int32_t before = me->GetAttitudes()[4];
    me->AddRentGrudge(g_Players[2], 3);
    EXPECT_EQ(me->GetAttitudes()[4], before + 3 * g_CharacterProfiles[0].params[113]);
    me->AddRentGrudge(me, 3);
    EXPECT_EQ(me->GetAttitudes()[0], 0) << "rent paid to oneself is no grudge";
}

// With enough lots that a drawn category always stands, the event ahead makes tool 22 the
// turn's tool: it is used, the stock goes down, and the turn ends without a roll.
TEST_F(ComputerDecisionTest, AComputerTurnUsesItsToolInsteadOfRolling) {
    PLAYER* me = Table();
    me->GetToolCounts()[22] = 1;
    for (uint32_t x = 0; x < FEW_PLAIN_LOTS; ++x)
        me->AddOwnedLot(x, 0, 0, 0, 0);
    std::vector<uint32_t> states;
    driver.Begin();
    driver.RunUntil(
        [&] {
            if (driver.TurnsStarted() > 1) return true;
            uint32_t state = StateOf(me);
            if (state != ~0u && (states.empty() || states.back() != state)) states.push_back(state);
            return false;
        },
        5000);
    ASSERT_GT(driver.TurnsStarted(), 1u) << ::testing::PrintToString(states);
    EXPECT_EQ(states, (std::vector<uint32_t>{TURN_ROOT, TURN_USE_TOOL, TURN_TOOL_DONE}));
    EXPECT_EQ(me->GetToolCounts()[22], 0u);
    EXPECT_EQ(g_ComputerToolObject, nullptr);
}
} // namespace
