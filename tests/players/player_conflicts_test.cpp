// The player's action word and the four conflict checks over the effects it holds: the same
// tool from the same user, the last of two displaced effects, the refusals of tool 4, and how
// site 1, being out of action and tool 38 shape the word.
#include <gtest/gtest.h>

#include <vector>

#include "players/player.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace {
// Pins down what the four conflict checks answer and which action word a player's state gives.
// TESTPLAYER puts effects straight into the player's lists, without the conflict handling of the
// normal way in, so a case can hold just the combination it wants. Held effects belong to the
// player, while an arriving one stays outside the lists and is freed by the test. The first two
// tests compare check results, the first also the held effect that is named; the last compares
// whole permission words.
class TESTPLAYER : public PLAYER {
public:
    TESTPLAYER() : PLAYER(CONTROL_HUMAN, 0) {}
    void Mark(uint32_t marks) { AddMarks(marks); }
    void PutOutOfAction() { m_Disabled = 1; }
    // Held effects, in list order; the player deletes them.
    TOOLOBJ* HoldTool(int32_t id, PLAYER* user) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        GetToolEffects().AddTail(tool);
        return tool;
    }
    EVENTOBJ* HoldEvent(uint32_t kind) {
        EVENTOBJ* event = CreateEvent(kind);
        GetEventEffects().AddTail(event);
        return event;
    }
};

// The arriving effect is named first, the held ones second.
enum CHECK { TOOL_VS_TOOLS, TOOL_VS_EVENTS, EVENT_VS_TOOLS, EVENT_VS_EVENTS };

TEST(PlayerConflicts, TheChecksReadTheTablesInListOrder) {
    PLAYER other(CONTROL_HUMAN, 1);
    const struct {
        const char* what;
        // Since the sign marks the user, tool 0 can be held here only as the holder's own.
        std::vector<int32_t> tools; // held tools, used by the holder (negative: by `other`)
        std::vector<uint32_t> events;
        CHECK check;
        int32_t incoming; // a tool id used by the holder, or an event kind
        // The matrix picks the table for the two checks of an arriving tool; the event checks take
        // no such argument.
        uint32_t matrix, result;
        int heldIndex; // the held effect returned: index into tools, else into events; -1 none
    } cases[] = {
        {"same tool, same user", {15}, {}, TOOL_VS_TOOLS, 15, 0, CONFLICT_REFUSED, -1},
        {"same tool, other user", {-15}, {}, TOOL_VS_TOOLS, 15, 0, CONFLICT_DISPLACE, 0},
        {"two displaced: the later", {-8, -14}, {}, TOOL_VS_TOOLS, 1, 0, CONFLICT_DISPLACE, 1},
        {"second table", {-1}, {}, TOOL_VS_TOOLS, 39, 1, CONFLICT_DISPLACE, 0},
        {"no interaction", {-1}, {}, TOOL_VS_TOOLS, 15, 0, CONFLICT_NONE, -1},
        {"event refuses a tool", {}, {6}, TOOL_VS_EVENTS, 10, 0, CONFLICT_REFUSED, 0},
        {"tool refuses an event", {-10}, {}, EVENT_VS_TOOLS, 7, 0, CONFLICT_REFUSED, 0},
        {"event displaces an event", {}, {1}, EVENT_VS_EVENTS, 14, 0, CONFLICT_DISPLACE, 0},
        {"event refuses its own kind", {}, {2, 14}, EVENT_VS_EVENTS, 14, 0, CONFLICT_REFUSED, 1},
    };
    for (const auto& c : cases) {
        TESTPLAYER holder;
        std::vector<TOOLOBJ*> tools;
        std::vector<EVENTOBJ*> events;
        for (int32_t t : c.tools)
            tools.push_back(holder.HoldTool(t < 0 ? -t : t, t < 0 ? (PLAYER*)&other : &holder));
        for (uint32_t k : c.events)
            events.push_back(holder.HoldEvent(k));
        uint32_t result = 0;
        // Starts null, so a case with heldIndex -1 also shows that the check named no effect.
        // Being refused for the same tool from the same user is such a case, while a refusal by a
        // held event names that event.
        void* held = nullptr;
        if (c.check == TOOL_VS_TOOLS || c.check == TOOL_VS_EVENTS) {
            TOOLOBJ* in = CreateTool(c.incoming);
            in->SetUser(&holder);
            if (c.check == TOOL_VS_TOOLS)
                result = holder.CheckToolVsTools(in, (TOOLOBJ**)&held, c.matrix);
            else
                result = holder.CheckToolVsEvents(in, (EVENTOBJ**)&held, c.matrix);
            // The check does not take the arriving tool over, so it is freed here; tools go
            // through DeletingDtor(1), events through delete.
            in->DeletingDtor(1);
        } else {
            EVENTOBJ* in = CreateEvent((uint32_t)c.incoming);
            if (c.check == EVENT_VS_TOOLS)
                result = holder.CheckEventVsTools(in, (TOOLOBJ**)&held);
            else
                result = holder.CheckEventVsEvents(in, (EVENTOBJ**)&held);
            delete in;
        }
        EXPECT_EQ(c.result, result) << c.what;
        void* expected = nullptr;
        // Index 1 means tool 14 for the held tools {-8, -14}, and the event of kind 14 for the
        // held events {2, 14}. A case that holds tools is looked up among the tools.
        if (c.heldIndex >= 0)
            expected = c.tools.empty() ? (void*)events[c.heldIndex] : (void*)tools[c.heldIndex];
        EXPECT_EQ(expected, held) << c.what;
    }
}

// Both checks get null for the held effect, so only the result counts here.
TEST(PlayerConflicts, Tool4RefusesEveryEventButKind10AndEveryTool) {
    PLAYER other(CONTROL_HUMAN, 1);
    TESTPLAYER holder;
    // Used by the other player, so when the loop below brings the holder's own tool 4, its refusal
    // cannot come from the rule about the same tool from the same user.
    holder.HoldTool(4, &other);
    for (uint32_t kind = 0; kind < EVENT_KIND_COUNT; ++kind) {
        EVENTOBJ* in = CreateEvent(kind);
        EXPECT_EQ(kind == 10 ? CONFLICT_NONE : CONFLICT_REFUSED,
                  holder.CheckEventVsTools(in, nullptr))
            << kind;
        delete in;
    }
    for (int32_t id = 0; id < CARRIED_TOOL_KINDS; ++id) {
        TOOLOBJ* in = CreateTool(id);
        in->SetUser(&holder);
        EXPECT_EQ(CONFLICT_REFUSED, holder.CheckToolVsTools(in, nullptr, 0)) << id;
        in->DeletingDtor(1);
    }
}

TEST(PlayerConflicts, TheActionWordFromMarksPlacesAndEffects) {
    const struct {
        const char* what;
        uint32_t flags;
        bool outOfAction;
        int32_t tool;   // -1: none
        uint32_t event; // EVENT_KIND_COUNT: none
        // The plain word has all of 0xFFF set. Site 3 clears 0x505 of it, being out of action
        // clears 0xD24 and tool 38 clears 0x0F8, while event 23 adds 0x18000 to what tool 38 left.
        uint32_t word;
    } cases[] = {
        {"plain", 0, false, -1, EVENT_KIND_COUNT, 0xFFF | PERM_MARK_NO_GUARD_TOOLS},
        {"site 1 drops even the marks", PF_IN_SITE1, false, -1, EVENT_KIND_COUNT, PERM_TURN},
        {"site 3", PF_IN_SITE3, false, -1, EVENT_KIND_COUNT, 0xAFA | PERM_MARK_NO_GUARD_TOOLS},
        {"out of action", 0, true, -1, EVENT_KIND_COUNT, 0x2DB | PERM_MARK_NO_GUARD_TOOLS},
        {"tool 38", 0, false, 38, EVENT_KIND_COUNT,
         0xF07 | STATUS_PASS_THROUGH | PERM_MARK_NO_GUARD_TOOLS},
        {"event 23 after tool 38", 0, false, 38, 23,
         0xF07 | STATUS_PASS_THROUGH | 0x18000 | PERM_MARK_NO_GUARD_TOOLS},
    };
    for (const auto& c : cases) {
        TESTPLAYER player;
        // Each case gets the mark, so its absence from the site 1 word shows that the site drops
        // it.
        player.Mark(PERM_MARK_NO_GUARD_TOOLS);
        player.SetFlags(c.flags);
        if (c.outOfAction) player.PutOutOfAction();
        if (c.tool >= 0) player.HoldTool(c.tool, &player);
        // EVENT_KIND_COUNT is one past the last kind and so stands for no event.
        if (c.event < EVENT_KIND_COUNT) player.HoldEvent(c.event);
        EXPECT_EQ(c.word, player.GetPermissions()) << c.what;
    }
}
} // namespace
