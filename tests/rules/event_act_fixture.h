// Test fixture for what the event kinds do: the tools' board with a row of priced lots above and
// below its road, the sample set's event, building and text packs, fast frames, computer players
// whose lines close themselves, lots given to players, and events made with a chosen draw.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/app_state.h"
#include "engine/random.h"
#include "players/game_settings.h"
#include "rules/event_obj.h"
#include "tests/rules/tool_fixture.h"

class EventActTest : public ToolTest {
protected:
    enum : uint32_t { LOT_ROW_ABOVE = 7, LOT_ROW_BELOW = 9, LAND_PRICE = 100, SITE3_X = 14 };

    void SetUp() override {
        ToolTest::SetUp();
        LoadBoard(DIR_LEFT);
        for (auto& [pack, name] : kEventPacks) {
            *pack = new RESPACK();
            ASSERT_NE((*pack)->Open(name, 1 << 21, 0), 0) << name;
        }
        for (uint32_t bank = 2; bank < kBankEnd; ++bank) {
            g_StringBanks[bank] = new RESPACK();
            g_StringBanks[bank]->Attach(PackOpenMember(strings_, (int)bank), 65536,
                                        RESPACK_FLAG_NO_SCAN);
        }
        savedPeriod_ = g_FramePeriod;
        g_FramePeriod = 0;
        g_Inflation = 1.0f;
        g_BankInterest = 1.2f;
        g_ToolShopDiscount = 100.0f;
        g_DiscountDays = 0;
        g_BankClosedDays = 0;
        g_GeneralFlag = 0;
    }
    void TearDown() override {
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        for (uint32_t bank = 2; bank < kBankEnd; ++bank) {
            delete g_StringBanks[bank];
            g_StringBanks[bank] = nullptr;
        }
        for (auto& [pack, name] : kEventPacks) {
            delete *pack;
            *pack = nullptr;
        }
        g_FramePeriod = savedPeriod_;
        g_Inflation = 1.0f;
        g_GeneralFlag = 0;
        ToolTest::TearDown();
    }
    // The board: a road across row 8 between two rows of priced lots, and site 3 at its right
    // end (region 3 the last three columns of those rows), entered with the facing word.
    void LoadBoard(uint32_t site3Facing) {
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t x = 0; x < 16; ++x) {
            grid.At(x, 8, 0).flags = CELL_WALKWAY;
            grid.At(x, LOT_ROW_ABOVE, 0).price = LAND_PRICE;
            grid.At(x, LOT_ROW_BELOW, 0).price = LAND_PRICE;
        }
        MAPWHEADER header = PlainHeader(16, 16);
        header.site3 = {SITE3_X, 8, site3Facing};
        header.regions[3] = {13, 7, 0, 15, 9, 0};
        // The board is read from the test's own folder, the packs from the sample set.
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
        Load(grid, header);
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        g_Map = board;
    }
    // A computer player of the character in the seat on the road at (x, 8), with cash.
    PLAYER* Computer(uint32_t seat, uint32_t character, uint32_t x, float cash = 0.0f) {
        PLAYER* p = Seat(seat, character, CONTROL_COMPUTER, x);
        MONEYREC money;
        p->GetMoney(&money);
        money.cash = cash;
        p->SetMoney(&money, MONEY_OTHER);
        return p;
    }
    static float Cash(const PLAYER* p) {
        MONEYREC money;
        p->GetMoney(&money);
        return money.cash;
    }
    // The lot (x, y) owned by the player, as its record and the square's state.
    static void GiveLot(PLAYER* p, uint32_t x, uint32_t y, uint32_t kind, uint32_t level) {
        p->AddOwnedLot(x, y, kind, level, 0);
        *g_Map->GetLot(x, y) = {p, level, kind, nullptr};
    }
    // Seeds the random source so that its first Random (n) draw is `value`.
    static void SeedDraw(int n, int value) {
        for (uint32_t seed = 1; seed < (1u << 24); ++seed) {
            SeedRandom(seed);
            if (Random(n) == value) {
                SeedRandom(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed draws " << value << " of " << n;
    }
    // An event of the kind whose all-players draw (or first draw of n) was `draw`.
    static std::unique_ptr<EVENTOBJ> Make(uint32_t kind, int n = 1000, int draw = 0) {
        SeedDraw(n, draw);
        return std::unique_ptr<EVENTOBJ>(CreateEvent(kind));
    }
    // What the event scene's turn state does: applies it and keeps it only when someone took it.
    static void Act(std::unique_ptr<EVENTOBJ>& event, PLAYER* drawer) {
        event->BeforeApply(drawer);
        EXPECT_EQ(event->Apply(drawer), 1);
        if (event->GetDuration() && event->GetTarget()) event.release();
    }

    static constexpr uint32_t kBankEnd = 3 + 7; // bank 2 and the seven characters' banks
    const std::pair<RESPACK**, const char*> kEventPacks[2] = {{&g_EventsPack, "Events.dat"},
                                                              {&g_BuildingPack, "Building.dat"}};
    uint32_t savedPeriod_ = 4;
};
