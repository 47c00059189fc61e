// The lot states on a machine of their own under a host state: the prices of buying, building
// and selling by level at two inflations, a lot not offered when the cash only equals its price,
// and the rent with its chain, its doubling, its reversal and its diversion to a tool's user,
// shown on the payer's display only.
#include <gtest/gtest.h>

#include "board/board_map.h"
#include "engine/state_machine.h"
#include "players/building_codes.h"
#include "players/lot_states.h"
#include "tests/players/hud_cash.h"
#include "tests/players/state_host.h"
#include "tests/players/turn_fixture.h"

namespace {
// A held tool of an id of choice, with the masks of the test tool.
class IDTOOL : public TOOLOBJ {
public:
    IDTOOL(int32_t id, uint32_t added) : TOOLOBJ(id) { m_StatusFlags = added; }
};

class LotStatesTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        g_BuildingPack = new RESPACK();
        ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 21, 0), 0);
        g_PaidRentTotal = 0;
        machine = MakeHostMachine();
    }
    void TearDown() override {
        machine->Stop();
        delete machine;
        delete g_BuildingPack;
        g_BuildingPack = nullptr;
        g_Inflation = 1.0f;
        TurnTest::TearDown();
    }
    // A lot beside the road at (x, 7) of the land price.
    void Lot(uint32_t x, int32_t price) { board->GetCell(x, 7, 0)->landPrice = price; }
    void Own(PLAYER* owner, uint32_t x, uint32_t level) {
        *board->GetLot(x, 7) = {owner, level, level ? 1u : 0u, nullptr};
        owner->AddOwnedLot(x, 7, level ? 1 : 0, level, 0);
    }
    static void SetCash(PLAYER* p, float cash) {
        MONEYREC m;
        p->GetMoney(&m);
        m.cash = cash;
        p->SetMoney(&m);
    }
    static float Cash(PLAYER* p) {
        MONEYREC m;
        p->GetMoney(&m);
        return m.cash;
    }
    // Runs the state for the player as a child of the host until it returns (at most `limit`
    // frames), its words given; the frames run.
    int Run(PLAYER* p, uint32_t state, std::initializer_list<uint32_t> words, int limit = 600) {
        StartUnderHost(machine, p, state, words);
        int n = 0;
        while (!g_HostReturns && n < limit) {
            if (p->GetController()) p->GetController()->Poll();
            machine->RunFrame();
            board->Update(0);
            ++n;
        }
        return n;
    }
    // The building picture code standing on the square, or -1; a code past the small board's
    // pictures is not shown at all.
    int64_t Shown(uint32_t code) { return code < board->GetBuildingCount() ? (int64_t)code : -1; }
    // The building picture code standing on the square, or -1.
    int64_t BuildingAt(uint32_t x, uint32_t y) { return BuildingCodeAt(board, x, y); }
    STATEMACHINE* machine = nullptr;
};

TEST_F(LotStatesTest, BuyingBuildingAndSellingCostByLevel) {
    const struct {
        float inflation;
        uint32_t buy, build[4], sell[5];
    } cases[] = {{1.0f, 100, {150, 225, 337, 506}, {75, 112, 168, 253, 379}},
                 {1.25f, 125, {187, 281, 421, 632}, {93, 140, 210, 316, 474}}};
    for (const auto& c : cases) {
        g_Inflation = c.inflation;
        PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
        driver.pads[0].SetAnswering(true);
        p->SetController(&driver.pads[0]);
        Lot(4, 100);
        const uint32_t price = LotLandPrice(4, 7);
        ASSERT_EQ(price, c.buy);
        SetCash(p, 10000);
        Run(p, TURN_BUY_LOT, {4, 7, price});
        EXPECT_EQ(Cash(p), 10000.0f - (float)c.buy);
        ASSERT_NE(p->FindLot(4, 7), nullptr);
        EXPECT_EQ(board->GetLot(4, 7)->owner, p);
        EXPECT_EQ(BuildingAt(4, 7), Shown(BuildingPictureCode(0, 2, 0, 0, 0)));
        for (uint32_t level = 0; level < 4; ++level) {
            const float before = Cash(p);
            Run(p, TURN_BUILD, {0, 4, 7, price});
            EXPECT_EQ(before - Cash(p), (float)c.build[level]) << level;
            EXPECT_EQ(SmGetArgWord(machine, 0), 1u);
            const LOTSTATE* lot = board->GetLot(4, 7);
            const OWNEDLOT* owned = p->FindLot(4, 7);
            EXPECT_EQ(lot->level, level + 1);
            EXPECT_EQ(lot->development, 1u);
            EXPECT_EQ(owned->level, level + 1);
            EXPECT_EQ(owned->kind, 1u);
            EXPECT_EQ(BuildingAt(4, 7),
                      Shown(BuildingPictureCode(0, 2, 1, level + 1, owned->facing)));
        }
        for (uint32_t level = 0; level <= 4; ++level) {
            p->RemoveLot(4, 7);
            Own(p, 4, level);
            const float before = Cash(p);
            Run(p, TURN_SELL_LOT, {0, 4, 7, price});
            EXPECT_EQ(Cash(p) - before, (float)c.sell[level]) << level;
            EXPECT_EQ(p->FindLot(4, 7), nullptr);
            EXPECT_EQ(board->GetLot(4, 7)->owner, nullptr);
            EXPECT_EQ(board->GetLot(4, 7)->level, 0u);
            EXPECT_EQ(BuildingAt(4, 7), -1) << level;
        }
        machine->Stop();
        delete p;
        g_Players[0] = nullptr;
    }
}

TEST_F(LotStatesTest, ALotChangesHandsWithoutItsAnimations) {
    RESPACK* pack = g_BuildingPack;
    g_BuildingPack = nullptr; // no animation can be made
    PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
    driver.pads[0].SetAnswering(true);
    p->SetController(&driver.pads[0]);
    Lot(4, 100);
    SetCash(p, 1000);
    testing::internal::CaptureStderr();
    Run(p, TURN_BUY_LOT, {4, 7, 100});
    Run(p, TURN_BUILD, {0, 4, 7, 100});
    EXPECT_EQ(board->GetLot(4, 7)->level, 1u);
    Run(p, TURN_SELL_LOT, {0, 4, 7, 100});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is missing"), std::string::npos);
    EXPECT_EQ(Cash(p), 1000.0f - 100 - 150 + 112);
    EXPECT_EQ(board->GetLot(4, 7)->owner, nullptr);
    EXPECT_EQ(BuildingAt(4, 7), -1);
    g_BuildingPack = pack;
    machine->Stop();
}

TEST_F(LotStatesTest, TheOwnLotWindowBuildsOrOnlyOffersTheSale) {
    // With the cost below the cash the focused answer builds; without, the focus is on cancel.
    for (float cash : {1000.0f, 150.0f}) {
        PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
        driver.pads[0].SetAnswering(true);
        p->SetController(&driver.pads[0]);
        Lot(4, 100);
        Own(p, 4, 0);
        SetCash(p, cash);
        Run(p, TURN_OWN_LOT, {4, 7, 100});
        EXPECT_EQ(g_HostReturns, 1u) << cash;
        EXPECT_EQ(Cash(p), cash > 150 ? cash - 150 : cash);
        EXPECT_EQ(board->GetLot(4, 7)->level, cash > 150 ? 1u : 0u);
        EXPECT_EQ(p->FindLot(4, 7)->level, cash > 150 ? 1u : 0u);
        machine->Stop();
        delete p;
        g_Players[0] = nullptr;
        *board->GetLot(4, 7) = {nullptr, 0, 0, nullptr};
    }
}

TEST_F(LotStatesTest, ALotCostingAllTheCashIsNotOffered) {
    PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
    Lot(4, 100);
    for (float cash : {100.0f, 101.0f}) {
        SetCash(p, cash);
        PlatHeadlessClearAudioEvents();
        machine->SetUserData(p);
        machine->Enter(TURN_ARRIVE);
        machine->RunFrame();
        const bool offered = StateOf(p) == TURN_BUY_LOT || machine->current->id == TURN_BUY_LOT;
        EXPECT_EQ(offered, cash > 100.0f) << cash;
        EXPECT_EQ(VoiceCount(2, 0, 76), cash > 100.0f ? 0 : 1) << cash;
        EXPECT_EQ(Cash(p), cash);
        machine->Stop();
    }
}

TEST_F(LotStatesTest, RentFollowsItsChainAndEffects) {
    enum { ALONE, CHAIN, PAYS_DOUBLE, GETS_DOUBLE, REVERSED, DIVERTED, REFUSED };
    const struct {
        int kind;
        float payer, owner, third, total;
    } cases[] = {
        {ALONE, -50, 50, 0, 50},
        {CHAIN, -1612.5f, 1612.5f, 0, 1612.5f},
        {PAYS_DOUBLE, -100, 100, 0, 100},
        {GETS_DOUBLE, -100, 100, 0, 100},
        {REVERSED, 50, -50, 0, 50},
        {DIVERTED, -50, 0, 50, 50},
        {REFUSED, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        PLAYER* payer = Place(0, 2, CONTROL_COMPUTER, 4);
        PLAYER* owner = Place(1, 3, CONTROL_COMPUTER, 6);
        PLAYER* third = Place(2, 4, CONTROL_COMPUTER, 8);
        for (uint32_t x = 3; x <= 5; ++x)
            *board->GetLot(x, 7) = {nullptr, 0, 0, nullptr};
        Lot(4, 100);
        // A player holding tool 15 pays even on its own lot, to the tool's user.
        PLAYER* lotOwner = c.kind == DIVERTED ? payer : owner;
        if (c.kind == CHAIN) {
            Lot(3, 200);
            Lot(5, 300);
            Own(owner, 3, 1);
            Own(owner, 5, 2);
        }
        Own(lotOwner, 4, 0);
        if (c.kind == PAYS_DOUBLE) Hold(payer, 0, STATUS_PAYS_DOUBLE_RENT);
        if (c.kind == GETS_DOUBLE) Hold(owner, 0, STATUS_GETS_DOUBLE_RENT);
        if (c.kind == REVERSED) Hold(payer, 0, STATUS_RENT_REVERSED);
        if (c.kind == REFUSED) Hold(owner, PERM_COLLECT_RENT, 0);
        if (c.kind == DIVERTED) {
            IDTOOL* tool = new IDTOOL(15, 0);
            tool->SetUser(third);
            payer->GetToolEffects().AddTail(tool);
        }
        for (PLAYER* p : {payer, owner, third})
            SetCash(p, 5000);
        g_PaidRentTotal = 0;
        Run(payer, TURN_PAY_RENT, {4, 7, LotLandPrice(4, 7)});
        EXPECT_EQ(Cash(payer) - 5000, c.payer) << c.kind;
        EXPECT_EQ(Cash(owner) - 5000, c.owner) << c.kind;
        EXPECT_EQ(Cash(third) - 5000, c.third) << c.kind;
        EXPECT_EQ(g_PaidRentTotal, c.total) << c.kind;
        machine->Stop();
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        for (uint32_t x = 3; x <= 5; ++x)
            *board->GetLot(x, 7) = {nullptr, 0, 0, nullptr};
    }
}

// The rent is the payer's turn: the cash counter and a debt warning change for the payer, while
// the owner's, in debt or not, wait for the owner's own turn.
TEST_F(LotStatesTest, RentShowsOnThePayersDisplayOnly) {
    const struct {
        const char* what;
        float payer, owner;
        bool reversed;
        float payerAfter, ownerAfter;
    } cases[] = {
        {"an owner in debt is paid", 5000, -100, false, 4950, -50},
        {"an owner in debt pays a reversed rent", 5000, -100, true, 5050, -150},
        {"the payer is left in debt", 20, 0, false, -30, 50},
    };
    HUDCASH hud;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* payer = Place(0, 2, CONTROL_HUMAN, 4);
        PLAYER* owner = Place(1, 3, CONTROL_COMPUTER, 6);
        Lot(4, 100);
        Own(owner, 4, 0);
        if (c.reversed) Hold(payer, 0, STATUS_RENT_REVERSED);
        SetCash(payer, c.payer);
        SetCash(owner, c.owner);
        owner->BankruptcyCountdown(); // a debt's caption, as the day's check leaves it
        payer->UpdateCash();
        Run(payer, TURN_PAY_RENT, {4, 7, LotLandPrice(4, 7)});
        EXPECT_EQ(Cash(payer), c.payerAfter);
        EXPECT_EQ(Cash(owner), c.ownerAfter);
        EXPECT_TRUE(HUDCASH::Shows((int32_t)c.payerAfter)) << "the payer's cash on the counter";
        EXPECT_EQ(HUDCASH::DebtShown(payer), c.payerAfter < 0);
        EXPECT_FALSE(HUDCASH::DebtShown(owner)) << "the owner's caption stays off the screen";
        machine->Stop();
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        *board->GetLot(4, 7) = {nullptr, 0, 0, nullptr};
    }
}
} // namespace
