// The mashing race's runner on the sample packs: a push from rest runs 8, 7 .. 1 pixels, the
// armed rule of the two buttons, the computer's needed button on Random(3) = 0, the finish time
// and frozen points of a runner over the line (0 for one that did not cross), and its face on
// the bottom edge while it is below the view.
#include "minigames/mg02_runner.h"

#include <vector>

#include "engine/memory.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "minigames/minigame_pictures.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
class Mg02Runner : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_EQ(sprites.Open(MG02_SPRITE_PACK_NAME, 0x28000, 0), 1);
        ASSERT_EQ(anims.Open(MG02_ANIM_PACK_NAME, 0x2000, 0), 1);
    }
    MG02RUNNER* Make(uint8_t seat, int32_t scroll = MG_COURSE_START) {
        return new MG02RUNNER(seat, &sprites, &anims, scroll);
    }
    // The person's held buttons frame by frame; the presses counted after each frame.
    std::vector<int> Presses(const std::vector<uint32_t>& held) {
        MG02RUNNER* runner = Make(0);
        std::vector<int> counts;
        for (uint32_t buttons : held) {
            pads[0].Set(0, buttons);
            runner->Update(MG_COURSE_START, 500);
            counts.push_back(runner->GetPressCount());
        }
        delete runner;
        return counts;
    }
    RESPACK sprites, anims;
};

TEST_F(Mg02Runner, APushFromRestRuns8Then7DownTo1AndTheRunnerStandsAgain) {
    MG02RUNNER* runner = Make(0);
    EXPECT_EQ(runner->GetAnimState(), MG02_STANDING);
    std::vector<int32_t> steps;
    for (int f = 0; f < 10; ++f) {
        pads[0].Set(0, f == 0 ? (uint32_t)PAD_BUTTON2 : 0u);
        const int32_t before = runner->GetCourseY();
        runner->Update(MG_COURSE_START, 500);
        steps.push_back(before - runner->GetCourseY());
        if (f == 0) {
            EXPECT_EQ(runner->GetAnimState(), MG02_RUNNING);
        }
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(runner->GetAnimState(), MG02_STANDING);
    EXPECT_LE(runner->GetWobble(), MG_RACE_WOBBLE);
    EXPECT_GE(runner->GetWobble(), -MG_RACE_WOBBLE);
    delete runner;
}

TEST_F(Mg02Runner, OnlyButtonOneAloneThenButtonTwoAlonePushes) {
    const uint32_t B1 = PAD_BUTTON1, B2 = PAD_BUTTON2, BOTH = B1 | B2;
    const struct {
        std::vector<uint32_t> held;
        std::vector<int> presses;
    } cases[] = {
        {{BOTH, BOTH, BOTH}, {0, 0, 0}},  // both together never move
        {{B2, B2, B2, B2}, {1, 1, 1, 1}}, // armed at the start: one push
        {{B1, B1, B1}, {0, 0, 0}},        // one button held gives nothing
        {{B2, 0, B2, B1, B2, B1, B2}, {1, 1, 1, 1, 2, 2, 3}},
        {{B1, BOTH, B2}, {0, 0, 1}}, // both keep the arming
    };
    for (const auto& c : cases)
        EXPECT_EQ(Presses(c.held), c.presses) << c.held.size();
}

TEST_F(Mg02Runner, AComputerGivesTheButtonItNeedsOnRandomThreeBeingZero) {
    const struct {
        int draw;
        int32_t armed;
        uint32_t button;
    } cases[] = {{0, 1, PAD_BUTTON2}, {0, 0, PAD_BUTTON1}, {1, 1, 0}, {2, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MG02RUNNER::ComputerButton(c.draw, c.armed), c.button) << c.draw << c.armed;
    MG02RUNNER* runner = Make(2); // seat 2 is the computer's
    SeedRandom(11);
    std::vector<int> draws;
    for (int f = 0; f < 40; ++f)
        draws.push_back(Random(3));
    SeedRandom(11);
    for (int f = 0; f < 40; ++f) {
        uint32_t pad[4] = {9, 9, 9, 9};
        const int32_t armed = runner->IsArmed();
        runner->ComputerInput(pad);
        EXPECT_EQ(pad[2], MG02RUNNER::ComputerButton(draws[(size_t)f], armed)) << f;
    }
    delete runner;
}

TEST_F(Mg02Runner, AtTheLineTheFinishTimeIsTheFramesLeftAndThePointsStay) {
    MG02RUNNER* runner = Make(0);
    for (int f = 0; f < 8; ++f) { // four pushes: one point
        pads[0].Set(0, f % 2 ? PAD_BUTTON1 : PAD_BUTTON2);
        runner->Update(runner->GetCourseY() - MG_RACE_START_Y, 700 - f); // the view follows
    }
    EXPECT_EQ(runner->GetPoints(), 1);
    EXPECT_EQ(runner->GetFinishTime(), 0) << "not over the line";
    EXPECT_FALSE(runner->IsFinished());
    // The view far down the course: the runner's screen y falls below the line.
    pads[0].Set(0, PAD_BUTTON1);
    runner->Update(runner->GetCourseY() - 50, 321);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_EQ(runner->GetFinishTime(), 321);
    for (int f = 0; f < 8; ++f) {
        pads[0].Set(0, f % 2 ? PAD_BUTTON1 : PAD_BUTTON2);
        runner->Update(runner->GetCourseY() - 50, 300);
    }
    EXPECT_EQ(runner->GetPoints(), 1) << "frozen at the finish";
    EXPECT_EQ(runner->GetFinishTime(), 321);
    EXPECT_GT(runner->GetSpeed(), 0) << "a finished runner runs on";
    delete runner;
}

TEST_F(Mg02Runner, ARunnerBelowTheViewShowsItsFaceOnTheBottomEdge) {
    for (int32_t below : {0, 1}) {
        SCOPED_TRACE(below);
        FillPicture(g_Backdrop1, 254);
        MG02RUNNER* runner = Make(1);
        pads[1].Set(0, 0);
        // Screen y 320 shows no face, 321 shows it.
        runner->Update(MG_COURSE_START + MG_RACE_START_Y - 320 - below, 500);
        runner->Draw(0);
        const PICTURE* face = runner->GetFace();
        ASSERT_NE(face, nullptr);
        int32_t x, y;
        runner->GetPosition(&x, &y);
        EXPECT_EQ(y, 320 + below);
        int drawn = 0;
        // Above the runner's own picture, which starts at its screen y.
        for (int row = MG_PLAY_HEIGHT - face->height; row < 320; ++row)
            for (int col = 0; col < face->width; ++col)
                drawn += At(g_Backdrop1, x + runner->GetWobble() + col, row) != 254;
        if (below)
            EXPECT_GT(drawn, face->width * 4);
        else
            EXPECT_EQ(drawn, 0);
        delete runner;
    }
}
TEST_F(Mg02Runner, ARunnerFarPastTheTopDrawsNothingAndStaysSound) {
    FillPicture(g_Backdrop1, 254);
    MG02RUNNER* runner = Make(2);
    // As a finished runner gets after a long race: past the reach of 16 bits.
    pads[2].Set(0, 0);
    runner->Update(runner->GetCourseY() + 43527, 10);
    int32_t x, y;
    runner->GetPosition(&x, &y);
    EXPECT_EQ(y, -43527);
    g_Backdrop1->clip.height = MG_PLAY_HEIGHT; // as the race draws
    runner->Draw(1);
    g_Backdrop1->clip.height = 480;
    PICTURE* screen = LockPicture(g_Backdrop1);
    ASSERT_NE(screen, nullptr);
    int drawn = 0;
    for (int row = 0; row < 480; ++row)
        for (int col = 0; col < 640; ++col)
            drawn += screen->pixels[row * screen->width + col] != 254;
    UnlockPicture(g_Backdrop1);
    MemFree(screen);
    EXPECT_EQ(drawn, 0);
    delete runner;
}
} // namespace
