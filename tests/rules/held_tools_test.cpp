// The held-tool table against the code that puts each kind in force: a computer player uses each
// kind kept as an effect, aimed at another seat where its row says it goes to a target or links
// one, and the tool ends held by the player the row names, with a record the table takes; and the
// conflict tables leave one tool with a figure at most on a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_wait.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/conflict_matrices.h"
#include "rules/held_tools.h"
#include "rules/placed_tool.h"
#include "rules/status_tool.h"
#include "rules/transform_tools.h"
#include "tests/rules/figure_fixture.h"

namespace {
class HeldToolsTest : public FigureToolTest {
protected:
    // Steps the tool to its end at the game's pace, as a computer's turn does (the gamble's
    // wheel stops once the computer has waited its frames).
    static bool StepAtThePace(TOOLOBJ* tool) {
        for (int frame = 0; frame < 5000; ++frame) {
            WaitNextFrame();
            const int done = tool->Step();
            g_Map->Update(0);
            g_Screen->Present();
            if (done) return true;
        }
        return false;
    }
    // The seat whose effects list holds the tool; -1 for none.
    static int32_t HolderSeat(const TOOLOBJ* tool) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            for (const NODEOBJ* e = g_Players[seat] ? (const NODEOBJ*)g_Players[seat]
                                                          ->GetToolEffects()
                                                          .head
                                                    : nullptr;
                 e; e = (const NODEOBJ*)e->link.next)
                if (e == tool) return (int32_t)seat;
        return -1;
    }
};

// The kinds another step puts in force instead of a use: a strike's victim is transformed by a
// tool 42 of its own, and a player shrunk at a gate holds a tool 43 of its own, each made and
// put on the player as those steps do.
enum : int32_t {
    STRIKE_TRANSFORMATION = 42,
    GATE_SHRINK = 43,
    TRANSFORMATION = 4,
    TRANSFORMATION_MOVE = 26,
};

TEST_F(HeldToolsTest, EachKindAComputerUsesIsHeldAsItsRowSays) {
    std::vector<int32_t> notHeld;
    for (int32_t id = 0; id < (int32_t)TOOL_KIND_COUNT; ++id) {
        const HELDTOOLROW& row = GetHeldToolRow(id);
        if (row.heldBy == HELD_NEVER) continue;
        // Tool 36 always transforms for a user of character 1.
        PLAYER* user = Seat(0, id == 36 ? 1 : 0, CONTROL_COMPUTER, 4);
        PLAYER* other = Seat(1, id == 36 ? 0 : 1, CONTROL_COMPUTER, 8);
        const bool aimed = row.heldBy != HELD_BY_USER || row.other == OTHER_SEAT_ANY;
        TOOLOBJ* tool = CreateTool(id);
        if (id == STRIKE_TRANSFORMATION || id == GATE_SHRINK) {
            tool->SetUser(other);
            other->AddToolEffect(tool, id == GATE_SHRINK ? 0 : 1);
        } else {
            if (id == TRANSFORMATION_MOVE) {
                // Tool 26 moves a third seat's transformation onto its target.
                PLAYER* source = Seat(2, 2, CONTROL_COMPUTER, 12);
                Use(user, TRANSFORMATION, source); // held by the source from now on
                static_cast<TOOL26*>(tool)->SetSource(source);
            }
            tool->SetUser(user);
            if (aimed) tool->SetTarget(other);
            tool->Start(TOOL_MODE_USE);
            EXPECT_TRUE(StepAtThePace(tool)) << "tool " << id;
        }
        const int32_t holder = HolderSeat(tool);
        if (holder < 0) {
            notHeld.push_back(id);
            delete tool;
        } else {
            EXPECT_EQ(holder, row.heldBy == HELD_BY_TARGET ? 1 : 0) << "tool " << id;
            uint8_t* bytes = tool->Save();
            ASSERT_NE(bytes, nullptr);
            LOADNOTE why = {};
            EXPECT_EQ(CheckHeldToolSeats(id, (int32_t)GetLE32(bytes + TOOL_RECORD_AT_USER),
                                         (int32_t)GetLE32(bytes + TOOL_RECORD_AT_TARGET),
                                         (uint32_t)holder, &why),
                      1)
                << "tool " << id << ": " << why.text;
            MemFree(bytes);
        }
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
    std::string ids;
    for (int32_t id : notHeld)
        ids += " " + std::to_string(id);
    EXPECT_TRUE(notHeld.empty()) << "not held after a use:" << ids;
}
// Every tool with a figure put on a player who holds one already (used by the player, or by
// another seat for a kind put on its target) displaces it or is refused: one figure at most
// follows a player, as the load check takes it.
TEST_F(HeldToolsTest, OneToolWithAFigureAtMostFollowsAPlayer) {
    std::vector<int32_t> figures;
    for (int32_t id = 0; id < (int32_t)TOOL_KIND_COUNT; ++id)
        if (GetToolRow(id).flagBits & TOOLFLAG_FIGURE) figures.push_back(id);
    ASSERT_EQ(figures.size(), 7u);
    for (const int32_t first : figures)
        for (const int32_t second : figures) {
            PLAYER* other = Seat(0, 0, CONTROL_COMPUTER, 4);
            PLAYER* holder = Seat(1, 1, CONTROL_COMPUTER, 8);
            std::vector<TOOLOBJ*> unheld;
            for (const int32_t id : {first, second}) {
                TOOLOBJ* tool = CreateTool(id);
                const bool onTarget = GetHeldToolRow(id).heldBy == HELD_BY_TARGET;
                tool->SetUser(onTarget ? other : holder);
                if (onTarget) tool->SetTarget(holder);
                // A use the held one refuses is never started, as the computer's choice checks
                // (by the second table for a tool aimed at another player).
                if (holder->CheckToolVsTools(tool, nullptr, onTarget ? 1 : 0) ==
                    CONFLICT_REFUSED) {
                    unheld.push_back(tool);
                    continue;
                }
                tool->Start(TOOL_MODE_USE);
                EXPECT_TRUE(StepAtThePace(tool)) << first << " then " << second;
                if (HolderSeat(tool) < 0) unheld.push_back(tool);
            }
            int held = 0;
            for (const NODEOBJ* e = (const NODEOBJ*)holder->GetToolEffects().head; e;
                 e = (const NODEOBJ*)e->link.next)
                held += static_cast<const TOOLOBJ*>(e)->HasFlag(TOOLFLAG_FIGURE) ? 1 : 0;
            EXPECT_LE(held, 1) << "tool " << first << " then tool " << second;
            for (PLAYER*& p : g_Players) {
                delete p;
                p = nullptr;
            }
            for (TOOLOBJ* tool : unheld)
                delete tool;
        }
}
} // namespace
