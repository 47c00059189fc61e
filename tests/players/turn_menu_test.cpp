// The human turn menu: it slides in, each item ticks on the way to it, clicks, speaks once and
// leads to its state only once the menu has slid out; without PERM_USE_TOOL the tool item is
// out of reach; a used tool ends the turn 30 frames after its sequence, without a roll.
#include <gtest/gtest.h>

#include <set>

#include "engine/button_panel.h"
#include "engine/frame_wait.h"
#include "engine/hud_globals.h"
#include "players/turn_menu.h"
#include "rules/use_tool_panel.h"
#include "tests/players/turn_fixture.h"

namespace {
class TurnMenuTest : public TurnTest {
protected:
    // A human with one tool 20 in the bag (usable wherever it stands), its turn begun and the
    // menu slid in.
    PLAYER* MenuUp(uint32_t character) {
        PLAYER* p = Place(0, character, CONTROL_HUMAN, 4);
        Place(1, 3, CONTROL_COMPUTER, 6);
        p->GetToolCounts()[20] = 1;
        driver.Begin();
        slideFrames = driver.RunUntil([] { return !g_TurnWork.sliding; }, 40);
        PlatHeadlessClearAudioEvents();
        return p;
    }
    // Moves the focus right `moves` times and chooses; frames of the turn until its root has
    // gone, with the menu's place after each.
    std::vector<int> Choose(PLAYER* p, int moves) {
        for (int i = 0; i < moves; ++i)
            driver.pads[0].Press(PAD_RIGHT, 0);
        driver.pads[0].Press(0, PAD_BUTTON1);
        std::vector<int> places;
        for (int frame = 0; frame < 80 && StateOf(p) == TURN_ROOT; ++frame) {
            WaitNextFrame();
            p->StepTurn();
            g_Screen->Present();
            places.push_back(g_HudPanelBottom->x);
        }
        return places;
    }
    void EndCase() {
        driver.End();
        for (PLAYER*& q : g_Players) {
            delete q;
            q = nullptr;
        }
    }
    int slideFrames = 0;
};

TEST_F(TurnMenuTest, EachItemTicksClicksSpeaksOnceAndActsOnlyOnceTheMenuIsOut) {
    const uint32_t next[TURN_MENU_ITEMS] = {TURN_ROLL, TURN_USE_TOOL, TURN_SYSTEM_MENU,
                                            TURN_OVERVIEW, TURN_STATUS};
    for (int item = 0; item < TURN_MENU_ITEMS; ++item) {
        SCOPED_TRACE(item);
        PLAYER* p = MenuUp(2);
        // From x 365 to x 137 in 12 frames; the 13th sees it in place.
        EXPECT_EQ(slideFrames, 13);
        EXPECT_EQ(g_HudPanelBottom->x, TURN_MENU_BUILD_X);
        EXPECT_EQ(g_HudPanelBottom->clip.width, 12 * TURN_MENU_STEP);
        std::vector<int> places = Choose(p, item);
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(places.back(), TURN_MENU_HIDDEN_X) << "the state begins with the menu out";
        size_t sliding = 0;
        for (int x : places)
            sliding += x > TURN_MENU_BUILD_X && x < TURN_MENU_HIDDEN_X;
        EXPECT_EQ(sliding, 11u) << "the root waited through the whole slide";
        EXPECT_EQ(StateOf(p), next[item]);
        EXPECT_EQ(EffectCount(TURN_MENU_HOVER_SOUND), item);
        EXPECT_EQ(EffectCount(TURN_MENU_CLICK_SOUND), 1);
        for (int other = 0; other < TURN_MENU_ITEMS; ++other)
            EXPECT_EQ(VoiceCount(2, TURN_MENU_VOICE_CATEGORY, 11 + other), other == item) << other;
        EndCase();
    }
}

TEST_F(TurnMenuTest, WithoutToolUseTheToolItemIsOutOfReach) {
    PLAYER* p = Place(0, 4, CONTROL_HUMAN, 4);
    p->GetToolCounts()[3] = 2;
    Hold(p, PERM_USE_TOOL, 0);
    driver.Begin();
    driver.RunUntil([] { return !g_TurnWork.sliding; }, 40);
    const BUTTONITEM* tool = g_ButtonPanel->GetItem(TURN_MENU_TOOL);
    EXPECT_TRUE(tool->hitX & BUTTON_DISABLED);
    EXPECT_EQ(tool->selected, 1u) << "shown greyed";
    driver.pads[0].Press(PAD_RIGHT, 0);
    driver.RunUntil([&] { return driver.pads[0].Idle(); }, 10);
    EXPECT_EQ(g_ButtonPanel->GetFocused(), TURN_MENU_SYSTEM);
    driver.pads[0].Press(0, PAD_BUTTON1);
    driver.RunUntil([&] { return StateOf(p) != TURN_ROOT; }, 80);
    EXPECT_EQ(StateOf(p), TURN_SYSTEM_MENU);
}

TEST_F(TurnMenuTest, AUsedToolEndsTheTurnThirtyFramesAfterItsSequenceWithoutARoll) {
    PLAYER* p = MenuUp(5);
    Choose(p, 1);
    ASSERT_EQ(StateOf(p), TURN_USE_TOOL);
    driver.RunUntil(
        [] { return g_TurnWork.toolPanel && g_TurnWork.toolPanel->GetState() == POPUP_STANDING; },
        200);
    driver.pads[0].Press(0, PAD_BUTTON1);
    std::set<uint32_t> states;
    driver.RunUntil(
        [&] {
            states.insert(StateOf(p));
            return g_TurnWork.finished != 0;
        },
        2000);
    ASSERT_EQ(StateOf(p), TURN_TOOL_DONE);
    EXPECT_EQ(p->GetToolCounts()[20], 0u) << "taken from the bag";
    // Thirty frames of wait, and the turn ends in the frame after them.
    driver.RunUntil([] { return false; }, 30);
    EXPECT_EQ(g_CurrentPlayer, p);
    driver.Frame();
    EXPECT_NE(g_CurrentPlayer, p);
    EXPECT_EQ(states.count(TURN_ROLL), 0u);
}

TEST_F(TurnMenuTest, AToolThatCannotBeMadeIsSkippedAndTheTurnEndsAsAfterAUse) {
    PLAYER* p = MenuUp(5);
    STATEMACHINE* m = p->GetTurnMachine();
    SmSetArgWord(m, 0, 99);
    m->Enter(TURN_TOOL_DONE);
    EXPECT_EQ(g_TurnWork.tool, nullptr);
    EXPECT_EQ(driver.RunUntil([&] { return g_CurrentPlayer != p; }, 100), 31);
}
} // namespace

namespace {
TEST_F(TurnMenuTest, TheDieTicksInTurnsAsItsFacesGoBy) {
    g_GeneralFlag |= GENFLAG_NORMAL_SPEED; // the faces go by only at normal speed
    PLAYER* p = MenuUp(2);
    Choose(p, 0);
    ASSERT_EQ(StateOf(p), TURN_ROLL);
    driver.RunUntil([&] { return StateOf(p) != TURN_ROLL; }, 600);
    const uint32_t ticks[2] = {SampleHash(g_Sound->effectPack, 77),
                               SampleHash(g_Sound->effectPack, 78)};
    std::vector<int> heard;
    for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
        if (e.kind == PLAT_AUDIO_EV_PLAY && (e.hash == ticks[0] || e.hash == ticks[1]))
            heard.push_back(e.hash == ticks[0] ? 0 : 1);
    // The focus never moved, so the menu made no hover sound (77 too) among the ticks.
    ASSERT_GE(heard.size(), 3u);
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_NE(heard[i], heard[i - 1]) << "tick " << i;
    EndCase();
}
} // namespace
