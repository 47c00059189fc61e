// The transformations and the shrinking: tool 4 puts its target out of action for three uses,
// tool 36 by chance (always for character 1), tool 26 moves a transformation from one player to
// another, tool 39 shrinks a player of normal size, and the status items 42 and 43 undo their
// change at their last use.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "rules/transform_tools.h"
#include "tests/rules/figure_fixture.h"

namespace {
using TransformTest = FigureToolTest;

// Sets tools off on seated players, then takes their uses away one by one and checks that each
// change to a player is undone at the right moment. Use from the fixture covers a tool with a
// single target; tool 26 also needs a source, so its test creates it, sets user, target and
// source, and only then starts it. Being disabled or carrying PF_TRANSFORMED both count as
// transformed.
bool Transformed(const PLAYER* p) {
    return p->IsDisabled() || (p->GetFlags() & PF_TRANSFORMED);
}

// Takes uses off the effect as its holder's turns do, until it says none is left; the uses
// it took.
int UseUp(TOOLOBJ* tool) {
    // Starts at 1 because the call that answers 0 takes a use too: with two left the answers are 1
    // and 0, which makes 2. A tool that never ends gives 20.
    int n = 1;
    while (tool->ConsumeUse() && n < 20)
        ++n;
    return n;
}

TEST_F(TransformTest, AToolFourTargetIsOutOfActionUntilItsThirdUseIsGone) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    PLAYER* target = Seat(1, 2, CONTROL_COMPUTER, 10);
    TOOLOBJ* tool = Use(user, 4, target);
    EXPECT_EQ(target->FindToolEffect(4), tool);
    EXPECT_EQ(target->IsDisabled(), 1u);
    EXPECT_EQ(user->IsDisabled(), 0u);
    EXPECT_EQ(tool->ConsumeUse(), 1);
    EXPECT_EQ(target->IsDisabled(), 1u);
    // One of the three uses is already gone, so two remain.
    EXPECT_EQ(UseUp(tool), 2);
    EXPECT_EQ(target->IsDisabled(), 0u) << "turned back at the last use";
}

// The limit lies between draws 699 and 700; a sure user hits even with a draw of 0.
TEST_F(TransformTest, ToolThirtySixMissesBelowSevenHundredUnlessTheUserIsSure) {
    const struct {
        int32_t draw;
        bool sure;
        int32_t outcome;
    } cases[] = {{0, false, TRANSFORM_MISS},  {699, false, TRANSFORM_MISS},
                 {700, false, TRANSFORM_HIT}, {999, false, TRANSFORM_HIT},
                 {0, true, TRANSFORM_HIT},    {699, true, TRANSFORM_HIT}};
    for (const auto& c : cases)
        EXPECT_EQ(Tool36Outcome(c.draw, c.sure), c.outcome) << c.draw << " " << c.sure;
}

TEST_F(TransformTest, ToolThirtySixsOutcomeDecidesItsEffectAndWhetherItIsKept) {
    int hits = 0, misses = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Character 1 is sure to transform; character 0 takes its chance.
        for (uint32_t character : {0u, 1u}) {
            PLAYER* user = Seat(0, character, CONTROL_COMPUTER, 4);
            PLAYER* target = Seat(1, 2, CONTROL_COMPUTER, 10);
            // Seeding directly before the use makes the outcome depend on the seed and not on
            // draws made while seating the players.
            SeedRandom(seed);
            TOOL36* tool = static_cast<TOOL36*>(Use(user, 36, target));
            const bool hit = tool->GetOutcome() == TRANSFORM_HIT;
            if (character == 1) {
                EXPECT_TRUE(hit);
            } else {
                ++(hit ? hits : misses);
            }
            EXPECT_EQ(target->IsDisabled(), hit ? 1u : 0u);
            EXPECT_EQ(target->FindToolEffect(36), hit ? tool : nullptr);
            // A miss leaves 0 here, although the kind's table row gives 3 uses.
            EXPECT_EQ(tool->GetMaxUses(), hit ? 3u : 0u);
            EXPECT_EQ(tool->IsHeldOrPlaced(), hit ? 1 : 0) << "a miss is the turn's to discard";
            // Nobody holds a tool that missed, so deleting the players would not free it. After a
            // hit the target holds it and takes it along.
            if (!hit) tool->DeletingDtor(1);
            delete user;
            delete target;
            g_Players[0] = g_Players[1] = nullptr;
        }
    }
    // Both outcomes come among the seeds for the character who takes its chance.
    EXPECT_GT(hits, 0);
    // If every seed gave the same outcome, one branch of the checks above would never have run for
    // character 0.
    EXPECT_GT(misses, 0);
}

TEST_F(TransformTest, ToolTwentySixMovesATransformationFromOnePlayerToAnother) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    PLAYER* a = Seat(1, 2, CONTROL_COMPUTER, 8);
    PLAYER* b = Seat(2, 3, CONTROL_COMPUTER, 12);
    // Player a is first transformed by a real tool 4, so that there is an effect for tool 26 to
    // end.
    Use(user, 4, a);
    ASSERT_TRUE(Transformed(a));
    TOOL26* tool = static_cast<TOOL26*>(CreateTool(26));
    tool->SetUser(user);
    tool->SetTarget(b);
    tool->SetSource(a);
    tool->Start(TOOL_MODE_USE);
    ASSERT_GT(StepToEnd(tool), 0);
    EXPECT_FALSE(Transformed(a));
    EXPECT_EQ(a->FindToolEffect(4), nullptr) << "its transformations ended";
    EXPECT_TRUE(Transformed(b));
    EXPECT_EQ(b->FindToolEffect(26), tool);
    EXPECT_EQ(tool->GetTarget(), b);
    // The moved transformation starts with tool 26's own 5 uses, not with what was left of tool
    // 4's 3.
    EXPECT_EQ(tool->GetUses(), 5u);
}

TEST_F(TransformTest, ToolTwentySixNeedsATransformedPlayerAndAnotherToTransform) {
    LISTENER* user = Listener(0, 0, CONTROL_HUMAN, 4);
    PLAYER* a = Seat(1, 2, CONTROL_COMPUTER, 8);
    PLAYER* b = Seat(2, 3, CONTROL_COMPUTER, 12);
    TOOLOBJ* tool = CreateTool(26);
    tool->SetUser(user);
    EXPECT_EQ(tool->CanUse(user), 0);
    EXPECT_EQ(user->lines, std::vector<uint32_t>{39}) << "nobody is transformed";
    a->SetDisabled();
    // Clears the earlier line, so the next check sees only what the second call says.
    user->lines.clear();
    EXPECT_EQ(tool->CanUse(user), 1);
    EXPECT_TRUE(user->lines.empty());
    // No source has been chosen yet, so the transformed a is accepted and the normal b is not.
    EXPECT_EQ(tool->CanTarget(a), 1) << "first the transformed one";
    EXPECT_EQ(tool->CanTarget(b), 0);
    // Now a and b are both transformed. The user is not, but does not count as somebody left to
    // transform.
    b->SetDisabled();
    EXPECT_EQ(tool->CanUse(user), 0);
    EXPECT_EQ(user->lines, std::vector<uint32_t>{40}) << "nobody left to transform";
    tool->DeletingDtor(1);
}

TEST_F(TransformTest, ToolThirtyNineShrinksOnlyANormalFigureUntilItsLastUse) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    PLAYER* target = Seat(1, 2, CONTROL_COMPUTER, 10);
    TOOLOBJ* tool = Use(user, 39, target);
    EXPECT_EQ(target->GetAnimSet(), 1u);
    EXPECT_EQ(target->GetSpeed(), 0.5f);
    EXPECT_EQ(target->GetPermissions() & (PERM_USE_TOOL | PERM_TOOL_SHOP | PERM_MINI_GAME), 0u);
    TOOLOBJ* again = CreateTool(39);
    again->SetUser(user);
    // Asked through a second tool, so the answer comes from the target's size and not from the
    // state of the first tool.
    EXPECT_EQ(again->CanTarget(target), 0) << "small already";
    again->DeletingDtor(1);
    EXPECT_EQ(UseUp(tool), 5);
    EXPECT_EQ(target->GetAnimSet(), 0u);
    EXPECT_EQ(target->GetSpeed(), 1.0f);
    // Taken away before its last use, it still gives the size back.
    TOOLOBJ* second = Use(user, 39, target);
    ASSERT_EQ(target->GetAnimSet(), 1u);
    // Removal must undo the shrinking by itself, as no use has been taken from this tool. The test
    // does not touch it afterwards.
    target->RemoveToolEffect(second);
    EXPECT_EQ(target->GetAnimSet(), 0u);
}

TEST_F(TransformTest, TheStatusItemsUndoTheirChangeAtTheirFifthUse) {
    PLAYER* p = Seat(0, 0, CONTROL_COMPUTER, 4);
    TOOLOBJ* transformed = CreateTool(42);
    transformed->SetUser(p);
    p->AddToolEffect(transformed, 1);
    // The change is made by hand, since adding item 42 does not stand for the transformation here;
    // what is tested is the undoing.
    p->SetDisabled();
    TOOLOBJ* shrunk = CreateTool(43);
    shrunk->SetUser(p);
    p->AddToolEffect(shrunk, 0);
    p->SetSmall(1);
    // Both items have 5 uses in the tool table. Item 42 is used up first, and item 43 must still
    // undo its own change after that.
    EXPECT_EQ(UseUp(transformed), 5);
    EXPECT_EQ(p->IsDisabled(), 0u);
    EXPECT_EQ(UseUp(shrunk), 5);
    EXPECT_EQ(p->GetAnimSet(), 0u);
}
} // namespace
