// The turn cycle: a turn that cannot be played ends in the root's entry, an extra turn comes
// once and does not count the day down again, the day's count-down and gift come once a game
// day whatever its rounds, and players of one control type share one machine.
#include <gtest/gtest.h>

#include "engine/hud_globals.h"
#include "rules/event_obj.h"
#include "tests/players/turn_fixture.h"

namespace {
using TurnCycleTest = TurnTest;

// A lasting event of some days without the kinds' own behaviour.
class DAYSEVENT : public EVENTOBJ {
public:
    explicit DAYSEVENT(uint32_t days) {
        m_Kind = 20;
        m_Group = EVENT_GROUP_GOOD;
        m_Duration = m_DaysLeft = days;
    }
};

DAYSEVENT* HoldEvent(PLAYER* p, uint32_t days) {
    DAYSEVENT* e = new DAYSEVENT(days);
    e->SetTarget(p);
    p->GetEventEffects().AddTail(e);
    return e;
}

TEST_F(TurnCycleTest, ATurnThatCannotBePlayedEndsInTheRootsEntry) {
    enum { DISABLED, NO_TURN };
    for (int c : {DISABLED, NO_TURN}) {
        SCOPED_TRACE(c);
        PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
        Place(1, 3, CONTROL_COMPUTER, 6);
        MASKTOOL* blocker = nullptr;
        if (c == DISABLED)
            p->SetDisabled();
        else
            blocker = Hold(p, PERM_TURN, 0);
        driver.pads[0].SetAnswering(true);
        PlatHeadlessClearAudioEvents();
        driver.Begin();
        EXPECT_EQ(VoiceCount(2, 0, 75), c == DISABLED ? 1 : 0) << "message 76";
        if (blocker) {
            EXPECT_EQ(blocker->hits, 1) << "the effect that takes the turn shows";
        }
        EXPECT_EQ(p->IsTurnOverSet(), 1u);
        p->StepTurn();
        EXPECT_EQ(StateOf(p), TURN_ROOT) << "nothing is rolled";
        EXPECT_EQ(g_HudPanelBottom->x, 640) << "no menu";
        EXPECT_EQ(p->PollTurnOver(), 1u);
        driver.End();
        for (PLAYER*& q : g_Players) {
            delete q;
            q = nullptr;
        }
    }
}

TEST_F(TurnCycleTest, AnExtraTurnComesOnceAndTheDayIsCountedDownOnlyBeforeTheFirst) {
    PLAYER* p = Place(0, 3, CONTROL_COMPUTER, 4);
    p->SetFlags(PF_TURN_OVER); // a turn finished the day before
    MASKTOOL* extra = Hold(p, 0, PERM_EXTRA_TURN);
    p->StartTurn();
    // Each turn rolls and walks; the first ending starts the extra turn in its place.
    int ends = 0, frame = 0;
    for (; frame < 5000 && !ends; ++frame) {
        p->StepTurn();
        ends += (int)p->PollTurnOver();
        g_Map->Update(0);
    }
    ASSERT_EQ(ends, 1) << "after " << frame << " frames";
    EXPECT_EQ(extra->hits, 1) << "the effect that grants it is set off once";
    EXPECT_EQ(extra->GetUses(), 4u) << "one count-down";
    EXPECT_EQ(p->GetFlags() & (PF_TURN_OVER | PF_EXTRA_TURN_RUNNING), (uint32_t)PF_TURN_OVER);
    p->StopTurn();
}

TEST_F(TurnCycleTest, TheCountDownAndTheGiftComeOnceAGameDayAtItsFirstRound) {
    // Kelvar's gift on the first of the month is a tool 36.
    PLAYER* a = Place(0, 1, CONTROL_COMPUTER, 4);
    PLAYER* b = Place(1, 3, CONTROL_COMPUTER, 6);
    // Four computer players, as a game of computers alone goes on past its first day.
    Place(2, 4, CONTROL_COMPUTER, 8);
    Place(3, 2, CONTROL_COMPUTER, 10);
    // Kept from using tools and from the shop, so the gift stays in the bag to be counted.
    MASKTOOL* toolA = Hold(a, PERM_USE_TOOL | PERM_TOOL_SHOP, 0);
    MASKTOOL* toolB = Hold(b, 0, 0);
    DAYSEVENT* eventB = HoldEvent(b, 9);
    SetLiveCalendar({1, 31, 2001, 3, 0});
    g_RoundPerDay = 2;
    driver.Begin();
    driver.RunUntil([&] { return driver.rounds == 6; }, 20000);
    ASSERT_EQ(driver.days, 3u);
    EXPECT_EQ(g_Month * 100 + g_Day, 203u);
    // On 31 January neither had finished a turn; on 1 and 2 February both were counted down,
    // and the first seat's turn of 3 February has begun.
    EXPECT_EQ(toolA->GetUses(), 2u);
    EXPECT_EQ(toolB->GetUses(), 3u);
    EXPECT_EQ(eventB->GetDaysLeft(), 7u);
    EXPECT_EQ(a->GetToolCounts()[36], 1u) << "one gift";
}

TEST_F(TurnCycleTest, PlayersOfOneControlTypeShareTheMachineAndNothingOfTheFirstTurnStays) {
    PLAYER* a = Place(0, 2, CONTROL_HUMAN, 4);
    PLAYER* b = Place(1, 4, CONTROL_HUMAN, 6);
    driver.Begin();
    // The first player opens the status page from the menu.
    driver.RunUntil([] { return !g_TurnWork.sliding; }, 30);
    for (int i = 0; i < 4; ++i)
        driver.pads[0].Press(PAD_RIGHT, 0);
    driver.pads[0].Press(0, PAD_BUTTON1);
    driver.RunUntil([&] { return g_TurnWork.statusPanel != nullptr; }, 60);
    ASSERT_EQ(StateOf(a), TURN_STATUS);
    a->StopTurn();
    b->StartTurn();
    EXPECT_EQ(a->GetTurnMachine(), g_HumanTurnStates);
    EXPECT_EQ(b->GetTurnMachine(), g_HumanTurnStates);
    EXPECT_EQ(g_HumanTurnStates->userData, b);
    EXPECT_EQ(StateOf(b), TURN_ROOT);
    EXPECT_EQ(g_TurnWork.statusPanel, nullptr) << "closed with the first turn";
    EXPECT_TRUE(g_TurnWork.sliding && g_TurnWork.slidingIn) << "the menu comes for the second";
    b->StopTurn();
    g_CurrentPlayer = nullptr;
}
} // namespace
