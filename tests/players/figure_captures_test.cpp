// Pictures of the figure tools at work on the sample set's first map, written as PNGs into the
// test's folder for a person to look at: a card, a transformation's show over the dimmed board,
// the companion of tool 8 behind its holder, tool 24's clones, the transporter on its road and
// the fan of held tools; every other companion, each of its own look, behind its holder, and the
// size gate.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "board/map_walker.h"
#include "engine/frame_wait.h"
#include "engine/palette.h"
#include "platform/little_endian.h"
#include "platform/video.h"
#include "rules/tool_kinds.h"
#include "rules/tool_shows.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"
#include "tests/support/program_runner.h"

namespace {
class FigureCapturesTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        g_Screen->StorePalette((const PALETTE*)board->GetPalette());
        out = MakeTestDir(std::string("FigureCaptures/") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void Capture(const char* name) {
        std::string png = out + "/" + name;
        ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }
    // Steps the tool a frame at a time with the board drawn until `done` holds (or it has
    // finished, or 2000 frames); whether the tool has finished.
    bool StepUntil(TOOLOBJ* tool, const std::function<bool()>& done) {
        for (int n = 0; n < 2000; ++n) {
            if (done()) return false;
            int finished = tool->Step();
            board->Update(0);
            g_Screen->Present();
            if (finished) return true;
        }
        return false;
    }
    static uint32_t State(TOOLOBJ* tool) {
        STATEMACHINE* m = tool->GetMachine();
        return m->current ? m->current->id : 0xFFFFFFFFu;
    }
    TOOLOBJ* Begin(PLAYER* user, int32_t id, PLAYER* target) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        if (target) tool->SetTarget(target);
        tool->Start(TOOL_MODE_USE);
        return tool;
    }
    void Settle(int frames) {
        for (int n = 0; n < frames; ++n) {
            board->Update(0);
            g_Screen->Present();
        }
    }
    // A road object started on the first square near the user that takes it (`found`); null
    // when there is none.
    TOOLOBJ* StartRoadObject(PLAYER* user, int32_t id, int32_t found[2]) {
        int32_t at[2];
        user->GetCell(at);
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        found[0] = found[1] = -1;
        for (int r = 1; r < 8 && found[0] < 0; ++r)
            for (int dy = -r; dy <= r && found[0] < 0; ++dy)
                for (int dx = -r; dx <= r && found[0] < 0; ++dx)
                    if (tool->AcceptSquare(at[0] + dx, at[1] + dy))
                        found[0] = at[0] + dx, found[1] = at[1] + dy;
        if (found[0] < 0) {
            ADD_FAILURE() << "no square near the user takes a road object";
            delete tool;
            return nullptr;
        }
        SetLE32(tool->GetData(), (uint32_t)found[0]);
        SetLE32(tool->GetData() + 4, (uint32_t)found[1]);
        tool->Start(TOOL_MODE_USE);
        return tool;
    }
    std::string out;
};

TEST_F(FigureCapturesTest, CardShowCompanionClonesTransporterAndFan) {
    PLAYER* user = SeatOnStartSquare(board, 0, 2, CONTROL_COMPUTER);
    PLAYER* other = SeatOnStartSquare(board, 1, 4, CONTROL_COMPUTER);
    user->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);

    TOOLOBJ* transform = Begin(user, 4, other);
    StepUntil(transform, [&] { return false; }); // keep stepping
    Settle(2);
    EXPECT_TRUE(other->IsDisabled());

    TOOLOBJ* strike = Begin(user, 8, nullptr);
    int frames = 0;
    StepUntil(strike, [&] { return ++frames > 30; }); // the card half way
    Capture("card_tool8.png");
    StepUntil(strike, [&] { return State(strike) == TOOL_STATE_APPLY; });
    Capture("show_tool8.png");
    StepUntil(strike, [] { return false; });
    Settle(4);
    Capture("companion_tool8.png");
    EXPECT_NE(static_cast<PLACEDTOOL*>(strike)->GetAttached(), nullptr);

    TOOLOBJ* clones = Begin(user, 24, nullptr);
    StepUntil(clones, [] { return false; });
    Settle(4);
    Capture("clones_tool24.png");
    EXPECT_EQ(user->FindToolEffect(8), nullptr) << "the clones took the companion's place";

    int32_t found[2];
    TOOLOBJ* transporter = StartRoadObject(user, 37, found);
    ASSERT_NE(transporter, nullptr);
    StepUntil(transporter, [&] { return State(transporter) == TOOL_STATE_APPLY; });
    Capture("placing_tool37.png");
    StepUntil(transporter, [] { return false; });
    EXPECT_EQ(board->GetSquareSlots((uint32_t)found[0], (uint32_t)found[1])->occupants[0],
              transporter);
    user->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    user->ShowEffectIcons(1);
    Settle(4);
    Capture("transporter_and_fan.png");
}

// The demolisher's wrecking ball over a three-storey house beside its user and the house a floor
// lower after it, then its sign when the eviction takes it; the lucky wheel spinning over its user
// and stopped on its verdict; the fine guard's shield on its user.
TEST_F(FigureCapturesTest, WreckingBallAndLuckyWheel) {
    PLAYER* user = SeatOnStartSquare(board, 0, 2, CONTROL_COMPUTER);
    PLAYER* owner = SeatOnStartSquare(board, 1, 4, CONTROL_COMPUTER);
    uint32_t x, y;
    ASSERT_TRUE(LotBeside(user, &x, &y)) << "no lot beside seat 0's start square";
    LOTSTATE* lot = board->GetLot(x, y);
    *lot = {owner, 3, 1, lot->squareObject};
    PaintLot(x, y, owner->AddOwnedLot(x, y, 1, 3, board->PickDirection(x, y))->facing);
    user->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);

    TOOLOBJ* ball = Begin(user, 0, nullptr);
    int frames = 0;
    StepUntil(ball, [&] { return State(ball) == TOOL_STATE_ANIMATE && ++frames > 8; });
    Capture("ball_swinging_tool0.png");
    StepUntil(ball, [&] { return lot->level < 3; });
    Settle(1);
    Capture("ball_blow_tool0.png");
    StepUntil(ball, [] { return false; });
    Settle(4);
    Capture("ball_after_tool0.png");
    EXPECT_EQ(lot->level, 2u);
    ball->DeletingDtor(1); // it acts once and is held by nobody

    TOOLOBJ* eviction = Begin(user, 2, nullptr);
    frames = 0;
    StepUntil(eviction, [&] { return State(eviction) == TOOL_STATE_ANIMATE && ++frames > 14; });
    Capture("eviction_tool2.png");
    StepUntil(eviction, [] { return false; });
    EXPECT_EQ(lot->owner, nullptr) << "the lot is nobody's";
    eviction->DeletingDtor(1);

    // At the game's pace: the computer stops the wheel once its voice has ended.
    TOOLOBJ* wheel = Begin(user, 12, nullptr);
    frames = 0;
    auto paced = [&](const std::function<bool()>& done) {
        return StepUntil(wheel, [&] { return WaitNextFrame(), done(); });
    };
    paced([&] { return State(wheel) == TOOL_STATE_ANIMATE && ++frames > 24; });
    Capture("wheel_spinning_tool12.png");
    paced([&] { return State(wheel) == TOOL_STATE_APPLY; });
    Capture("wheel_stopped_tool12.png");
    paced([] { return false; });
    EXPECT_EQ(user->FindToolEffect(12), wheel) << "the user holds the wheel's verdict";

    TOOLOBJ* guard = Begin(user, 20, nullptr);
    frames = 0;
    StepUntil(guard, [&] { return State(guard) == TOOL_STATE_ANIMATE && ++frames > 16; });
    Capture("shield_tool20.png");
    StepUntil(guard, [] { return false; });
    EXPECT_EQ(user->FindToolEffect(20), guard);
}

// The helper (1), the stand-in (14) and the bodyguard (23) behind the user, one picture each as
// it comes (each takes the last one's place), and the jinx (35) behind the opponent it was set
// on; a person tells each by its colour, head and initial. Then the size gate on the road.
TEST_F(FigureCapturesTest, EachCompanionOfItsOwnLookBehindItsHolderAndTheGate) {
    PLAYER* user = SeatOnStartSquare(board, 0, 2, CONTROL_COMPUTER);
    PLAYER* other = SeatOnStartSquare(board, 1, 4, CONTROL_COMPUTER);
    const struct {
        int32_t id;
        bool aimed;
    } kCompanions[] = {{1, false}, {14, false}, {23, false}, {35, true}};
    for (const auto& c : kCompanions) {
        SCOPED_TRACE(c.id);
        PLAYER* holder = c.aimed ? other : user;
        TOOLOBJ* tool = Begin(user, c.id, c.aimed ? other : nullptr);
        StepUntil(tool, [] { return false; });
        holder->GetWalker()->CenterViewOnSquare();
        board->RedrawTerrain(0);
        Settle(4);
        Capture(("companion_tool" + std::to_string(c.id) + ".png").c_str());
        EXPECT_EQ(holder->FindToolEffect(c.id), tool);
        EXPECT_NE(static_cast<PLACEDTOOL*>(tool)->GetAttached(), nullptr);
    }
    // The size gate standing on the road near the user, its arrow along its direction.
    int32_t found[2];
    TOOLOBJ* gate = StartRoadObject(user, 6, found);
    ASSERT_NE(gate, nullptr);
    StepUntil(gate, [] { return false; });
    user->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);
    Settle(4);
    Capture("gate_tool6.png");
    EXPECT_EQ(board->GetSquareSlots((uint32_t)found[0], (uint32_t)found[1])->occupants[0], gate);
}
} // namespace
