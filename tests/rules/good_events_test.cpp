// What the good kinds do: money for the drawer or everyone at the inflation of the day, income
// per built lot, the tool shop's sale and its redraw, the gift that never gives some tools, a
// free lot and a free building level, the players out of action set free, texts built at the
// draw cut on a character boundary, and lot shows whose animations never raise a marker.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "players/building_codes.h"
#include "rules/good_events.h"
#include "tests/rules/event_act_fixture.h"
#include "tools/anim_writer.h"

namespace {
using GoodEventsTest = EventActTest;

TEST_F(GoodEventsTest, MoneyKindsPayByInflationAndCount) {
    struct CASE {
        uint32_t kind;
        float inflation;
        int allDraw; // above 500: every player
        uint32_t builtLots;
        float drawerGain, otherGain;
    } cases[] = {
        {EVENT_CASH_GAIN, 1.0f, 0, 0, 1000.0f, 0.0f},
        {EVENT_CASH_GAIN, 1.25f, 0, 0, 1250.0f, 0.0f},
        {EVENT_CASH_GAIN, 1.0f, 501, 0, 1000.0f, 1000.0f},
        {EVENT_LOT_INCOME, 1.0f, 0, 3, 300.0f, 0.0f},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind * 10000 + c.allDraw + c.builtLots);
        g_Inflation = c.inflation;
        PLAYER* drawer = Computer(0, 0, 2, 50.0f);
        PLAYER* other = Computer(1, 2, 10, 50.0f);
        for (uint32_t i = 0; i < c.builtLots; ++i)
            GiveLot(drawer, i, LOT_ROW_ABOVE, 1, 2);
        GiveLot(drawer, 5, LOT_ROW_ABOVE, 0, 0); // bare land earns nothing
        auto event = Make(c.kind, 1000, c.allDraw);
        ASSERT_TRUE(event->CanApply(drawer));
        if (c.kind == EVENT_LOT_INCOME) {
            EXPECT_NE(strstr(event->GetText(), "100"), nullptr);
        }
        Act(event, drawer);
        EXPECT_FLOAT_EQ(Cash(drawer), 50.0f + c.drawerGain);
        EXPECT_FLOAT_EQ(Cash(other), 50.0f + c.otherGain);
        EXPECT_EQ(g_Map->GetBusy(), 0) << "the shows have played";
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

TEST_F(GoodEventsTest, TheSaleIsRefusedWhileItRunsAndDrawnAgainAfterIt) {
    PLAYER* drawer = Computer(0, 0, 2);
    auto sale = Make(EVENT_SHOP_SALE);
    ASSERT_TRUE(sale->CanApply(drawer));
    Act(sale, drawer);
    EXPECT_FLOAT_EQ(g_ToolShopDiscount, 60.0f);
    EXPECT_EQ(g_DiscountDays, 10u);
    auto again = Make(EVENT_SHOP_SALE);
    EXPECT_FALSE(again->CanApply(drawer));
    g_ToolShopDiscount = 100.0f; // the ten days have run out
    EXPECT_TRUE(again->CanApply(drawer));
}

TEST_F(GoodEventsTest, TheGiftNeverGivesToolThirtyThreeNorAGuardToolToARestrictedPlayer) {
    PLAYER* plain = Computer(0, 0, 2);
    PLAYER* restricted = Computer(1, 4, 10); // this character is kept from the guard tools
    struct CASE {
        int tool;
        bool plainTakes, restrictedTakes;
    } cases[] = {{33, false, false},
                 {10, true, false},
                 {19, true, false},
                 {27, true, false},
                 {5, true, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tool);
        auto gift = Make(EVENT_GET_TOOL, 42, c.tool);
        ASSERT_EQ(static_cast<EVENT0*>(gift.get())->GetToolId(), c.tool);
        EXPECT_EQ(gift->CanApply(plain) != 0, c.plainTakes);
        EXPECT_EQ(gift->CanApply(restricted) != 0, c.restrictedTakes);
        if (!c.plainTakes) continue;
        const uint32_t before = plain->GetToolCounts()[c.tool];
        Act(gift, plain);
        EXPECT_EQ(plain->GetToolCounts()[c.tool], before + 1);
    }
}

TEST_F(GoodEventsTest, AFreeLotAndAFreeLevelKeepTheLotRecordsAndTheSquaresInStep) {
    PLAYER* drawer = Computer(1, 3, 2);
    auto lot = Make(EVENT_FREE_LOT);
    ASSERT_TRUE(lot->CanApply(drawer));
    Act(lot, drawer);
    ASSERT_EQ(drawer->GetLots()->Count(), 1u);
    const OWNEDLOT* given = (const OWNEDLOT*)drawer->GetLots()->head;
    EXPECT_TRUE(given->y == LOT_ROW_ABOVE || given->y == LOT_ROW_BELOW);
    EXPECT_EQ(g_Map->GetLot(given->x, given->y)->owner, drawer);
    EXPECT_EQ(given->kind, 0u);

    // On a level-3 house the free level raises the character's own landmark.
    GiveLot(drawer, 12, LOT_ROW_BELOW, 1, 3);
    OWNEDLOT* house = drawer->FindLot(12, LOT_ROW_BELOW);
    g_Map->GetLot(given->x, given->y)->owner = nullptr; // only the house may be drawn
    drawer->RemoveLot(given->x, given->y);
    auto level = Make(EVENT_FREE_UPGRADE);
    ASSERT_TRUE(level->CanApply(drawer));
    Act(level, drawer);
    const LOTSTATE* state = g_Map->GetLot(12, LOT_ROW_BELOW);
    EXPECT_EQ(state->level, 4u);
    EXPECT_EQ(state->development, 1u);
    EXPECT_EQ(house->level, 4u);
    EXPECT_EQ(house->kind, 1u);
    const uint32_t code = BuildingPictureCode(1, 3, 1, 4, house->facing);
    EXPECT_EQ(code, 57u + 13u + 12u + house->facing) << "the landmark of character 3";
    if (code < g_Map->GetBuildingCount()) {
        EXPECT_EQ(g_Map->GetLayerCell(12, LOT_ROW_BELOW, 0)->objectCode, code);
    }
    auto none = Make(EVENT_FREE_UPGRADE);
    EXPECT_FALSE(none->CanApply(drawer)) << "a landmark goes no higher";
}

TEST_F(GoodEventsTest, ClearingEffectsFreesThePlayersOutOfActionUnlessGoodEventsAreKeptOff) {
    PLAYER* drawer = Computer(0, 0, 2);
    PLAYER* changed = Computer(1, 2, 6);
    PLAYER* shielded = Computer(2, 5, 10);
    auto clear = Make(EVENT_CLEAR_EFFECTS);
    EXPECT_FALSE(clear->CanApply(drawer)) << "nobody is out of action";
    auto shield = Make(EVENT_ID_23, 1000, 0);
    Act(shield, shielded);
    for (PLAYER* p : {changed, shielded}) {
        auto transform = Make(EVENT_TRANSFORM);
        Act(transform, p);
        ASSERT_EQ(p->IsDisabled(), 1u);
    }
    ASSERT_TRUE(shielded->GetPermissions() & STATUS_NO_GOOD_EVENTS);
    ASSERT_TRUE(clear->CanApply(drawer));
    Act(clear, drawer);
    EXPECT_EQ(changed->IsDisabled(), 0u);
    EXPECT_EQ(changed->GetEventEffect(EVENT_TRANSFORM), nullptr);
    EXPECT_EQ(shielded->IsDisabled(), 1u);
    EXPECT_NE(shielded->GetEventEffect(EVENT_TRANSFORM), nullptr);
}

TEST_F(GoodEventsTest, InterestRisesByItsStepAndTheExtraTurnIsNotGivenTwice) {
    PLAYER* drawer = Computer(0, 0, 2);
    auto up = Make(EVENT_INTEREST_UP, 10, 9);
    Act(up, drawer);
    EXPECT_NEAR(g_BankInterest, 1.3f, 1e-5);
    auto extra = Make(EVENT_ID_1);
    ASSERT_TRUE(extra->CanApply(drawer));
    Act(extra, drawer);
    EXPECT_TRUE(drawer->GetPermissions() & PERM_EXTRA_TURN);
    EXPECT_FALSE(Make(EVENT_ID_1)->CanApply(drawer));
}

TEST_F(GoodEventsTest, TextsBuiltAtTheDrawAreCutOnACharacterBoundary) {
    // Every description entry two single-byte characters and 600 double-byte ones: 1,202 bytes
    // for a buffer of 1,023.
    std::string text = "ab";
    for (int i = 0; i < 600; ++i)
        text += "\x82\xA0";
    BYTES entry(text.begin(), text.end());
    entry.push_back(0);
    WritePack("long.dat", std::vector<BYTES>(51, entry));
    PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str()); // the bank is read from here at use
    RESPACK* bank = new RESPACK();
    ASSERT_NE(bank->Open("long.dat", 1 << 20, 0), 0);
    delete g_StringBanks[2];
    g_StringBanks[2] = bank;
    PLAYER* drawer = Computer(0, 0, 2);
    GiveLot(drawer, 2, LOT_ROW_ABOVE, 1, 2); // a built lot for kinds 4 and 12
    for (uint32_t kind : {EVENT_FREE_LOT, EVENT_FREE_UPGRADE, EVENT_LOT_INCOME}) {
        SCOPED_TRACE(kind);
        auto event = Make(kind);
        ASSERT_TRUE(event->CanApply(drawer));
        // The long entry keeps 1,022 bytes; an amount after it keeps what single-byte room is
        // left, never half a character.
        const char* shown = event->GetText();
        ASSERT_GE(strlen(shown), 1022u);
        EXPECT_LE(strlen(shown), 1023u);
        EXPECT_EQ(memcmp(text.data(), shown, 1022), 0);
        EXPECT_LT((uint8_t)shown[1022], 0x80);
    }
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
}

// Two frames and a pause on the first: the animation holds there and never raises a marker.
BYTES StuckAnimation() {
    ANIMWRITEENTRY e;
    e.frameCount = 2;
    e.imageIds = {0};
    e.records = {AnimPart(0, 0, 0, 0), AnimPause(0), AnimPart(1, 0, 0, 0)};
    return AnimWriteEntry(e);
}

TEST_F(GoodEventsTest, LotShowsWhoseAnimationsRaiseNoMarkerEndAfter450Frames) {
    // The sample set with a Building.dat of stuck animations; every other file is its own.
    const std::string data = dir_ + "/stuck-data";
    std::filesystem::create_directories(data);
    for (const auto& file : std::filesystem::directory_iterator(PELMUTTO_BUILD_DIR "/data"))
        if (file.path().filename() != "Building.dat")
            std::filesystem::create_symlink(file.path(), data / file.path().filename());
    ASSERT_TRUE(WriteBytesFile(data + "/Building.dat",
                               BuildPack(std::vector<BYTES>(32, StuckAnimation()), {})));
    PlatSetDirs(data.c_str(), (dir_ + "/home").c_str());
    delete g_BuildingPack;
    g_BuildingPack = new RESPACK();
    ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 20, 0), 0);
    PLAYER* drawer = Computer(0, 0, 2);
    auto lot = Make(EVENT_FREE_LOT);
    ASSERT_TRUE(lot->CanApply(drawer));
    testing::internal::CaptureStderr();
    Act(lot, drawer);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("no marker in 450 frames"), std::string::npos) << told;
    ASSERT_EQ(drawer->GetLots()->Count(), 1u);
    OWNEDLOT* given = (OWNEDLOT*)drawer->GetLots()->head;
    EXPECT_EQ(g_Map->GetLot(given->x, given->y)->owner, drawer);

    // The free level's show waits as long and the lot is built all the same.
    auto level = Make(EVENT_FREE_UPGRADE);
    ASSERT_TRUE(level->CanApply(drawer));
    testing::internal::CaptureStderr();
    Act(level, drawer);
    told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("no marker in 450 frames"), std::string::npos) << told;
    EXPECT_EQ(given->kind, 1u);
    EXPECT_EQ(given->level, 1u);
    EXPECT_EQ(g_Map->GetLot(given->x, given->y)->level, 1u);
    EXPECT_EQ(g_Map->GetLot(given->x, given->y)->development, 1u);
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
}
} // namespace
