// Pictures of the lot tools and the structures used by a person's seat in the play scene on the
// sample set's first map, written as PNGs into the test's folder for a person to look at: each
// tool taken from the turn menu, its show and the board after it (a lowered building, a lot
// taken back, a trap and the player it caught on site 3, a launcher, two exchanged lots); the
// lots, their owners and the pictures are checked too.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "board/map_walker.h"
#include "engine/palette.h"
#include "platform/video.h"
#include "players/turn_menu.h"
#include "rules/lot_tools.h"
#include "rules/tool_shows.h"
#include "rules/trap_tools.h"
#include "rules/use_tool_panel.h"
#include "tests/players/lot_fixture.h"
#include "tests/players/square_cursor.h"
#include "tests/players/start_squares.h"
#include "tests/support/program_runner.h"

namespace {
class LotToolCapturesTest : public LotToolTest {
protected:
    void SetUp() override {
        LotToolTest::SetUp();
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        g_Screen->StorePalette((const PALETTE*)board->GetPalette());
        out = MakeTestDir(std::string("LotToolCaptures/") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
        user = SeatOnStartSquare(board, 0, 2, CONTROL_HUMAN);
        for (uint32_t seat = 1; seat < SEAT_COUNT; ++seat)
            SeatOnStartSquare(board, seat, seat == 2 ? 4 : seat, CONTROL_COMPUTER);
        ASSERT_TRUE(LotBeside(user, &lot[0], &lot[1])) << "no lot beside seat 0's start";
    }
    void Capture(const std::string& name) {
        std::string png = out + "/" + name + ".png";
        ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }
    static uint32_t StateOf(const TOOLOBJ* tool) {
        STATEMACHINE* m = tool ? const_cast<TOOLOBJ*>(tool)->GetMachine() : nullptr;
        return m && m->current ? m->current->id : 0xFFFFFFFFu;
    }
    void Run(int frames) {
        driver.RunUntil([] { return false; }, frames);
    }
    // Seat 0's turn in the play scene: the only tool it carries taken from the turn menu,
    // `choose` run once its choice is open, the show captured `showFrames` into it and the board
    // once the use has finished; the play scene is left before the next seat plays.
    void UseInTurn(int32_t id, const std::string& name, int showFrames,
                   const std::function<void()>& choose = nullptr) {
        SCOPED_TRACE(name);
        user->GetToolCounts()[id] = 1;
        user->GetWalker()->CenterViewOnSquare();
        board->RedrawTerrain(0);
        driver.Begin();
        // The menu slides in, and only then takes the pad.
        driver.RunUntil([] { return g_TurnWork.sliding != 0; }, 60);
        driver.RunUntil([] { return !g_TurnWork.sliding; }, 60);
        Run(8);
        // Whatever the turn's start gave is put aside: the tool is the only one in the grid.
        for (uint32_t other = 0; other < CARRIED_TOOL_KINDS; ++other)
            user->GetToolCounts()[other] = other == (uint32_t)id;
        SEATPAD& pad = driver.pads[0];
        // The menu keeps its focus from the last turn: to the roll at its left end, then one on.
        for (int i = 0; i < TURN_MENU_ITEMS; ++i)
            pad.Press(PAD_LEFT, 0);
        pad.Press(PAD_RIGHT, 0);
        pad.Press(0, PAD_BUTTON1);
        driver.RunUntil(
            [] {
                return g_TurnWork.toolPanel && g_TurnWork.toolPanel->GetState() == POPUP_STANDING;
            },
            300);
        ASSERT_NE(g_TurnWork.toolPanel, nullptr);
        pad.Press(0, PAD_BUTTON1);
        ASSERT_LT(driver.RunUntil([] { return g_TurnWork.tool != nullptr; }, 300), 300);
        ASSERT_EQ(g_TurnWork.tool->GetId(), id);
        if (choose) {
            driver.RunUntil([] { return StateOf(g_TurnWork.tool) == TOOL_STATE_HUMAN_CHOICE; },
                            600);
            choose();
        }
        ASSERT_LT(
            driver.RunUntil([] { return StateOf(g_TurnWork.tool) == TOOL_STATE_ANIMATE; }, 600),
            600);
        Run(showFrames);
        Capture(name + "-show");
        ASSERT_LT(driver.RunUntil([] { return g_TurnWork.finished != 0; }, 2000), 2000);
        Run(10);
        Capture(name + "-after");
        EXPECT_EQ(user->GetToolCounts()[id], 0u);
        driver.End();
    }
    // The lot square next to the lot beside the user along the road that is a lot too (the
    // first of the eight around it), for a second built lot.
    bool LotNear(uint32_t out2[2]) const {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const uint32_t x = lot[0] + dx, y = lot[1] + dy;
                const LOTSTATE* l = (dx || dy) ? board->GetLot(x, y) : nullptr;
                if (l && !l->owner) {
                    out2[0] = x, out2[1] = y;
                    return true;
                }
            }
        return false;
    }

    std::string out;
    PLAYER* user = nullptr;
    uint32_t lot[2] = {};
};

TEST_F(LotToolCapturesTest, EachLotToolAndStructureTakenFromTheTurnMenuActsOnTheLotBeside) {
    PLAYER* other = g_Players[1];
    const uint32_t x = lot[0], y = lot[1];

    // Tool 0 lowers another's three-storey house a level.
    Own(other, x, y, 1, 3);
    UseInTurn(0, "tool0-lowered", 30);
    EXPECT_EQ(board->GetLot(x, y)->level, 2u);
    EXPECT_EQ(Code(x, y), OwnerCode(other, 1, 2, other->FindLot(x, y)->facing));

    // Tool 2 takes the lot from its owner: free, bare, no picture.
    UseInTurn(2, "tool2-taken", 30);
    EXPECT_EQ(board->GetLot(x, y)->owner, nullptr);
    EXPECT_EQ(other->FindLot(x, y), nullptr);
    EXPECT_EQ(Code(x, y), -1);

    // Tool 40 on the user's own bare lot: the trap of its seat and facing.
    Own(user, x, y, 0, 0);
    UseInTurn(40, "tool40-trap", 30);
    const uint32_t facing = user->FindLot(x, y)->facing;
    EXPECT_EQ(board->GetLot(x, y)->development, 3u);
    EXPECT_EQ(Code(x, y), (int32_t)(266 + 0 + 4 * facing));
    TOOLOBJ* trap = static_cast<TOOLOBJ*>(board->GetSquareSlots(x, y)->occupants[0]);
    ASSERT_NE(trap, nullptr);

    // Set off on another player, stepped as the arrival beside it steps it: carried to site 3.
    PLAYER* caught = g_Players[2];
    trap->SetTarget(caught);
    trap->Start(TOOL_MODE_COUNTERED);
    for (int n = 0; n < 2000 && !trap->Step(); ++n) {
        board->Update(0);
        g_Screen->Present();
        if (n == 40) Capture("tool40-set-off");
    }
    // Out of the play scene here: the board is drawn and shown by hand.
    caught->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    for (int n = 0; n < 4; ++n) {
        board->Update(0);
        g_Screen->Present();
    }
    Capture("tool40-caught-on-site3");
    EXPECT_TRUE(caught->GetFlags() & PF_IN_SITE3);

    // Tool 0 beside the trap ends it: the lot is the user's bare lot again, the tool gone.
    UseInTurn(0, "tool0-trap-ended", 30);
    EXPECT_EQ(board->GetSquareSlots(x, y)->occupants[0], nullptr);
    EXPECT_EQ(board->GetLot(x, y)->development, 0u);

    // Tool 41 on it: the launcher of the seat.
    UseInTurn(41, "tool41-launcher", 30);
    EXPECT_EQ(board->GetLot(x, y)->development, 2u);
    EXPECT_EQ(Code(x, y), (int32_t)(282 + 0));

    // Tool 21 exchanges two built lots near the user, chosen with the cursor.
    uint32_t a[2], b[2];
    ASSERT_TRUE(LotNear(a));
    Own(other, a[0], a[1], 1, 1);
    ASSERT_TRUE(LotNear(b));
    Own(g_Players[3], b[0], b[1], 1, 3);
    auto choose = [&] {
        SEATPAD& pad = driver.pads[0];
        auto frame = [&] { driver.Frame(); };
        for (const uint32_t* square : {a, b}) {
            ASSERT_TRUE(SteerCursor(pad, frame, (int32_t)square[0], (int32_t)square[1]));
            pad.Press(0, PAD_BUTTON1);
            Run(4);
            if (square == a) Capture("tool21-first-marked");
        }
    };
    UseInTurn(21, "tool21-exchanged", 60, choose);
    EXPECT_EQ(board->GetLot(a[0], a[1])->owner, g_Players[3]);
    EXPECT_EQ(board->GetLot(a[0], a[1])->level, 3u);
    EXPECT_EQ(board->GetLot(b[0], b[1])->owner, other);
    EXPECT_EQ(board->GetLot(b[0], b[1])->level, 1u);
}
} // namespace
