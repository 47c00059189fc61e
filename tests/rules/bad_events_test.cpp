// What the lasting bad kinds do: who takes them (the drawer, every player, tool 17's link), the
// line a blocked action draws from its holder, the figure out of action and the small figure
// for as long as they last, and the price paid to a tool-34 holder.
#include <gtest/gtest.h>

#include "rules/bad_events.h"
#include "rules/event_kind_table.h"
#include "tests/rules/event_act_fixture.h"

namespace {
using BadEventsTest = EventActTest;

// Puts a tool into its held state directly: user and target are set and it joins the holder's
// effects without CanUse, Start or Step, so nothing of its use is played. The target matters for a
// tool that points at another player, as 17 does below; it stays null otherwise.
TOOLOBJ* HoldTool(PLAYER* holder, int32_t id, PLAYER* target = nullptr) {
    TOOLOBJ* tool = CreateTool(id);
    tool->SetUser(holder);
    tool->SetTarget(target);
    holder->AddToolEffect(tool, 0);
    return tool;
}

// The third argument of Make fixes the draw, so both sides of the limit can be tested: at 500 the
// event stays with its drawer alone, at 501 the other player in the game holds one too.
TEST_F(BadEventsTest, TheAllPlayersDrawDecidesWhoHoldsTheEvent) {
    struct CASE {
        int draw;
        bool othersHold;
    } cases[] = {{500, false}, {501, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.draw);
        PLAYER* drawer = Computer(0, 0, 2);
        PLAYER* other = Computer(1, 2, 6);
        PLAYER* gone = Computer(2, 4, 10);
        // Marked before Act so that the 501 pass has someone to leave out; at 500 this player
        // would get nothing anyway.
        gone->SetFlags(PF_OUT_OF_GAME);
        auto event = Make(EVENT_NO_TOOLS, 1000, c.draw);
        ASSERT_TRUE(event->CanApply(drawer));
        Act(event, drawer);
        EXPECT_NE(drawer->GetEventEffect(EVENT_NO_TOOLS), nullptr);
        EXPECT_EQ(other->GetEventEffect(EVENT_NO_TOOLS) != nullptr, c.othersHold);
        EXPECT_EQ(gone->GetEventEffect(EVENT_NO_TOOLS), nullptr) << "out of the game";
        EXPECT_FALSE(drawer->GetPermissions() & PERM_USE_TOOL);
        // Both passes use the same three seats. The loop variable is a reference, so the global
        // slot itself is cleared and the next pass finds no pointer to a deleted player.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

// Kind 23 is listed twice because it sets two status bits, and each bit must lead to the same
// kind's line. A fresh holder per row keeps one event from answering for another.
TEST_F(BadEventsTest, ABlockedActionDrawsTheHoldersLineWhereTheKindHasOne) {
    struct CASE {
        uint32_t kind, bit;
    } cases[] = {
        {16, PERM_COLLECT_RENT},       {17, PERM_BUY_LOT},           {18, PERM_OWN_LOT},
        {19, PERM_TOOL_SHOP},          {20, PERM_MINI_GAME},         {23, STATUS_NO_GOOD_EVENTS},
        {23, STATUS_PAYS_DOUBLE_RENT}, {24, STATUS_PAYS_DOUBLE_RENT}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind);
        PLAYER* holder = Computer(0, 1, 2);
        auto event = Make(c.kind, 1000, 0);
        Act(event, holder);
        EVENTOBJ* held = holder->GetEventEffect(c.kind);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(held->TestFlag(c.bit));
        const EVENTKINDROW* row = GetEventKindRow(c.kind);
        // Cleared after Act and just before the trigger, so a sound played while the event was
        // carried out can't pass for the holder's answer.
        PlatHeadlessClearAudioEvents();
        holder->TriggerEffect(c.bit);
        // A negative sample means the kind has no line for a blocked action. The check then turns
        // round: the line of the event itself must not be heard again.
        if (row->onTrigger.sample >= 0) {
            EXPECT_TRUE(Played(VoiceHash(1, 3, (uint32_t)row->onTrigger.sample)));
        } else {
            EXPECT_FALSE(Played(VoiceHash(1, 3, (uint32_t)row->said.sample))) << "the alert only";
        }
        delete holder;
        g_Players[0] = nullptr;
    }
}

// DayPassed does the countdown and returns false on the call that ends the event. For the
// transform, calls one to three return true with the player still disabled, and the fourth returns
// false and has already released the player.
TEST_F(BadEventsTest, TheTransformLastsFourCountdownsAndTheShrinkEndsWithItsLastDay) {
    PLAYER* drawer = Computer(0, 0, 2);
    drawer->SetFlags(PF_TURN_ACTIVE);
    auto transform = Make(EVENT_TRANSFORM);
    Act(transform, drawer);
    EVENTOBJ* held = drawer->GetEventEffect(EVENT_TRANSFORM);
    ASSERT_NE(held, nullptr);
    for (int day = 0; day < 3; ++day) {
        EXPECT_TRUE(held->DayPassed());
        EXPECT_EQ(drawer->IsDisabled(), 1u) << day;
    }
    EXPECT_FALSE(held->DayPassed());
    EXPECT_EQ(drawer->IsDisabled(), 0u);

    PLAYER* small = Computer(1, 2, 6);
    auto shrink = Make(EVENT_SHRINK, 1000, 0);
    Act(shrink, small);
    EVENTOBJ* tiny = small->GetEventEffect(EVENT_SHRINK);
    ASSERT_NE(tiny, nullptr);
    EXPECT_NE(small->GetAnimSet(), 0u);
    // With a draw of 0 the drawer would be the only one to shrink, so being small already leaves
    // nobody to take it.
    EXPECT_FALSE(Make(EVENT_SHRINK, 1000, 0)->CanApply(small)) << "already small";
    // The body is empty because the condition itself counts a day off. The number of days is left
    // open here; what counts is that the normal animation set, 0, is back once the call returns
    // false.
    while (tiny->DayPassed()) {
    }
    EXPECT_EQ(small->GetAnimSet(), 0u);
}

TEST_F(BadEventsTest, AShrinkForEveryoneDrawnByASmallPlayerShrinksTheOthersOnly) {
    PLAYER* drawer = Computer(0, 0, 2);
    PLAYER* other = Computer(1, 2, 6);
    PLAYER* third = Computer(2, 3, 10);
    // Small without holding the event, so an event found on the drawer afterwards could only have
    // come from this draw.
    drawer->SetSmall(1);
    auto shrink = Make(EVENT_SHRINK, 1000, 501);
    // The same small drawer would be refused at a draw of 0; at 501 the other two can still
    // shrink, which is enough for the event to apply.
    ASSERT_TRUE(shrink->CanApply(drawer));
    Act(shrink, drawer); // nobody takes this object: it is deleted
    EXPECT_EQ(drawer->GetEventEffect(EVENT_SHRINK), nullptr);
    for (PLAYER* p : {other, third}) {
        EXPECT_NE(p->GetAnimSet(), 0u);
        EXPECT_NE(p->GetEventEffect(EVENT_SHRINK), nullptr);
    }
}

TEST_F(BadEventsTest, ToolSeventeenPassesTheEventOnAndToolThirtyFourIsPaidItsPrice) {
    PLAYER* drawer = Computer(0, 0, 2, 100.0f);
    PLAYER* link = Computer(1, 2, 6, 100.0f);
    HoldTool(drawer, 17, link);
    HoldTool(link, 34);
    ASSERT_TRUE(link->HasToolEffect(34));
    // Anything but 1 shows whether the price is scaled: 1000 times 1.5 is 1500, so the link goes
    // from 100 to 1600. The drawer stays at 100, as the payment doesn't come out of that player's
    // cash.
    g_Inflation = 1.5f;
    auto event = Make(EVENT_ID_16);
    Act(event, drawer);
    EXPECT_EQ(drawer->GetEventEffect(EVENT_ID_16), nullptr);
    EXPECT_FALSE(drawer->HasToolEffect(17)) << "spent";
    EXPECT_NE(link->GetEventEffect(EVENT_ID_16), nullptr);
    EXPECT_FLOAT_EQ(Cash(link), 100.0f + 1500.0f);
    EXPECT_FLOAT_EQ(Cash(drawer), 100.0f);
}
} // namespace
