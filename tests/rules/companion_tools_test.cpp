// The companions: each walks behind its holder once used and mirrors its holder's walking;
// tool 1's counter sequence and its message; tool 8's strike by the state of its victim;
// tool 14's first counter; tool 35's targets; and every companion rebuilt from its record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/board_map.h"
#include "engine/anim_seq.h"
#include "engine/memory.h"
#include "platform/headless.h"
#include "rules/companion_tools.h"
#include "tests/rules/figure_fixture.h"

namespace {
using CompanionTest = FigureToolTest;

// The cast is unchecked, so it may be used only on tools built on PLACEDTOOL; here those are 1, 8,
// 14, 23 and 35.
PLACEDTOOL* Placed(TOOLOBJ* tool) {
    return static_cast<PLACEDTOOL*>(tool);
}

// A figure has four animation ids, and the first is enough to tell its standing set from its
// walking set: 17 against 13 for tool 1.
uint32_t FirstId(const MAPWALKER* w) {
    uint32_t ids[4];
    w->GetAnimationIds(ids);
    return ids[0];
}

TEST_F(CompanionTest, EachCompanionWalksBehindItsHolderAndFollowsItsWalking) {
    const struct {
        int32_t id;
        bool aimed;
        uint32_t standing, walking;
    } cases[] = {
        {1, false, 17, 13},    {8, false, 96, 100},  {14, false, 113, 117},
        {23, false, 130, 134}, {35, true, 275, 279},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
        PLAYER* other = Seat(1, 2, CONTROL_COMPUTER, 10);
        // An aimed tool is used by one player but held by its target, so for tool 35 the effect,
        // the leader and the expected square are all those of the other player.
        PLAYER* holder = c.aimed ? other : user;
        TOOLOBJ* tool = Use(user, c.id, c.aimed ? other : nullptr);
        EXPECT_EQ(holder->FindToolEffect(c.id), tool);
        MAPWALKER* companion = Placed(tool)->GetAttached();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->GetLeader(), holder->GetWalker());
        float at[2];
        holder->GetPosition(at);
        EXPECT_EQ(Square(companion, 0), (int32_t)at[0] - 1) << "the square it came from";
        EXPECT_EQ(companion->GetFacing(), (uint32_t)DIR_RIGHT) << "facing its holder";
        EXPECT_EQ(FirstId(companion), c.standing);
        uint32_t walking[4];
        holder->GetWalker()->GetAnimationIds(walking);
        // The holder gets its own ids back, so the second argument is the only thing that changes:
        // 1 must switch the companion to its walking set, and 0 below must switch it back. The
        // companion is never touched directly.
        holder->GetWalker()->SetAnimations(walking, 1, 1);
        EXPECT_EQ(FirstId(companion), c.walking);
        EXPECT_EQ(Placed(tool)->GetFigureSet(), 1);
        holder->GetWalker()->SetAnimations(walking, 0, 1);
        EXPECT_EQ(FirstId(companion), c.standing);
        // The tool isn't deleted here, since it is still among its holder's effects. Both seats
        // are emptied for the next row.
        delete user;
        delete other;
        g_Players[0] = g_Players[1] = nullptr;
    }
}

// The length is checked by counting presented frames. One pass of set 5 and ten of set 6 are
// expected, so sets of 8 and 6 frames, for example, would give 8 + 60 = 68.
TEST_F(CompanionTest, ToolOnesCounterPlaysOneFirstSetAndTenSecondSetsThenItsMessage) {
    LISTENER* user = Listener(0, 0, CONTROL_COMPUTER, 4);
    TOOLOBJ* tool = Use(user, 1);
    // Loaded only to read their frame counts, so the expected length follows the art instead of a
    // fixed number.
    ANIMSEQ first(g_ToolsPack, g_Sprite1Pack, 5, nullptr, 0),
        second(g_ToolsPack, g_Sprite1Pack, 6, nullptr, 0);
    ASSERT_GT(first.GetFrameCount(), 1u);
    const int expected = (int)first.GetFrameCount() + 10 * (int)second.GetFrameCount();
    // The counter runs on from earlier frames, including those of the use above, so only the
    // difference across the sequence is meaningful.
    uint32_t before = PlatHeadlessFramesPresented();
    RunSequence(tool, TOOL_MODE_COUNTERED);
    int ran = (int)(PlatHeadlessFramesPresented() - before);
    // One end marker for the first set and ten for the second make eleven, and the tolerance
    // allows a frame's difference for each.
    EXPECT_LE(std::abs(ran - expected), 11) << "eleven end markers in all";
    ASSERT_EQ(user->lines.size(), 1u);
    EXPECT_EQ(user->lines[0], 64u);
    EXPECT_EQ(FirstId(Placed(tool)->GetAttached()), 17u) << "standing again";
    EXPECT_EQ(user->FindToolEffect(1), tool) << "it stays held";
}

// Tool 42 on the victim is the sign of a strike; being disabled isn't enough, since one row starts
// that way. Uses drop to 0 in two rows: after a strike, and without one when the owner has left
// the game. In the other three the tool keeps its 5 uses.
TEST_F(CompanionTest, ToolEightStrikesTheOwnerBesideOnlyWhenThereIsOneToTransform) {
    const struct {
        const char* what;
        bool owner, outOfAction, transformed, left;
        bool struck;
        uint32_t usesAfter; // 0: spent
    } cases[] = {
        {"an owner in play", true, false, false, false, true, 0},
        {"an owner out of action", true, true, false, false, false, 5},
        {"an owner already transformed", true, false, true, false, false, 5},
        {"nobody owns the lot", false, false, false, false, false, 5},
        {"the owner has left the game", true, false, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
        PLAYER* victim = Seat(1, 2, CONTROL_COMPUTER, 10);
        TOOLOBJ* tool = Use(user, 8);
        // The lot lies beside the user's square at x 4, y 8. The owner and the victim's state are
        // set after the use, so it is the counter sequence that has to read them.
        board->GetLot(4, 7)->owner = c.owner ? victim : nullptr;
        if (c.outOfAction) victim->SetDisabled();
        if (c.transformed) victim->SetFlags(PF_TRANSFORMED);
        if (c.left) victim->SetFlags(PF_OUT_OF_GAME);
        RunSequence(tool, TOOL_MODE_COUNTERED);
        EXPECT_EQ(victim->HasToolEffect(42), c.struck ? 1u : 0u);
        EXPECT_EQ(victim->IsDisabled(), c.struck || c.outOfAction ? 1u : 0u);
        EXPECT_EQ(tool->GetUses(), c.usesAfter);
        EXPECT_EQ(static_cast<TOOL8*>(tool)->IsSpent(), c.usesAfter == 0 ? 1 : 0);
        // The board outlives the row, so the lot must let go of the victim before that player is
        // deleted, or the next row would start with a pointer to freed memory.
        board->GetLot(4, 7)->owner = nullptr;
        delete user;
        delete victim;
        g_Players[0] = g_Players[1] = nullptr;
    }
}

// The first counter is a lasting change of state: the action mask goes from all bits set to the
// later mask, and a flag records that it happened. The record has to carry this, or a loaded tool
// would start again with its full mask.
TEST_F(CompanionTest, ToolFourteensFirstCounterChangesItsMasksForGoodAndALoadKeepsThem) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    TOOLOBJ* tool = Use(user, 14);
    EXPECT_EQ(tool->GetActionMask(), 0xFFFFFFFFu);
    RunSequence(tool, TOOL_MODE_COUNTERED);
    EXPECT_EQ(tool->GetActionMask(), STAND_IN_LATER_MASK);
    EXPECT_EQ(tool->GetStatusFlags(), STAND_IN_LATER_STATUS);
    EXPECT_TRUE(tool->GetFlagWord() & STAND_IN_COUNTERED);
    // 0xD41 is bits 0, 6, 8, 10 and 11, one for each of the five things in the message; a single
    // one left on fails the check.
    EXPECT_EQ(user->GetPermissions() & 0xD41u, 0u) << "no tools, shops, mini-games, aims, events";
    tool->ShowInFan(0, 1, 1);
    RunSequence(tool, TOOL_MODE_COUNTERED);
    EXPECT_EQ(FirstId(Placed(tool)->GetAttached()), 113u) << "a second counter only flashes";
    // Saved while the tool is still held; after RemoveToolEffect the old pointer isn't used again,
    // and the loaded tool is a separate object with its own DeletingDtor call.
    uint8_t* bytes = tool->Save();
    user->RemoveToolEffect(tool);
    TOOLOBJ* loaded = Reload(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetActionMask(), STAND_IN_LATER_MASK);
    EXPECT_EQ(loaded->GetStatusFlags(), STAND_IN_LATER_STATUS);
    MemFree(bytes);
    loaded->DeletingDtor(1);
}

TEST_F(CompanionTest, ToolThirtyFiveFollowsOnlyPlayersOfNormalSize) {
    LISTENER* user = Listener(0, 0, CONTROL_HUMAN, 4);
    PLAYER* other = Seat(1, 2, CONTROL_COMPUTER, 10);
    TOOLOBJ* tool = CreateTool(35);
    tool->SetUser(user);
    EXPECT_EQ(tool->CanUse(user), 1);
    // The other player is the only possible target, so making that one small turns an accepted use
    // into a refused one. One line in all may come from the calls, which means the accepted use
    // was silent.
    other->SetSmall(1);
    EXPECT_EQ(tool->CanTarget(other), 0);
    EXPECT_EQ(tool->CanUse(user), 0);
    ASSERT_EQ(user->lines.size(), 1u);
    EXPECT_EQ(user->lines[0], 35u);
    tool->DeletingDtor(1);
}

TEST_F(CompanionTest, ACompanionSavedAndLoadedStandsBehindItsHolderAndSavesTheSameBytes) {
    for (int32_t id : {1, 8, 14, 23, 35}) {
        SCOPED_TRACE(id);
        PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
        PLAYER* other = Seat(1, 2, CONTROL_COMPUTER, 10);
        PLAYER* holder = id == 35 ? other : user;
        TOOLOBJ* tool = Use(user, id, id == 35 ? other : nullptr);
        MAPWALKER* was = Placed(tool)->GetAttached();
        // Square and facing are copied out now, because the companion is not to be read once its
        // tool has been removed.
        const int32_t wasX = Square(was, 0);
        const uint32_t wasFacing = was->GetFacing();
        uint8_t* bytes = tool->Save();
        holder->RemoveToolEffect(tool);
        // The holder has walked on since: a companion of 14 keeps its own square.
        const float moved[2] = {7.0f, 8.0f};
        holder->SetPosition(moved);
        TOOLOBJ* loaded = Reload(bytes);
        ASSERT_NE(loaded, nullptr);
        MAPWALKER* companion = Placed(loaded)->GetAttached();
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->GetLeader(), holder->GetWalker());
        // The holder now stands at x 7, so a companion placed afresh behind it is at 6. Tool 14's
        // is back at 3, the square it had when its user stood at 4, with its saved facing.
        EXPECT_EQ(Square(companion, 0), id == 14 ? wasX : 6);
        EXPECT_EQ(companion->GetFacing(), id == 14 ? wasFacing : (uint32_t)DIR_RIGHT);
        // A load always brings back the standing set, which is 0.
        EXPECT_EQ(Placed(loaded)->GetFigureSet(), 0);
        uint8_t* again = loaded->Save();
        // Apart from tool 14's, the companion now stands on another square than when the first
        // record was made, yet the bytes must agree: the square can't be part of what those tools
        // write.
        EXPECT_EQ(memcmp(bytes, again, TOOL_RECORD_SIZE), 0);
        MemFree(bytes);
        MemFree(again);
        loaded->DeletingDtor(1);
        delete user;
        delete other;
        g_Players[0] = g_Players[1] = nullptr;
    }
}
} // namespace
