// The use sequence: the card and the user's voice, the choice state by control type, the
// counter sequence of a used tool, the modal run's limit, whom a tool may be aimed at, the turn
// aside by tool 7, and the fan of held tools.
#include <gtest/gtest.h>

#include "engine/marker_wait.h"
#include "engine/state_machine.h"
#include "platform/headless.h"
#include "players/game_settings.h"
#include "rules/tool_kinds.h"
#include "tests/rules/tool_fixture.h"

namespace {
using ToolUseTest = ToolTest;

uint32_t StateOf(TOOLOBJ* tool) {
    STATEMACHINE* m = tool->GetMachine();
    return m->current ? m->current->id : 0xFFFFFFFFu;
}

// Steps the tool until its machine leaves the state; the steps taken.
int StepsIn(TOOLOBJ* tool, uint32_t state) {
    int n = 0;
    while (StateOf(tool) == state && n < 2000) {
        tool->Step();
        g_Map->Update(0);
        g_Screen->Present();
        ++n;
    }
    return n;
}

TEST_F(ToolUseTest, TheCardPlaysTwiceWithTheVoiceThenTheChoiceByControlType) {
    ANIMSEQ card(g_ToolsPack, g_Sprite1Pack, TOOL_CARD_ANIMATION, nullptr, 0);
    const int frames = (int)card.GetFrameCount();
    ASSERT_GT(frames, 1);
    struct CASE {
        uint32_t control, next;
    } cases[] = {{CONTROL_HUMAN, TOOL_STATE_HUMAN_CHOICE},
                 {CONTROL_COMPUTER, TOOL_STATE_AI_CHOICE}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.control);
        PlatHeadlessClearAudioEvents();
        PLAYER* user = Seat(0, 3, c.control);
        TOOLOBJ* tool = CreateTool(18);
        tool->SetUser(user);
        tool->Start(TOOL_MODE_USE);
        EXPECT_TRUE(g_GeneralFlag & GENFLAG_TOOL_IN_USE);
        EXPECT_TRUE(Played(VoiceHash(3, 2, 18))) << "the user's voice for this tool";
        int steps = StepsIn(tool, TOOL_STATE_CARD);
        EXPECT_GE(steps, 2 * frames - 2);
        EXPECT_LE(steps, 2 * frames + 2);
        EXPECT_EQ(StateOf(tool), c.next);
        EXPECT_FALSE(g_GeneralFlag & GENFLAG_TOOL_IN_USE);
        EXPECT_GT(StepToEnd(tool), 0) << "the use goes through to the end";
        EXPECT_TRUE(user->HasToolEffect(18)) << "and leaves the tool on its user";
        delete user; // with the tool it holds
        g_Players[0] = nullptr;
    }
}

TEST_F(ToolUseTest, AUsedToolStartedCounteredRunsItsWholeCounterSequence) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER);
    TOOLOBJ* tool = CreateTool(18);
    tool->SetUser(user);
    tool->Start(TOOL_MODE_USE);
    ASSERT_GT(StepToEnd(tool), 0);
    tool->ShowInFan(0, 1, 1);
    // Let the icon settle on its last frame before the hit replays it.
    for (int i = 0; i < 3; ++i)
        g_Screen->Present();
    // Set off as TriggerEffect sets it off: the hit first.
    tool->OnHit();
    tool->Start(TOOL_MODE_COUNTERED);
    EXPECT_EQ(tool->GetMode(), (uint32_t)TOOL_MODE_COUNTERED);
    EXPECT_EQ(tool->Step(), 0) << "the request left by the use is not taken again";
    uint32_t before = PlatHeadlessFramesPresented();
    tool->RunModal();
    uint32_t ran = PlatHeadlessFramesPresented() - before;
    EXPECT_GT(ran, 1u);
    EXPECT_LT(ran, (uint32_t)MARKER_WAIT_FRAMES);
    EXPECT_EQ(tool->GetMachine()->current, nullptr);
    EXPECT_TRUE(user->HasToolEffect(18)) << "a set-off tool stays held";
}

// A tool whose end never finishes.
class ENDLESSTOOL : public TOOLOBJ {
public:
    ENDLESSTOOL() : TOOLOBJ(5) {}
    uint32_t StateEnd(STATEMACHINE*) override { return 0; }
};

TEST_F(ToolUseTest, AModalRunGivesUpAfter450Frames) {
    ENDLESSTOOL tool;
    tool.Start(TOOL_MODE_END);
    uint32_t before = PlatHeadlessFramesPresented();
    EXPECT_EQ(tool.RunModal(), 1);
    // A modal run is bounded as every marker wait is.
    EXPECT_EQ(PlatHeadlessFramesPresented() - before, (uint32_t)MARKER_WAIT_FRAMES);
}

TEST_F(ToolUseTest, ToolSevenTurnsAToolAsideOnlyToALinkThatCanTakeIt) {
    enum { PLAIN, ABSENT, GUARDED } kinds[] = {PLAIN, ABSENT, GUARDED};
    for (auto kind : kinds) {
        SCOPED_TRACE(kind);
        PLAYER* user = Seat(0, 0, CONTROL_HUMAN, 2);
        PLAYER* target = Seat(1, 2, CONTROL_HUMAN, 6);
        PLAYER* link = Seat(2, 4, CONTROL_HUMAN, 10);
        TOOLOBJ* redirect = CreateTool(TOOL_REDIRECT);
        redirect->SetUser(target);
        redirect->SetTarget(link);
        target->AddToolEffect(redirect, 0);
        if (kind == ABSENT) link->SetFlags(PF_OUT_OF_GAME);
        if (kind == GUARDED) {
            TOOLOBJ* guard = CreateTool(TOOL_TARGET_GUARD);
            guard->SetUser(link);
            link->AddToolEffect(guard, 0);
        }
        TOOLOBJ* tool = CreateTool(15);
        tool->SetUser(user);
        PLAYER* hit = tool->TurnAside(target);
        EXPECT_EQ(hit, kind == PLAIN ? link : target);
        EXPECT_EQ(target->HasToolEffect(TOOL_REDIRECT), kind == PLAIN ? 0u : 1u)
            << "tool 7 is spent only by a turn aside";
        tool->DeletingDtor(1);
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

TEST_F(ToolUseTest, TheBaseTargetRuleKeepsCharacterOneOffCharacterThreeAndHonoursToolTwentySeven) {
    PLAYER* one = Seat(0, 1, CONTROL_HUMAN, 2);
    PLAYER* three = Seat(1, 3, CONTROL_HUMAN, 6);
    PLAYER* other = Seat(2, 0, CONTROL_HUMAN, 10);
    TOOLOBJ* fromOne = CreateTool(15);
    fromOne->SetUser(one);
    TOOLOBJ* fromThree = CreateTool(15);
    fromThree->SetUser(three);
    EXPECT_FALSE(fromOne->CanTarget(three));
    EXPECT_TRUE(fromOne->CanTarget(other));
    EXPECT_TRUE(fromThree->CanTarget(one));
    EXPECT_FALSE(fromThree->CanTarget(nullptr));
    // Player "other" put tool 27 on character 3: 3 can no longer aim at it.
    TOOLOBJ* noAim = CreateTool(TOOL_NO_AIM_BACK);
    noAim->SetUser(other);
    three->AddToolEffect(noAim, 1);
    EXPECT_FALSE(fromThree->CanTarget(other));
    EXPECT_TRUE(fromOne->CanTarget(other));
    EXPECT_EQ(TOOLOBJ::TargetFilter(other, nullptr), 0u);
    fromOne->DeletingDtor(1);
    fromThree->DeletingDtor(1);
}

TEST_F(ToolUseTest, TheFanSpreadsOneTwoAndThreeIconsOverThreeQuartersOfACircle) {
    struct CASE {
        uint32_t count;
        int32_t xy[3][2];
    } cases[] = {{1, {{491, 350}}},
                 {2, {{498, 402}, {522, 309}}},
                 {3, {{515, 421}, {491, 350}, {548, 300}}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.count);
        for (uint32_t i = 0; i < c.count; ++i) {
            TOOLOBJ* tool = CreateTool(5);
            tool->ShowInFan(i, c.count, 1);
            int32_t x, y;
            tool->GetFanPosition(&x, &y);
            EXPECT_EQ(x, c.xy[i][0]);
            EXPECT_EQ(y, c.xy[i][1]);
            EXPECT_EQ(g_Screen->FindLayer(tool->GetFanIcon()), 20 + (int)i);
            tool->ShowInFan(i, c.count, 0);
            EXPECT_EQ(g_Screen->FindLayer(tool->GetFanIcon()), -1) << "hidden, kept";
            EXPECT_NE(tool->GetFanIcon(), nullptr);
            tool->DeletingDtor(1);
        }
    }
    TOOLOBJ* far = CreateTool(5);
    far->ShowInFan(18, 19, 1);
    EXPECT_EQ(g_Screen->FindLayer(far->GetFanIcon()), -1) << "no icon past layer 37";
    far->DeletingDtor(1);
}
} // namespace

namespace {
// The computer's choice of an aimed tool whose target is gone: nothing is turned aside and the
// use runs to its end without a player to act on.
class AIMEDTOOL : public STATUSTOOL {
public:
    AIMEDTOOL() : STATUSTOOL(15) { SetKind(GetToolRow(15)); }
    uint32_t StateComputerChoice(STATEMACHINE* machine) override { return TryCounter(machine); }
};

TEST_F(ToolUseTest, AnAimedToolWithoutATargetRunsToItsEndSafely) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER);
    AIMEDTOOL tool;
    tool.SetUser(user);
    tool.SetTarget(nullptr);
    EXPECT_EQ(tool.TurnAside(nullptr), nullptr);
    tool.Start(TOOL_MODE_USE);
    EXPECT_GT(StepToEnd(&tool), 0);
    EXPECT_EQ(tool.GetActedOn(), nullptr);
}
} // namespace
