// The seven characters as CreatePlayer makes them: what each starts with, the starting tools
// (drawn, all, or none while debugging), the monthly gifts, and the shared turn tables that the
// first player builds and the last removes.
#include <gtest/gtest.h>

#include "engine/app_state.h"
#include "engine/random.h"
#include "players/characters.h"
#include "players/tool_tables.h"

namespace {
// Makes players through CreatePlayer and compares their money, flags, tools and turn tables with
// expected values. Tools are held as one count per kind, so the helper here counts the kinds held
// and ignores how many there are of each. The players share global state, so the tests delete the
// players they make: the last test can only start from a player count of 0.
uint32_t Kinds(PLAYER* p) {
    uint32_t n = 0;
    for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t)
        n += p->GetToolCounts()[t] ? 1 : 0;
    return n;
}

TEST(Characters, EachStartsWithItsMoneyMarksDieAndTools) {
    // Characters 0 and 2 start with drawn tools, so a fixed seed makes the draw the same on each
    // run.
    SeedRandom(5);
    const struct {
        uint32_t character;
        float money;
        uint32_t marks, faces, kinds;
    } cases[] = {
        {0, 1000, 0, 6, 22},         {1, 1000, 0x11000000, 6, 0}, {2, 1000, 0, 6, 22},
        {3, 1000, 0x20000000, 6, 0}, {4, 2000, 0x4000000, 6, 0},  {5, 1000, 0x8000000, 4, 0},
        {6, 1000, 0, 6, 42},
    };
    for (const auto& c : cases) {
        PLAYER* p = CreatePlayer(c.character, CONTROL_COMPUTER, 1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetCharacterId(), c.character);
        MONEYREC m;
        p->GetMoney(&m);
        EXPECT_EQ(m.cash, c.money) << c.character;
        EXPECT_EQ(m.deposit, c.money) << c.character;
        EXPECT_EQ(p->GetBaseMask(), ACTION_MASK | c.marks) << c.character;
        EXPECT_EQ(p->GetDieFaces(), c.faces) << c.character;
        EXPECT_EQ(Kinds(p), c.kinds) << c.character;
        EXPECT_EQ(p->GetPortraitId(), 23 + 4 * c.character + 1);
        EXPECT_EQ(p->GetFlags(), PF_IDLE_FIDGET | PF_AUTO_IDLE) << "a computer player";
        EXPECT_EQ(p->GetAction(), 3u);
        for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t) {
            if (!p->GetToolCounts()[t]) continue;
            EXPECT_EQ(p->GetToolCounts()[t], 1u);
            // Only the starts with 22 kinds are held to g_StartToolKinds; the 42 kinds of
            // character 6 are not looked up there.
            if (c.kinds == 22) {
                bool listed = false;
                for (uint32_t k : g_StartToolKinds)
                    listed = listed || k == t;
                EXPECT_TRUE(listed) << t;
            }
        }
        delete p;
    }
    // Ids run from 0 to 6, so 7 gives null and leaves no player to delete.
    EXPECT_EQ(CreatePlayer(7, CONTROL_HUMAN, 0), nullptr);
}

TEST(Characters, NoStartingToolsWhileDebuggingAndGiftsOnTheFirstOfTheMonth) {
    g_DebugMode = 1;
    for (uint32_t c : {0u, 2u, 6u}) {
        PLAYER* p = CreatePlayer(c, CONTROL_HUMAN, 0);
        EXPECT_EQ(Kinds(p), 0u) << c;
        EXPECT_EQ(p->GetFlags() & PF_HUMAN, PF_HUMAN);
        delete p;
    }
    // The mode is global and would otherwise carry over to the players made next.
    g_DebugMode = 0;
    PLAYER* kelvar = CreatePlayer(1, CONTROL_HUMAN, 0);
    PLAYER* marvela = CreatePlayer(3, CONTROL_COMPUTER, 1);
    // Raised by hand, so that the flag check below shows the monthly gift clearing it.
    kelvar->SetFlags(PF_TOOL_USED);
    // Both characters start with no tools, so one gift of a kind each month leaves exactly 2 of
    // it.
    for (int month = 0; month < 2; ++month) {
        kelvar->MonthlyGift();
        marvela->MonthlyGift();
    }
    EXPECT_EQ(kelvar->GetToolCounts()[36], 2u);
    EXPECT_EQ(marvela->GetToolCounts()[10], 2u);
    EXPECT_EQ(marvela->GetToolCounts()[19], 2u);
    EXPECT_EQ(kelvar->GetFlags() & PF_TOOL_USED, 0u);
    delete marvela;
    delete kelvar;
}

TEST(Characters, TheFirstPlayerBuildsTheTurnTablesAndTheLastRemovesThem) {
    ASSERT_EQ(g_PlayerCount, 0u);
    PLAYER* a = CreatePlayer(4, CONTROL_HUMAN, 0);
    STATEMACHINE* human = g_HumanTurnStates;
    ASSERT_NE(human, nullptr);
    PLAYER* b = CreatePlayer(5, CONTROL_HUMAN, 1);
    EXPECT_EQ(g_HumanTurnStates, human) << "built once";
    EXPECT_EQ(g_PlayerCount, 2u);
    delete a;
    // One player is still there, so the tables must outlive the player that built them.
    EXPECT_NE(g_ComputerTurnStates, nullptr);
    delete b;
    EXPECT_EQ(g_HumanTurnStates, nullptr);
    EXPECT_EQ(g_ComputerTurnStates, nullptr);
    PLAYER* c = CreatePlayer(0, CONTROL_HUMAN, 2);
    EXPECT_NE(g_HumanTurnStates, nullptr) << "built again";
    delete c;
}
} // namespace
