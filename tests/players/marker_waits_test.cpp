// The game model's waits that run frames until an animation's marker: one whose marker never
// comes gives up on the last frame of a marker wait, as every marker wait does, and says so in
// its own line.
#include <gtest/gtest.h>

#include <string>

#include "board/map_obj.h"
#include "engine/app_state.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "players/lot_animation.h"
#include "players/square_animation.h"
#include "tests/players/frame_counter.h"
#include "tests/rules/tool_fixture.h"

namespace {
enum : uint32_t { NO_MARKER = ~0u };
enum WAIT { SQUARE_ANY, SQUARE_END, LOT, BOARD_IDLE };

class MarkerWaitsTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        g_FramePeriod = 1; // the waits are counted in frames: short ones keep the test quick
        g_FrameDeadline = g_Tick;
        g_Screen->SetLayer(0, &counter, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    }
    void TearDown() override {
        g_Screen->ClearLayer(0);
        g_FramePeriod = 4;
        ToolTest::TearDown();
    }
    // The wait run for an animation that raises no marker; what it answers.
    uint32_t Run(WAIT wait) {
        switch (wait) {
        case SQUARE_ANY: return (uint32_t)WaitSquareMarker(&counter, 0);
        case SQUARE_END: return (uint32_t)WaitSquareMarker(&counter, ANIM_MARKER_END);
        case LOT: return NextLotMarker(&lot, true, &lotWait);
        case BOARD_IDLE: {
            board->AddBusy(1); // nothing on the board ever ends it
            Seat(0, 0, CONTROL_HUMAN)->WaitBoardIdle();
            const uint32_t busy = (uint32_t)board->GetBusy();
            board->AddBusy(-1);
            return busy;
        }
        }
        return 0;
    }
    FRAMECOUNTER counter; // also the animation waited for
    MAPOBJ lot;           // loads nothing
    MARKERWAIT lotWait;
};

TEST_F(MarkerWaitsTest, AMarkerThatNeverComesIsGivenUpOnTheLastFrameOfAMarkerWait) {
    const struct {
        const char* what;
        WAIT wait;
        uint32_t result;
        const char* said; // empty: the wait says nothing
    } cases[] = {
        {"a square's animation, any marker", SQUARE_ANY, 0,
         "A square's animation raised no marker in"},
        {"a square's animation, its end", SQUARE_END, 0,
         "A square's animation raised no marker in"},
        {"a lot's animation", LOT, NO_MARKER, "A lot animation raised no marker in"},
        {"the board's one-shot animations", BOARD_IDLE, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        counter.frames = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.wait), c.result);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(counter.frames, (int)MARKER_WAIT_FRAMES);
        if (*c.said)
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        else
            EXPECT_EQ(said, "");
    }
    // A lot's animation has one wait for all its markers: once it gave up, no frame runs.
    counter.frames = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(LOT), NO_MARKER);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(counter.frames, 0);
}
} // namespace
