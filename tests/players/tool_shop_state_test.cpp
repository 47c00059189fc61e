// A human player's tool-shop visit: a square without a shop record returns at once, and on the
// sample town a turn that passes the shop buys a tool there, with the shop's music and then the
// board's, and pictures of both stock pages and the bag with their prices for a person to read.
#include <gtest/gtest.h>

#include <cstdio>

#include "board/map_walker.h"
#include "engine/cd_music.h"
#include "engine/palette.h"
#include "platform/video.h"
#include "rules/tool_shop_panel.h"
#include "tests/players/one_turn.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"
#include "tests/support/program_runner.h"

namespace {
// The CD tracks started, a repeated track's restarts left out.
std::vector<int> CdTracks() {
    std::vector<int> tracks;
    for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
        if (e.kind == PLAT_AUDIO_EV_CD_PLAY && (tracks.empty() || tracks.back() != e.value))
            tracks.push_back(e.value);
    return tracks;
}

class ToolShopStateTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        CreateCDMusic();
        PlatHeadlessClearAudioEvents();
    }
    void TearDown() override {
        TurnTest::TearDown();
        DestroyCDMusic();
        g_CDPlaying = 0;
    }
};

TEST_F(ToolShopStateTest, ASquareWithoutAShopRecordReturnsAtOnce) {
    // The human's visit and the computer's.
    for (uint32_t (PLAYER::*state)(STATEMACHINE*) :
         {&PLAYER::ToolShop, &PLAYER::ComputerToolShop}) {
        PLAYER* p = Place(0, 2, CONTROL_HUMAN, 4);
        const float cash = p->TotalAssets();
        PlatHeadlessClearAudioEvents();
        STATEMACHINE machine(4);
        SmSetArgWord(&machine, 0, 4);
        SmSetArgWord(&machine, 1, 7); // the fixture's board has no shop records
        machine.phase = SM_PHASE_ENTER;
        (p->*state)(&machine);
        EXPECT_EQ(g_TurnWork.shopPanel, nullptr);
        machine.phase = SM_PHASE_UPDATE;
        (p->*state)(&machine);
        EXPECT_EQ(machine.request, (uint32_t)TURN_REQ_RETURN);
        EXPECT_EQ(SmGetArgWord(&machine, 0), 4u) << "the walk goes on";
        EXPECT_TRUE(CdTracks().empty());
        EXPECT_EQ(VoiceCount(2, 0, 13), 0);
        EXPECT_EQ(p->TotalAssets(), cash);
        delete p;
        g_Players[0] = nullptr;
    }
}

class ToolShopVisitTest : public ToolShopStateTest {
protected:
    void SetUp() override {
        ToolShopStateTest::SetUp();
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        out = MakeTestDir("ToolShopVisit");
    }
    void Capture(const char* name) {
        std::string png = out + "/" + name;
        ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }
    // The pad's presses played out and a few frames more for the picture to settle.
    void Settle() {
        driver.RunUntil([&] { return driver.pads[0].Idle(); }, 40);
        driver.RunUntil([] { return false; }, 4);
    }
    std::string out;
};

// Seat 0 starts beside the town's first shop, which sells tools 0..20: its first step passes it.
TEST_F(ToolShopVisitTest, ATurnPassingTheShopBuysThereToTheShopsMusicAndBack) {
    PLAYER* p = SeatOnStartSquare(board, 0, 2, CONTROL_HUMAN);
    SeatOnStartSquare(board, 1, 4, CONTROL_COMPUTER);
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        p->GetToolCounts()[id] = 0;
    p->GetToolCounts()[30] = 2;
    p->GetToolCounts()[33] = 120;
    g_Screen->StorePalette((const PALETTE*)board->GetPalette());
    p->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    MONEYREC before{};
    p->GetMoney(&before);
    driver.Begin();
    driver.pads[0].SetAnswering(true); // the menu's roll
    driver.RunUntil([] { return g_TurnWork.shopPanel != nullptr; }, 3000);
    ASSERT_NE(g_TurnWork.shopPanel, nullptr);
    driver.pads[0].SetAnswering(false);
    driver.RunUntil([] { return g_TurnWork.shopPanel->GetState() == POPUP_STANDING; }, 300);
    TOOLSHOPPANEL* panel = g_TurnWork.shopPanel;
    EXPECT_EQ(panel->GetStockLastPage(), 1u);
    EXPECT_EQ(VoiceCount(2, 0, 13), 1);

    driver.pads[0].Press(0, PAD_BUTTON1); // tool 0, 100
    Settle();
    Capture("stock_page1.png");
    for (int i = 0; i < 6; ++i)
        driver.pads[0].Press(PAD_RIGHT, 0);
    Settle();
    EXPECT_EQ(panel->GetStockPage(), 1u);
    Capture("stock_page2.png");
    for (int i = 0; i < 2; ++i)
        driver.pads[0].Press(PAD_DOWN, 0);
    Settle();
    Capture("bag.png");
    driver.pads[0].Press(PAD_DOWN, 0);
    driver.pads[0].Press(PAD_DOWN, 0);
    driver.pads[0].Press(0, PAD_BUTTON1); // leave
    driver.pads[0].SetAnswering(true);    // the reaction's window
    driver.RunUntil([&] { return StateOf(p) != TURN_TOOL_SHOP; }, 600);
    EXPECT_NE(StateOf(p), TURN_TOOL_SHOP);
    EXPECT_EQ(g_TurnWork.shopPanel, nullptr);

    EXPECT_EQ(p->GetToolCounts()[0], 1u);
    MONEYREC after{};
    p->GetMoney(&after);
    EXPECT_LE(after.cash, before.cash - 100.0f);
    // The board's track as the play scene opens (March: track 3), the shop's, then the board's.
    std::vector<int> tracks = CdTracks();
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(tracks[0], 3);
    EXPECT_EQ(tracks[1], 8);
    EXPECT_EQ(tracks[2], 3);
}
// Pirali spends up to 15 per cent of its 1000: of the tools it prefers, those the shop sells
// dearer than 150 are passed over, and tool 1 (120) is bought; nothing else fits the 30 left.
TEST_F(ToolShopVisitTest, AComputerPassingTheShopBuysWhatItPrefersWithinItsShare) {
    PLAYER* p = SeatOnStartSquare(board, 0, 2, CONTROL_COMPUTER);
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        p->GetToolCounts()[id] = 0;
    const MONEYREC money = {1000.0f, 0.0f, 0.0f, 0.0f};
    p->SetMoney(&money);
    g_GeneralFlag &= ~(uint32_t)GENFLAG_NORMAL_SPEED;
    g_RoundPerDay = 2;
    MONEYAUDIT audit;
    ASSERT_GT(PlayFirstTurn(driver, audit), 0);
    for (const std::string& fault : audit.Faults())
        ADD_FAILURE() << fault;
    EXPECT_EQ(audit.Transactions(MONEY_SHOP), 1u);
    EXPECT_EQ(audit.Moved(MONEY_SHOP, MONEY_CASH), -120.0);
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        EXPECT_EQ(p->GetToolCounts()[id], id == 1 ? 1u : 0u) << id;
    EXPECT_EQ(VoiceCount(2, 0, 13), 1) << "the shop's greeting";
    EXPECT_EQ(g_TurnWork.shopPanel, nullptr) << "no panel for a computer";
    for (int track : CdTracks())
        EXPECT_NE(track, 8) << "nor the shop's music";
}
} // namespace
