// What the instant bad kinds do: cash lost at the day's inflation, the trap and property taxes
// with the price a tool-34 holder gets back, the cash shared out with each player's reaction,
// the interest cut, a tool lost, a group of buildings flattened whoever owns them (and the faults
// the flood meets), the bank closed and the autosave reload.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio_headless.h"
#include "platform/files.h"
#include "rules/bad_events.h"
#include "tests/rules/event_act_fixture.h"

namespace {
using InstantBadEventsTest = EventActTest;

void HoldToolThirtyFour(PLAYER* holder) {
    TOOLOBJ* tool = CreateTool(34);
    tool->SetUser(holder);
    holder->AddToolEffect(tool, 0);
}

TEST_F(InstantBadEventsTest, LossesAndTaxesTakeTheirAmountsAndPayBackTheirPrices) {
    struct CASE {
        uint32_t kind;
        float inflation;
        uint32_t traps, houseLevel; // lots the drawer owns: kind 3, and a kind-1 house (0: none)
        bool payBack;               // the drawer holds tool 34
        float loss, back;
    } cases[] = {
        {EVENT_CASH_LOSS, 1.0f, 0, 0, false, 500.0f, 0.0f},
        {EVENT_CASH_LOSS, 1.333f, 0, 0, false, 666.0f, 0.0f},
        {EVENT_HOUSE_TAX, 1.0f, 3, 0, false, 300.0f, 0.0f},
        {EVENT_HOUSE_TAX, 1.0f, 3, 0, true, 300.0f, 150.0f},
        {EVENT_PROPERTY_TAX, 1.0f, 1, 2, false, 230.0f, 0.0f},
        {EVENT_PROPERTY_TAX, 1.0f, 1, 2, true, 230.0f, 115.0f},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.payBack * 10 + (c.inflation > 1.0f));
        g_Inflation = c.inflation;
        PLAYER* drawer = Computer(0, 0, 2, 2000.0f);
        PLAYER* bystander = Computer(1, 2, 10, 2000.0f);
        for (uint32_t i = 0; i < c.traps; ++i)
            GiveLot(drawer, i, LOT_ROW_ABOVE, 3, 0);
        if (c.houseLevel) GiveLot(drawer, 8, LOT_ROW_BELOW, 1, c.houseLevel);
        if (c.payBack) HoldToolThirtyFour(drawer);
        auto event = Make(c.kind, 1000, 0);
        ASSERT_TRUE(event->CanApply(drawer));
        Act(event, drawer);
        EXPECT_FLOAT_EQ(Cash(drawer), 2000.0f - c.loss + c.back);
        EXPECT_FLOAT_EQ(Cash(bystander), 2000.0f) << "owns nothing, not the drawer";
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

TEST_F(InstantBadEventsTest, TheShareLeavesEveryoneTheMeanOfThePositiveCash) {
    const float cash[SEAT_COUNT] = {1000.0f, -500.0f, 200.0f, 300.0f};
    PLAYER* players[SEAT_COUNT];
    for (uint32_t s = 0; s < SEAT_COUNT; ++s)
        players[s] = Computer(s, s, 2 + 3 * s, cash[s]);
    auto share = Make(EVENT_SHARE_MONEY);
    ASSERT_TRUE(share->CanApply(players[1]));
    PlatHeadlessClearAudioEvents();
    Act(share, players[1]);
    for (PLAYER* p : players)
        EXPECT_FLOAT_EQ(Cash(p), 375.0f);
    // Seat 0 lost by the share and says a line of reaction 3 (lines 6..9); the others gained
    // and say one of reaction 2 (lines 2..5), the drawer too.
    const uint32_t kFirst[SEAT_COUNT] = {6, 2, 2, 2};
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        SCOPED_TRACE(s);
        std::vector<uint32_t> heard; // the character's spoken lines (1..26) that were played
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            for (uint32_t line = 1; e.kind == PLAT_AUDIO_EV_PLAY && line <= 26; ++line)
                if (VoiceHash(s, 0, line - 1) == e.hash) heard.push_back(line);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_GE(heard[0], kFirst[s]);
        EXPECT_LE(heard[0], kFirst[s] + 3);
    }
}

// The kinds that reach every player ask only that someone in the game fits: the drawer, in site
// 3 without cash or lots, is enough when the one who fits is out of action.
TEST_F(InstantBadEventsTest, EveryPlayerKindsNeedSomeoneWhoFitsEvenOutOfReach) {
    const struct {
        uint32_t kind;
        int draw;
    } cases[] = {{EVENT_HOUSE_TAX, 0},
                 {EVENT_ID_30, 999}, // with the all-players flag
                 {EVENT_PROPERTY_TAX, 0},
                 {EVENT_SHARE_MONEY, 0}};
    for (const auto& c : cases) {
        for (bool fitterSeated : {true, false}) {
            SCOPED_TRACE(c.kind * 10 + fitterSeated);
            PLAYER* drawer = Computer(0, 0, SITE3_X);
            if (fitterSeated) {
                PLAYER* fitter = Computer(1, 2, 4, 2000.0f); // cash, a trap, outside site 3
                GiveLot(fitter, 4, LOT_ROW_ABOVE, 3, 0);
                fitter->SetDisabled();
            }
            EXPECT_EQ(Make(c.kind, 1000, c.draw)->CanApply(drawer) != 0, fitterSeated);
            *g_Map->GetLot(4, LOT_ROW_ABOVE) = {};
            for (PLAYER*& p : g_Players) {
                delete p;
                p = nullptr;
            }
        }
    }
}

TEST_F(InstantBadEventsTest, TheInterestCutAndTheBankClosureActOnTheWholeGame) {
    PLAYER* drawer = Computer(0, 0, 2);
    auto cut = Make(EVENT_INTEREST_DOWN, 20, 0);
    EXPECT_FLOAT_EQ(static_cast<EVENT28*>(cut.get())->GetCut(), 0.24f);
    Act(cut, drawer);
    EXPECT_NEAR(g_BankInterest, 0.96f, 1e-5);
    auto closed = Make(EVENT_BANK_CLOSED);
    ASSERT_TRUE(closed->CanApply(drawer));
    Act(closed, drawer);
    EXPECT_EQ(g_BankClosedDays, 10u);
    EXPECT_FALSE(Make(EVENT_BANK_CLOSED)->CanApply(drawer));
}

TEST_F(InstantBadEventsTest, APlayerHoldingOnlyToolThirtyThreeLosesIt) {
    PLAYER* drawer = Computer(0, 0, 2);
    for (int id = 0; id < CARRIED_TOOL_KINDS; ++id)
        drawer->GetToolCounts()[id] = 0; // the character's start tools
    auto none = Make(EVENT_LOSE_TOOL, 1000, 0);
    EXPECT_FALSE(none->CanApply(drawer)) << "holds no tool";
    drawer->GetToolCounts()[33] = 1;
    auto lose = Make(EVENT_LOSE_TOOL, 1000, 0);
    ASSERT_TRUE(lose->CanApply(drawer));
    Act(lose, drawer);
    EXPECT_EQ(drawer->GetToolCounts()[33], 0u);
}

TEST_F(InstantBadEventsTest, TheCollapseTakesTouchingBuildingsOfEveryOwnerAndNoOther) {
    PLAYER* a = Computer(0, 0, 2);
    PLAYER* b = Computer(1, 2, 8);
    PLAYER* c = Computer(2, 3, 12);
    GiveLot(a, 3, LOT_ROW_ABOVE, 1, 2);
    GiveLot(b, 4, LOT_ROW_ABOVE, 1, 3);
    GiveLot(c, 6, LOT_ROW_ABOVE, 1, 1); // two squares away
    GiveLot(c, 7, LOT_ROW_ABOVE, 0, 0);
    // Tool 17 keeps c from being drawn, so whoever is drawn, the pair is the group.
    TOOLOBJ* guard = CreateTool(17);
    guard->SetUser(c);
    c->AddToolEffect(guard, 0);
    auto collapse = Make(EVENT_ID_27);
    ASSERT_TRUE(collapse->CanApply(c));
    Act(collapse, c);
    for (uint32_t x : {3u, 4u}) {
        SCOPED_TRACE(x);
        const LOTSTATE* lot = g_Map->GetLot(x, LOT_ROW_ABOVE);
        EXPECT_EQ(lot->level, 0u);
        EXPECT_EQ(lot->development, 0u);
        ASSERT_NE(lot->owner, nullptr) << "the land stays its owner's";
        const OWNEDLOT* owned = lot->owner->FindLot(x, LOT_ROW_ABOVE);
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(owned->kind, 0u);
        EXPECT_EQ(owned->level, 0u);
    }
    EXPECT_EQ(g_Map->GetLot(6, LOT_ROW_ABOVE)->level, 1u);
    EXPECT_EQ(c->FindLot(6, LOT_ROW_ABOVE)->kind, 1u);
}

// Faults the kinds meet on their own: each is told on stderr, the step is skipped and the
// event still ends.
TEST_F(InstantBadEventsTest,
       AStructureWithoutItsToolAndAVictimDrawThatFindsNobodyAreToldAndSkipped) {
    PLAYER* a = Computer(0, 0, 2);
    PLAYER* b = Computer(1, 2, 8);
    GiveLot(a, 3, LOT_ROW_ABOVE, 2, 0); // a structure's lot whose tool is not on the board
    auto collapse = Make(EVENT_ID_27);
    ASSERT_TRUE(collapse->CanApply(a));
    testing::internal::CaptureStderr();
    Act(collapse, a);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("has no tool"), std::string::npos);
    EXPECT_EQ(g_Map->GetLot(3, LOT_ROW_ABOVE)->development, 0u);
    EXPECT_EQ(a->FindLot(3, LOT_ROW_ABOVE)->kind, 0u);

    // Applied where nothing fits (the scene asks first): the victim's draw gives up.
    a->RemoveLot(3, LOT_ROW_ABOVE);
    *g_Map->GetLot(3, LOT_ROW_ABOVE) = {};
    auto nothing = Make(EVENT_ID_27);
    ASSERT_FALSE(nothing->CanApply(b));
    testing::internal::CaptureStderr();
    Act(nothing, b);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "No player with a building was drawn in 10000 draws"),
              std::string::npos);
}

TEST_F(InstantBadEventsTest, TheReloadNeedsTheOldestAutosaveAndAsksForItsSlot) {
    PLAYER* drawer = Computer(0, 0, 2);
    g_AutoSaveIndex = 2;
    auto reload = Make(EVENT_RELOAD_AUTOSAVE);
    EXPECT_FALSE(reload->CanApply(drawer));
    EXPECT_EQ(static_cast<EVENT33*>(reload.get())->GetSlot(), -1);
    FILE* file = PlatOpenWrite("Databaseaeba.dat"); // slot 12
    ASSERT_NE(file, nullptr);
    fclose(file);
    ASSERT_TRUE(reload->CanApply(drawer));
    EXPECT_EQ(static_cast<EVENT33*>(reload.get())->GetSlot(), 12);
    Act(reload, drawer);
    EXPECT_TRUE(g_GeneralFlag & GENFLAG_LOAD);
    EXPECT_EQ(g_GeneralData, 12u);
    PlatDeleteUserFile("Databaseaeba.dat");
    g_AutoSaveIndex = 0;
}
} // namespace

namespace {
TEST_F(InstantBadEventsTest, TheCarryPutsTheFigureOnSiteThreeFacingAsTheBoardSays) {
    struct CASE {
        uint32_t facingWord, facing;
    } cases[] = {{DIR_LEFT, DIR_LEFT}, {7, DIR_RIGHT}}; // above 3: the figure keeps its own
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.facingWord);
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        LoadBoard(c.facingWord);
        PLAYER* drawer = Computer(0, 0, 2);
        auto carry = Make(EVENT_ID_30, 1000, 0);
        ASSERT_TRUE(carry->CanApply(drawer));
        Act(carry, drawer);
        int32_t at[2];
        drawer->GetCell(at);
        EXPECT_EQ(at[0], (int32_t)SITE3_X);
        EXPECT_EQ(at[1], 8);
        EXPECT_EQ(drawer->GetFacing(), c.facing);
        EXPECT_TRUE(drawer->GetFlags() & PF_IN_SITE3);
        EXPECT_FALSE(Make(EVENT_ID_30, 1000, 0)->CanApply(drawer)) << "already in site 3";
    }
}
} // namespace
