// The race under the flyer's runner on the sample packs: a push from rest runs 8, 7 .. 1 pixels;
// button 1 held pushes once and only a release re-arms it, button 2 guards at a cost of 2 speed
// until it is let go; a stun stops the runner and ignores its buttons until the stun animation
// ends, or 450 frames have passed when it never does; the computer's presses and guard window
// with Random injected; the worked example's points and bonus paid by the race.
#include "minigames/mg04_runner.h"

#include <filesystem>
#include <vector>

#include "engine/random.h"
#include "engine/res_pack.h"
#include "minigames/mgame04.h"
#include "platform/files.h"
#include "tests/minigames/minigame_fixture.h"
#include "tools/pack_writer.h"
#include "tools/sample_mgame04.h"

namespace {
// Single runners are driven by hand, without a game around them: a test sets the pad, updates the
// runner, mostly draws it too, and reads back its position, speed, state and press count. The
// fixture opens the packs the runners are built on, and each test deletes the runners it makes.
// The computer's choice is checked as a plain function and again through a runner with the same
// random draws. The last test hands a finished runner to the race to turn its points into money.
const uint32_t B1 = PAD_BUTTON1, B2 = PAD_BUTTON2, BOTH = PAD_BUTTON1 | PAD_BUTTON2;

class Mg04Runner : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_EQ(sprites.Open(MG04_SPRITE_PACK_NAME, MG04_SPRITE_POOL, 0), 1);
        ASSERT_EQ(anims.Open(MG04_ANIM_PACK_NAME, MG04_ANIM_POOL, 0), 1);
    }
    // The caller owns the runner. Null stands for the fixture's own animation pack; the stun test
    // passes a damaged one instead.
    MG04RUNNER* Make(uint8_t seat, RESPACK* animations = nullptr) {
        return new MG04RUNNER(seat, &sprites, animations ? animations : &anims, MG_COURSE_START);
    }
    // One frame as the race runs it: no item near, then the drawing that steps the animation.
    static void Step(MG04RUNNER* runner, int32_t framesLeft = 500) {
        // The item passed is a good one still at its starting height, so it gives no reason to
        // guard. Drawing has to follow in each frame, because a stun ends with the animation that
        // drawing steps.
        runner->Update(MG_COURSE_START, framesLeft, 120, MG04_ITEM_START_Y, 1);
        runner->Draw(1);
    }
    RESPACK sprites, anims;
};

TEST_F(Mg04Runner, APushFromRestRuns8Then7DownTo1AndTheRunnerStandsAgain) {
    MG04RUNNER* runner = Make(0);
    EXPECT_EQ(runner->GetAnimState(), MG04_STANDING);
    std::vector<int32_t> steps;
    for (int f = 0; f < 10; ++f) {
        // One press, then nothing: the run covers 8 + 7 + ... + 1 = 36 pixels, and the two extra
        // frames show that the speed stays at 0.
        pads[0].Set(0, f == 0 ? B1 : 0u);
        const int32_t before = runner->GetCourseY();
        Step(runner);
        // The course y falls as the runner advances, so the earlier value comes first to give
        // positive steps.
        steps.push_back(before - runner->GetCourseY());
        if (f == 0) {
            EXPECT_EQ(runner->GetAnimState(), MG04_RUNNING);
        }
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(runner->GetAnimState(), MG04_STANDING);
    delete runner;
}

TEST_F(Mg04Runner, ButtonOneHeldPushesOnceAReleaseReArmsAndButtonTwoGuardsUntilLetGo) {
    const struct {
        const char* what;
        std::vector<uint32_t> held;
        // Values after each frame; the states are plain numbers, 1 standing, 2 running, 8
        // guarding. A push adds 8 and the frame takes 1, so a speed of 6 becomes 13. Pressing both
        // from rest sets no latch, so button 1 alone still pushes afterwards, but both after a
        // push do not clear it. A guard kept up by a latched button 1 costs only the frame's 1: 4
        // becomes 3.
        std::vector<int> presses, speeds, states;
    } cases[] = {
        {"button 1 held: one push", {B1, B1, B1, B1}, {1, 1, 1, 1}, {7, 6, 5, 4}, {2, 2, 2, 2}},
        {"a release re-arms",
         {B1, 0, B1, 0, B1},
         {1, 1, 2, 2, 3},
         {7, 6, 13, 12, 19},
         {2, 2, 2, 2, 2}},
        {"both buttons do nothing", {BOTH, BOTH, B1}, {0, 0, 1}, {0, 0, 7}, {1, 1, 2}},
        {"both keep the latch", {B1, BOTH, B1}, {1, 1, 1}, {7, 6, 5}, {2, 2, 2}},
        // Guarding costs 2 a frame besides the frame's 1; the speed stops at 0.
        {"a guard slows and holds",
         {B1, B2, B2, B2, 0},
         {1, 1, 1, 1, 1},
         {7, 4, 1, 0, 0},
         {2, 8, 8, 8, 1}},
        {"a latched button 1 keeps the guard, no button ends it",
         {B1, B2, B1, 0, B1},
         {1, 1, 1, 1, 2},
         {7, 4, 3, 2, 9},
         {2, 8, 8, 1, 2}},
        {"a push from the guard runs", {B2, B1}, {0, 1}, {0, 7}, {8, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new runner for each case, so no latch, speed or press count carries over.
        MG04RUNNER* runner = Make(0);
        std::vector<int> presses, speeds, states;
        for (uint32_t buttons : c.held) {
            pads[0].Set(0, buttons);
            Step(runner);
            presses.push_back(runner->GetPressCount());
            speeds.push_back(runner->GetSpeed());
            states.push_back(runner->GetAnimState());
        }
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(states, c.states);
        delete runner;
    }
}

TEST_F(Mg04Runner, AStunStopsTheRunnerAndIgnoresItsButtonsUntilTheStarsHaveCircled) {
    MG04RUNNER* runner = Make(1);
    for (int f = 0; f < 6; ++f) {
        // Pushes fall on frames 0, 2 and 4, so the speed goes 7, 6, 13, 12, 19, 18 and there is
        // something for the stun to stop.
        pads[1].Set(0, f % 2 ? 0u : B1);
        Step(runner);
    }
    ASSERT_GT(runner->GetSpeed(), 0);
    runner->SetAnimState(MG04_STUNNED);
    EXPECT_EQ(runner->GetSpeed(), 0);
    const int32_t y = runner->GetCourseY(), presses = runner->GetPressCount();
    int frames = 0;
    while (runner->GetAnimState() == MG04_STUNNED && frames < 1000) {
        // The button goes on being pressed and released, so an unchanged press count cannot be put
        // down to the latch.
        pads[1].Set(0, frames % 2 ? 0u : B1);
        Step(runner);
        ++frames;
    }
    EXPECT_EQ(runner->GetCourseY(), y) << "no step while stunned";
    EXPECT_EQ(runner->GetPressCount(), presses) << "no button read";
    EXPECT_EQ(runner->GetAnimState(), MG04_STANDING);
    // One frame either way is allowed around the length of the stun animation.
    EXPECT_GE(frames, MG04_STUN_FRAMES - 1);
    EXPECT_LE(frames, MG04_STUN_FRAMES + 1) << "the stun animation's end";
    // No release is needed first: the last frame before the stun had let the button go, and the
    // stunned frames read none.
    pads[1].Set(0, B1);
    Step(runner);
    EXPECT_EQ(runner->GetPressCount(), presses + 1) << "the buttons count again";
    delete runner;
}

TEST_F(Mg04Runner, AStunWhoseAnimationNeverEndsIsOverAfter450Frames) {
    MGAME04PACKS packs = BuildSampleMGame04Packs();
    packs.dat[MG04_ANIM_STUNNED + 2] = {1, 2, 3}; // seat 2's stun does not load
    const std::string path = dir_ + "/MGame04.DAT";
    ASSERT_TRUE(WriteBytesFile(path, BuildPack(packs.dat, {})));
    RESPACK broken;
    // The folder is changed only now, after the fixture has opened its packs, so the sprites stay
    // whole and just the animation pack opened next is the damaged one.
    PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
    ASSERT_EQ(broken.Open(MG04_ANIM_PACK_NAME, MG04_ANIM_POOL, 0), 1);
    MG04RUNNER* runner = Make(2, &broken);
    runner->SetAnimState(MG04_STUNNED);
    int frames = 0;
    // The limit lies well above the expected wait, so a stun that never ends shows up as 1000
    // frames.
    while (runner->GetAnimState() == MG04_STUNNED && frames < 1000) {
        Step(runner);
        ++frames;
    }
    EXPECT_EQ(frames, MARKER_WAIT_FRAMES);
    EXPECT_EQ(runner->GetAnimState(), MG04_STANDING);
    delete runner;
}

TEST_F(Mg04Runner,
       AComputerPushesOrGuardsOnlyOnRandomThreeBeingZeroTheGuardForABadItemInItsWindow) {
    const int32_t Y = 200; // the runner's screen y
    const struct {
        int draw;
        int32_t latch, good, itemY;
        uint32_t button;
    } cases[] = {
        {0, 0, 1, -80, B1},    {0, 1, 1, -80, 0},
        {1, 0, 1, -80, 0},     {2, 0, 0, Y - 80, 0},
        {0, 1, 0, Y - 79, B2}, {0, 0, 0, Y, B2},
        {0, 0, 0, Y + 31, B2}, {0, 0, 0, Y + 32, B1},
        {0, 0, 1, Y, B1},      {1, 0, 0, MG04_ITEM_TAKEN_Y, 0},
        {1, 1, 0, Y - 79, 0},  {2, 0, 0, Y, 0}, // the guard too only on a draw of 0
    };
    // With the runner at 200, a bad item at 121, 200 or 231 brings the guard and one at 232 a
    // push. The latch holds back a push but not a guard, and a good item at the runner's own
    // height still gives a push.
    for (const auto& c : cases)
        EXPECT_EQ(MG04RUNNER::ComputerButton(c.draw, c.latch, c.good, c.itemY, Y), c.button)
            << c.draw << " " << c.latch << " " << c.good << " " << c.itemY;
    MG04RUNNER* runner = Make(3); // seat 3 is the computer's
    SeedRandom(11);
    std::vector<int> draws;
    for (int f = 0; f < 40; ++f)
        draws.push_back(Random(3));
    // Seeding again replays the 40 draws just stored. This works only while ComputerInput takes
    // exactly one draw a call; one more would shift all the later comparisons.
    SeedRandom(11);
    for (int f = 0; f < 40; ++f) {
        // The filler 9 is no expected answer, so a button word left unwritten shows up as a
        // failure.
        uint32_t pad[4] = {9, 9, 9, 9};
        // The first 20 frames keep the bad item far above, where a draw of 0 can only push; at 230
        // it is 14 below the runner's 216, where a draw of 0 guards.
        const int32_t itemY = f < 20 ? -80 : 230;
        runner->ComputerInput(pad, 480, itemY, 0);
        EXPECT_EQ(pad[2], MG04RUNNER::ComputerButton(draws[(size_t)f], runner->GetLatch(), 0, itemY,
                                                     MG_RACE_START_Y))
            << f;
    }
    delete runner;
}

TEST_F(Mg04Runner, FiftyPushesTwoCoinsAndFirstWith300LeftPay372And34) {
    const struct {
        float inflation;
        int32_t prize, bonus;
    } cases[] = {{1.0f, 372, 34}, {1.5f, 558, 51}};
    for (const auto& c : cases) {
        MG04RUNNER* runner = Make(0);
        for (int f = 0; f < 100; ++f) { // 50 pushes, the view following
            pads[0].Set(0, f % 2 ? 0u : B1);
            // Taking the view from the runner's own course y keeps it at the same screen height
            // however far it has run. The item stays at -80, out of reach.
            runner->Update(runner->GetCourseY() - MG_RACE_START_Y, 800, 120, -80, 1);
        }
        runner->AddItemBonus();
        runner->AddItemBonus();
        pads[0].Set(0, 0);
        // The 300 frames left become the time bonus, and two coins of 20 bring it to 340.
        runner->Update(runner->GetCourseY() - 50, 300, 120, -80, 1); // over the line
        ASSERT_TRUE(runner->IsFinished());
        EXPECT_EQ(runner->GetPoints(), 12);
        EXPECT_EQ(runner->GetTimeBonus(), 340);
        MGRACE race;
        // The other three seats stay null, so the race has to cope with places that have no
        // runner.
        MGRACER* runners[SEAT_COUNT] = {runner};
        // The finish has to be noted before paying, since the 300 for first place depends on it.
        race.NoteFinishers(runners);
        g_Inflation = c.inflation;
        const int32_t takesPart[SEAT_COUNT] = {1, 0, 0, 0};
        int32_t prize[SEAT_COUNT] = {runner->GetPoints(), 0, 0, 0};
        int32_t bonus[SEAT_COUNT] = {runner->GetBonus(), 0, 0, 0};
        // Pay works in place: points and bonus go in, money comes out. 12 * 6 + 300 = 372 and 340
        // / 10 = 34; at inflation 1.5 these become 558 and 51.
        race.Pay(runners, takesPart, prize, bonus);
        EXPECT_EQ(prize[0], c.prize) << c.inflation;
        EXPECT_EQ(bonus[0], c.bonus) << c.inflation;
        delete runner;
    }
    // The inflation is global and outlives the test, so it is put back for whatever runs next.
    g_Inflation = 1.0f;
}
} // namespace
