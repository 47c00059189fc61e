// Lasting events through a player's save record: a player out of action (kind 21) and a small
// player (kind 22) saved and rebuilt into a fresh player are still out of action and small, with
// the event held for the days it had left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/memory.h"
#include "platform/little_endian.h"
#include "tests/rules/event_act_fixture.h"

namespace {
using EventRoundTripTest = EventActTest;

TEST_F(EventRoundTripTest, OutOfActionAndSmallPlayersStaySoAfterTheirRecordIsLoaded) {
    const struct {
        uint32_t kind;
        bool disabled, small;
    } cases[] = {{EVENT_TRANSFORM, true, false}, {EVENT_SHRINK, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PLAYER* old = Computer(1, 2, 6);
        auto event = Make(c.kind, 1000, 0);
        ASSERT_TRUE(event->CanApply(old));
        Act(event, old);
        EVENTOBJ* held = old->GetEventEffect(c.kind);
        ASSERT_NE(held, nullptr);
        held->DayPassed();
        const uint32_t daysLeft = held->GetDaysLeft();
        uint8_t* r = old->SaveRecord();
        ASSERT_NE(r, nullptr);
        const std::vector<uint8_t> saved(r, r + GetLE32(r) + 4);
        MemFree(r);
        old->LeaveGame();
        delete old;

        PLAYER* p = CreatePlayer(2, CONTROL_COMPUTER, 1);
        g_Players[1] = p;
        ASSERT_EQ(p->LoadRecord(saved.data(), (uint32_t)saved.size()), 1);
        const EVENTOBJ* loaded = p->GetEventEffect(c.kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetTarget(), p);
        EXPECT_EQ(loaded->GetDaysLeft(), daysLeft);
        EXPECT_EQ(p->IsDisabled() != 0, c.disabled);
        EXPECT_EQ(p->GetAnimSet() != 0, c.small);
        delete p;
        g_Players[1] = nullptr;
    }
}
} // namespace
