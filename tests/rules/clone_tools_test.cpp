// The clones: tool 24's three come into view in chain order behind their holder, each
// appearance starting when the one before has reached its hit, the holder counting as
// present on their squares, and vanish last first; tool 32's one stands behind; the use is
// refused where no chain of squares fits; both come back from their records.
#include <gtest/gtest.h>

#include "board/board_map.h"
#include "engine/memory.h"
#include "engine/screen.h"
#include "rules/clone_tools.h"
#include "tests/rules/figure_fixture.h"

namespace {
using CloneTest = FigureToolTest;

bool OnScreen(const MAPWALKER* w) {
    return w && w->GetCurrent() && g_Screen->FindLayer(w->GetCurrent()) >= 0;
}

bool Registered(const PLAYER* p, int32_t x, int32_t y) {
    for (PLAYER* slot : g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y)->players)
        if (slot == p) return true;
    return false;
}

// The steps on which an appearance first moved on from the frame it was made with and on which
// it stood at its hit marker; -1 until then.
struct SHOWWATCH {
    void Look(const MAPOBJ* now, int step) {
        if (!now) return;
        if (now != show) show = now, madeAt = now->GetFrame();
        if (started < 0 && now->GetFrame() != madeAt) started = step;
        if (hit < 0 && now->HasMarker() && now->PeekMarker() == ANIM_MARKER_HIT) hit = step;
    }
    const MAPOBJ* show = nullptr;
    int32_t madeAt = 0;
    int started = -1, hit = -1;
};

TEST_F(CloneTest, ThreeClonesAppearInTurnStandOnTheirSquaresAndVanishLastFirst) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    TOOL24* tool = static_cast<TOOL24*>(CreateTool(24));
    tool->SetUser(user);
    ASSERT_EQ(tool->CanUse(user), 1);
    tool->Start(TOOL_MODE_USE);
    int appeared[TOOL24_CLONES] = {-1, -1, -1};
    SHOWWATCH shows[TOOL24_CLONES];
    for (int step = 0; step < 2000; ++step) {
        for (int i = 0; i < TOOL24_CLONES; ++i)
            shows[i].Look(tool->GetShow(i), step);
        int done = tool->Step();
        for (int i = 0; i < TOOL24_CLONES; ++i)
            if (appeared[i] < 0 && OnScreen(tool->GetClone(i))) appeared[i] = step;
        g_Map->Update(0);
        g_Screen->Present();
        if (done) break;
    }
    EXPECT_LT(appeared[0], appeared[1]);
    EXPECT_LT(appeared[1], appeared[2]);
    EXPECT_GE(appeared[0], 0);
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        EXPECT_GE(shows[i].started, 0) << i;
        EXPECT_GE(shows[i].hit, shows[i].started) << i;
    }
    // Each appearance starts only once the one before has reached its hit.
    for (int i = 1; i < TOOL24_CLONES; ++i)
        EXPECT_GT(shows[i].started, shows[i - 1].hit) << i;
    EXPECT_EQ(user->FindToolEffect(24), tool);
    MAPWALKER* leader = user->GetWalker();
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        MAPWALKER* clone = tool->GetClone(i);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetLeader(), leader) << "in chain order";
        EXPECT_EQ(clone->GetCloneMark(), 1u);
        EXPECT_EQ(Square(clone, 0), 3 - i);
        EXPECT_TRUE(Registered(user, 3 - i, 8)) << "the holder counts as present there";
        leader = clone;
    }
    user->GetToolEffects().Remove(tool);
    tool->Start(TOOL_MODE_END);
    int gone[TOOL24_CLONES] = {-1, -1, -1};
    for (int step = 0; step < 2000; ++step) {
        int done = tool->Step();
        for (int i = 0; i < TOOL24_CLONES; ++i)
            if (gone[i] < 0 && !tool->GetClone(i)) gone[i] = step;
        g_Map->Update(0);
        g_Screen->Present();
        if (done) break;
    }
    EXPECT_LT(gone[2], gone[1]);
    EXPECT_LT(gone[1], gone[0]);
    EXPECT_GE(gone[2], 0);
    EXPECT_FALSE(Registered(user, 3, 8));
    EXPECT_EQ(user->GetWalker()->GetFollower(), nullptr);
    tool->DeletingDtor(1);
}

TEST_F(CloneTest, AUseWithNoRoomBehindIsRefused) {
    LISTENER* user = Listener(0, 0, CONTROL_HUMAN, 1);
    TOOLOBJ* three = CreateTool(24);
    three->SetUser(user);
    EXPECT_EQ(three->CanUse(user), 0);
    EXPECT_EQ(user->lines, std::vector<uint32_t>{38});
    const float edge[2] = {0.0f, 8.0f};
    user->SetPosition(edge);
    TOOLOBJ* one = CreateTool(32);
    one->SetUser(user);
    EXPECT_EQ(one->CanUse(user), 0);
    EXPECT_EQ(user->lines.size(), 1u) << "tool 32 says nothing";
    three->DeletingDtor(1);
    one->DeletingDtor(1);
}

TEST_F(CloneTest, OneCloneStandsBehindItsHolderAndCopiesItsLook) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    TOOL32* tool = static_cast<TOOL32*>(Use(user, 32));
    MAPWALKER* clone = tool->GetClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetLeader(), user->GetWalker());
    EXPECT_EQ(clone->GetCloneMark(), 1u);
    EXPECT_EQ(Square(clone, 0), 3);
    uint32_t ids[4] = {40, 41, 42, 43};
    user->GetWalker()->SetAnimations(ids, 1, 1);
    uint32_t copied[4];
    clone->GetAnimationIds(copied);
    EXPECT_EQ(copied[2], 42u);
}

// The step on which tool 32's clone first stood in view, its holder's pose ending (a re-skin of
// the holder's figure) on the first step that found the clone made and still hidden, or never.
int StepCloneAppears(TOOL32* tool, PLAYER* user, bool poseEnds) {
    tool->SetUser(user);
    tool->Start(TOOL_MODE_USE);
    bool ended = false;
    for (int step = 0; step < 2000; ++step) {
        int done = tool->Step();
        if (OnScreen(tool->GetClone())) return step;
        if (poseEnds && !ended && tool->GetClone()) {
            user->SetAction(3);
            ended = true;
            if (OnScreen(tool->GetClone())) return step;
        }
        g_Map->Update(0);
        g_Screen->Present();
        if (done) break;
    }
    return -1;
}

TEST_F(CloneTest, OneCloneComesIntoViewAtItsAppearancesHitWhenTheHoldersPoseEndsBefore) {
    int appeared[2] = {-1, -1};
    for (int poseEnds = 0; poseEnds < 2; ++poseEnds) {
        PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
        user->SetAction(5);
        TOOL32* tool = static_cast<TOOL32*>(CreateTool(32));
        appeared[poseEnds] = StepCloneAppears(tool, user, poseEnds);
        if (user->FindToolEffect(32) == tool)
            user->RemoveToolEffect(tool);
        else
            tool->DeletingDtor(1);
        delete user;
        g_Players[0] = nullptr;
    }
    EXPECT_GT(appeared[0], 0);
    EXPECT_EQ(appeared[1], appeared[0]) << "on the same step as without the pose ending";
}

TEST_F(CloneTest, ClonesSavedAndLoadedStandWhereTheirToolKeepsThem) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    TOOL24* three = static_cast<TOOL24*>(Use(user, 24));
    int32_t squares[TOOL24_CLONES];
    for (int i = 0; i < TOOL24_CLONES; ++i)
        squares[i] = Square(three->GetClone(i), 0);
    uint8_t* bytes = three->Save();
    user->RemoveToolEffect(three);
    const float moved[2] = {9.0f, 8.0f};
    user->SetPosition(moved);
    TOOL24* loaded = static_cast<TOOL24*>(Reload(bytes));
    ASSERT_NE(loaded, nullptr);
    for (int i = 0; i < TOOL24_CLONES; ++i) {
        ASSERT_NE(loaded->GetClone(i), nullptr);
        EXPECT_EQ(Square(loaded->GetClone(i), 0), squares[i]) << "on its saved square";
        EXPECT_EQ(loaded->GetClone(i)->GetFacing(), (uint32_t)DIR_RIGHT);
    }
    uint8_t* again = loaded->Save();
    EXPECT_EQ(memcmp(bytes, again, TOOL_RECORD_SIZE), 0);
    MemFree(bytes);
    MemFree(again);
    loaded->DeletingDtor(1);
    // Tool 32's clone comes back behind its holder wherever it stood.
    TOOLOBJ* one = Use(user, 32);
    bytes = one->Save();
    user->RemoveToolEffect(one);
    const float later[2] = {12.0f, 8.0f};
    user->SetPosition(later);
    TOOL32* back = static_cast<TOOL32*>(Reload(bytes));
    ASSERT_NE(back->GetClone(), nullptr);
    EXPECT_EQ(Square(back->GetClone(), 0), 11);
    MemFree(bytes);
    back->DeletingDtor(1);
}
} // namespace
