// Pictures of a human turn on the sample set's first map, written as PNGs into the test's
// folder for a person to look at: the turn menu slid in, two pages of the use-tool menu, and a
// die's preview of the squares it leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "board/map_walker.h"
#include "engine/hud_globals.h"
#include "engine/palette.h"
#include "platform/video.h"
#include "rules/use_tool_panel.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"

namespace {
class TurnCapturesTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The sample map in place of the fixture's board.
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        // A folder per test: making one empties it.
        out = MakeTestDir(std::string("TurnCaptures/") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    PLAYER* Start(uint32_t seat, uint32_t character, uint32_t control) {
        return SeatOnStartSquare(board, seat, character, control);
    }
    void Capture(const char* name) {
        std::string png = out + "/" + name;
        ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }
    std::string out;
};

TEST_F(TurnCapturesTest, TheSlidInMenuAndTwoPagesOfTheUseToolMenu) {
    PLAYER* p = Start(0, 2, CONTROL_HUMAN);
    Start(1, 4, CONTROL_COMPUTER);
    for (int id = 0; id < 15; ++id)
        p->GetToolCounts()[id] = (uint32_t)(1 + id % 4);
    p->GetToolCounts()[3] = 150;
    // The palette manager is not running here: the board's palette goes to the screen as is.
    g_Screen->StorePalette((const PALETTE*)board->GetPalette());
    p->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    driver.Begin();
    driver.RunUntil([] { return !g_TurnWork.sliding; }, 40);
    driver.RunUntil([] { return false; }, 8); // the roll button's focus runs
    Capture("turn_menu.png");

    driver.pads[0].Press(PAD_RIGHT, 0);
    driver.pads[0].Press(0, PAD_BUTTON1);
    driver.RunUntil(
        [] { return g_TurnWork.toolPanel && g_TurnWork.toolPanel->GetState() == POPUP_STANDING; },
        300);
    ASSERT_NE(g_TurnWork.toolPanel, nullptr);
    driver.pads[0].Press(PAD_DOWN, 0);
    driver.RunUntil([&] { return driver.pads[0].Idle(); }, 10);
    driver.RunUntil([] { return false; }, 4);
    Capture("use_tool_page1.png");
    driver.pads[0].Press(PAD_RIGHT, 0);
    driver.pads[0].Press(PAD_RIGHT, 0);
    driver.RunUntil([&] { return driver.pads[0].Idle(); }, 10);
    driver.RunUntil([] { return false; }, 4);
    EXPECT_EQ(g_TurnWork.toolPanel->GetPage(), 1);
    Capture("use_tool_page2.png");
}

TEST_F(TurnCapturesTest, TheDiePreviewMarksWhereTheRollLeads) {
    PLAYER* p = Start(0, 0, CONTROL_HUMAN);
    Start(1, 4, CONTROL_COMPUTER);
    g_GeneralFlag |= GENFLAG_NORMAL_SPEED; // the preview plays only at normal speed
    g_Screen->StorePalette((const PALETTE*)board->GetPalette());
    p->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    driver.Begin();
    driver.RunUntil([] { return !g_TurnWork.sliding; }, 40);
    driver.pads[0].Press(0, PAD_BUTTON1); // the roll item has the focus
    driver.RunUntil([&] { return StateOf(p) == TURN_ROLL; }, 60);
    ASSERT_EQ(StateOf(p), TURN_ROLL);
    // The frame is taken when the route markers' light stands on the board.
    PICTURE* marker = LoadPackPicture(g_Sprite2Pack, 2);
    ASSERT_NE(marker, nullptr);
    BYTES ring = Pixels(marker);
    const uint8_t light = ring[(size_t)20 * marker->width + 2];
    FreePicture(marker);
    auto lit = [&] {
        BYTES b = Pixels(g_Backdrop1);
        return std::count(b.begin(), b.end(), light);
    };
    const auto bare = lit();
    driver.RunUntil([&] { return lit() > bare + 200; }, 60);
    EXPECT_EQ(StateOf(p), TURN_ROLL) << "still previewing";
    EXPECT_GT(lit(), bare + 200) << "the markers are drawn";
    Capture("die_preview.png");
}
} // namespace
