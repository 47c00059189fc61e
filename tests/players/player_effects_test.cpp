// Effects in force on a player: a use more for a tool that arrives between the holder's turns,
// every displaced effect taken off, the grudge an attack leaves, the effect that answers for a
// blocked bit, and tool 17's pass-on of a bad event.
#include <gtest/gtest.h>

#include "players/event_column.h"
#include "rules/event_obj.h"
#include "tests/rules/tool_fixture.h"

namespace {
using PlayerEffectsTest = ToolTest;

// An event of a chosen kind and group without the kinds' own behaviour.
class PLAINEVENT : public EVENTOBJ {
public:
    // Total and remaining days start equal, as for an event that has not yet run a day.
    PLAINEVENT(uint32_t kind, uint32_t group, uint32_t days) {
        m_Kind = kind;
        m_Group = group;
        m_Duration = m_DaysLeft = days;
    }
};

// The new tool is in no list yet: the caller either hands it to a player or frees it with
// DeletingDtor(1).
TOOLOBJ* Tool(int32_t id, PLAYER* user) {
    TOOLOBJ* tool = CreateTool(id);
    tool->SetUser(user);
    return tool;
}

TEST_F(PlayerEffectsTest, ATimedEffectGainsAUseOnlyWhenItArrivesBetweenTheHoldersTurns) {
    struct CASE {
        // Tool 18 starts with 5 uses. Only a holder who has played and whose turn is not active
        // gets the sixth; before the first turn, or during a turn, it stays at 5.
        uint32_t flags, uses;
    } cases[] = {{0, 5}, {PF_HAS_PLAYED, 6}, {PF_HAS_PLAYED | PF_TURN_ACTIVE, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.flags);
        PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
        p->SetFlags(c.flags);
        TOOLOBJ* tool = Tool(18, p);
        EXPECT_EQ(p->AddToolEffect(tool, 0), 1u);
        EXPECT_EQ(tool->GetUses(), c.uses);
        TOOLOBJ* once = Tool(0, p);
        p->AddToolEffect(once, 0);
        EXPECT_FALSE(p->HasToolEffect(0)) << "a tool that acts once is never held";
        // AddToolEffect did not keep this tool, so it is still the test's to free, unlike tool 18,
        // which the player now holds.
        once->DeletingDtor(1);
        delete p;
        // Clears the slot so that it does not point at the deleted player when the next case seats
        // a new one.
        g_Players[0] = nullptr;
    }
}

TEST_F(PlayerEffectsTest, AnIncomingToolTakesOffEveryEffectItDisplaces) {
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    PLAYER* other = Seat(1, 2, CONTROL_HUMAN, 8);
    // Tools 10 and 11 both give way to tool 18 under the first table.
    p->AddToolEffect(Tool(10, p), 0);
    p->AddToolEffect(Tool(11, p), 0);
    // Comes from the other player and does not conflict with tool 18, so it must survive the
    // displacement.
    p->AddToolEffect(Tool(3, other), 0);
    TOOLOBJ* incoming = Tool(18, p);
    TOOLOBJ* held = nullptr;
    // The check only reports: it names one displaced effect, though both 10 and 11 give way.
    // Taking them off is left to AddToolEffect below.
    EXPECT_EQ(p->CheckToolVsTools(incoming, &held, 0), (uint32_t)CONFLICT_DISPLACE);
    EXPECT_TRUE(held && held->IsId(11)) << "the later displaced effect is named";
    p->AddToolEffect(incoming, 0);
    EXPECT_FALSE(p->HasToolEffect(10));
    EXPECT_FALSE(p->HasToolEffect(11));
    EXPECT_TRUE(p->HasToolEffect(3));
    EXPECT_TRUE(p->HasToolEffect(18));
    TOOLOBJ* again = Tool(3, other);
    EXPECT_EQ(p->ResolveToolConflicts(again, 0), (uint32_t)CONFLICT_REFUSED)
        << "the same tool from the same user";
    // A refused tool joins no list, so it is freed here.
    again->DeletingDtor(1);
}

TEST_F(PlayerEffectsTest, OnlyAnAttackByAnotherPlayerRaisesTheGrudge) {
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    PLAYER* attacker = Seat(1, 4, CONTROL_HUMAN, 8);
    // This parameter is the size of the rise: with 7 in it, tool 15 from the attacker lifts the
    // attitude by exactly 7.
    p->GetParameters()[112] = 7;
    // The attacker sits in seat 1, but the attitude is found under 4, the second argument given to
    // Seat.
    int32_t before = p->GetAttitudes()[4];
    struct CASE {
        int32_t id;
        PLAYER* user;
        int32_t rise;
    } cases[] = {{15, attacker, 7}, {26, attacker, 0}, {18, attacker, 0}, {15, p, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.id);
        int32_t was = p->GetAttitudes()[4];
        TOOLOBJ* tool = Tool(c.id, c.user);
        p->AddGrudge(tool);
        EXPECT_EQ(p->GetAttitudes()[4] - was, c.rise);
        tool->DeletingDtor(1);
    }
    // The rises add up over the cases, 7 + 0 + 0 + 0, because the player is not seated anew
    // between them.
    EXPECT_EQ(p->GetAttitudes()[4], before + 7);
}

TEST_F(PlayerEffectsTest, TheToolThatDeniesABitAnswersForItAndStaysHeld) {
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    TOOLOBJ* guard = Tool(19, p);
    p->AddToolEffect(guard, 0);
    EXPECT_FALSE(p->GetPermissions() & PERM_TARGETABLE);
    // Answering for the bit changes the tool's mode but does not take it off; RemoveEffects does
    // that below, after which guard must not be used.
    p->TriggerEffect(PERM_TARGETABLE);
    EXPECT_EQ(guard->GetMode(), (uint32_t)TOOL_MODE_COUNTERED);
    EXPECT_TRUE(p->HasToolEffect(19));
    p->TriggerEffect(PERM_BUY_LOT); // nothing answers: nothing happens
    p->RemoveEffects(PERM_TARGETABLE, 0);
    EXPECT_FALSE(p->HasToolEffect(19));
    EXPECT_TRUE(p->GetPermissions() & PERM_TARGETABLE);
}

TEST_F(PlayerEffectsTest, ToolSeventeenPassesOnlyABadEventAndIsSpentEitherWay) {
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    PLAYER* link = Seat(1, 2, CONTROL_HUMAN, 8);
    // Each successful or failed pass-on of a bad event uses the tool up, so a fresh one aimed at
    // the link is needed before the next try.
    auto hold = [&] {
        TOOLOBJ* t = Tool(17, p);
        t->SetTarget(link);
        p->AddToolEffect(t, 0);
    };
    hold();
    PLAINEVENT good(EVENT_ID_2, EVENT_GROUP_GOOD, 5);
    EXPECT_EQ(p->PassOnEvent(&good), nullptr);
    EXPECT_TRUE(p->HasToolEffect(17)) << "a good event leaves it";
    // PassOnEvent only returns who should get the event, so one on the stack can be offered twice.
    PLAINEVENT bad(EVENT_ID_16, EVENT_GROUP_BAD, 5);
    EXPECT_EQ(p->PassOnEvent(&bad), link);
    EXPECT_FALSE(p->HasToolEffect(17));
    hold();
    link->SetFlags(PF_OUT_OF_GAME);
    EXPECT_EQ(p->PassOnEvent(&bad), nullptr) << "an absent link takes nothing";
    EXPECT_FALSE(p->HasToolEffect(17)) << "spent all the same";
    // Tool 17 is already spent here, so this covers a null event with nothing held.
    EXPECT_EQ(p->PassOnEvent(nullptr), nullptr);
}
} // namespace

namespace {
TEST_F(PlayerEffectsTest, ALastingEventJoinsTheColumnAndLeavesItWithItsBadge) {
    g_EventsPack = new RESPACK();
    // ASSERT ends the test at once if the pack cannot be opened, before any player is seated.
    ASSERT_NE(g_EventsPack->Open("Events.dat", 1 << 20, 0), 0);
    PLAYER* p = Seat(0, 0, CONTROL_HUMAN);
    ASSERT_NE(p->GetEventColumn(), nullptr);
    // Played but not in an active turn: the same state that gives tool 18 its additional use.
    p->SetFlags(PF_HAS_PLAYED);
    p->ShowEffectIcons(1); // the column animates on its screen layer
    EVENTOBJ* bad = CreateEvent(EVENT_NO_BUYING);
    EVENTOBJ* good = CreateEvent(EVENT_ID_2);
    p->AddEvent(bad);
    p->AddEvent(good);
    EXPECT_EQ(bad->GetTarget(), p);
    EXPECT_EQ(bad->GetDaysLeft(), 6u) << "arrived between the player's turns";
    // Both sides are summed, so the test does not depend on which side either event joins.
    EXPECT_EQ(p->GetEventColumn()->CountOn(0) + p->GetEventColumn()->CountOn(1), 2u);
    EXPECT_FALSE(p->GetPermissions() & PERM_BUY_LOT);
    EXPECT_EQ(p->GetEventColumn()->IsBusy(), 0) << "each addition waited for the column";
    // Only the event that denies buying goes. The good one stays, which leaves a count of 1, and
    // bad must not be used from here on.
    p->RemoveEffects(PERM_BUY_LOT, 0);
    EXPECT_EQ(p->GetEventEffect(EVENT_NO_BUYING), nullptr);
    EXPECT_EQ(p->GetEventColumn()->CountOn(0) + p->GetEventColumn()->CountOn(1), 1u);
    EXPECT_TRUE(p->GetPermissions() & PERM_BUY_LOT);
    // The player, and its column with it, goes before the pack is closed.
    delete p;
    g_Players[0] = nullptr;
    delete g_EventsPack;
    g_EventsPack = nullptr;
}
} // namespace
