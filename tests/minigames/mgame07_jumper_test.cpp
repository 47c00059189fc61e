// The high bounce's jumper over the sample packs: the landing boost by the springboard's frame,
// once a landing; a springboard button held from the air taking it at once, early and weak; the
// take-off speed a landing leaves; no level below 330; and the computer's presses, its draws
// injected.
#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/res_pack.h"
#include "minigames/mg07_jumper.h"
#include "minigames/mgame07.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
// Each test puts a jumper from Landed into a state by hand, through the springboard's frame,
// SetState or SetMotion, then runs Step and reads back launch speed, boost count, height or best
// level. Human seats are steered through the script pads; the computer's seats ignore them, which
// suits the tests of motion alone.
class Mg07Jumper : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // A fatal failure here keeps the test body from running, so no jumper is built on a pack
        // that did not open.
        ASSERT_EQ(sprites.Open(MG07_SPRITE_PACK_NAME, MG07_SPRITE_POOL, 0), 1);
        ASSERT_EQ(anims.Open(MG07_ANIM_PACK_NAME, MG07_ANIM_POOL, 0), 1);
    }
    // Seats 0 and 1 are people's, 2 and 3 the computer's.
    MG07JUMPER* Landed(uint32_t seat) {
        // The caller deletes the jumper within its test, while the packs and the node list whose
        // addresses it was given still exist.
        MG07JUMPER* jumper = new MG07JUMPER(seat, &sprites, &anims, &objects);
        jumper->Reset();
        return jumper;
    }

    RESPACK sprites, anims;
    NODELIST objects;
};

// Indexed by springboard frame: up by 2 from 10 to 28 at frame 9, the peak of 40 at frames 10 and
// 11 only, then from 6 down to 0 at frame 15.
const int32_t kBoosts[16] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 40, 40, 6, 4, 2, 0};

TEST_F(Mg07Jumper, TheBoostFollowsTheSpringboardsFrameOnceALanding) {
    for (int32_t f = 0; f < 16; ++f)
        EXPECT_EQ(MG07JUMPER::LandingBoost(f), kBoosts[f]) << "frame " << f;
    // Going on down by 2 a frame from 6 at frame 12 would give -30 at frame 30.
    EXPECT_EQ(MG07JUMPER::LandingBoost(30), 0) << "never below 0";
    for (int32_t f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        // A new jumper for each frame, since a landing gives its boost only once.
        MG07JUMPER* jumper = Landed(0);
        jumper->GetBoard()->SetFrame(f);
        pads[0].Set(0, PAD_BUTTON1);
        jumper->Step(MG07_NO_MARK);
        EXPECT_EQ(jumper->GetLaunch(), MG07_START_SPEED + kBoosts[f]);
        // The button is still down here, so a second boost would show in the launch speed.
        jumper->Step(MG07_NO_MARK);
        EXPECT_EQ(jumper->GetLaunch(), MG07_START_SPEED + kBoosts[f]) << "one boost a landing";
        delete jumper;
    }
    // Both buttons at once are neither.
    MG07JUMPER* jumper = Landed(0);
    pads[0].Set(0, PAD_BUTTON1 | PAD_BUTTON2);
    jumper->Step(MG07_NO_MARK);
    EXPECT_EQ(jumper->GetBoostUsed(), 0);
    delete jumper;
}

TEST_F(Mg07Jumper, AButtonHeldFromTheAirTakesTheBoostAtOnceEarlyAndWeak) {
    MG07JUMPER* jumper = Landed(0);
    pads[0].Set(0, 0);
    // One count bounds both loops, so a jumper that never reaches the next state fails an assert
    // instead of hanging the test.
    int frames = 0;
    while (jumper->GetState() != JUMPER_FALL && frames++ < 2000)
        jumper->Step(MG07_NO_MARK);
    ASSERT_EQ(jumper->GetState(), JUMPER_FALL);
    pads[0].Set(0, PAD_BUTTON1); // held through the fall
    while (jumper->GetState() == JUMPER_FALL && frames++ < 2000)
        jumper->Step(MG07_NO_MARK);
    ASSERT_EQ(jumper->GetState(), JUMPER_LAND);
    EXPECT_EQ(jumper->GetBoostUsed(), 0) << "the landing frame reads the button in the air";
    // Read before the next Step, because that Step takes the boost from the frame the board shows
    // now. At frame 3 or less this is at most 16.
    const int32_t frame = jumper->GetBoard()->GetFrame();
    jumper->Step(MG07_NO_MARK);
    EXPECT_EQ(jumper->GetBoostUsed(), 1);
    EXPECT_LE(frame, 3);
    EXPECT_EQ(jumper->GetLaunch(), MG07_START_SPEED + MG07JUMPER::LandingBoost(frame));
    EXPECT_LT(MG07JUMPER::LandingBoost(frame), 40);
    delete jumper;
}

TEST_F(Mg07Jumper, ALandingTakesTenOffFromFifteenUpElseRestartsAtFive) {
    const struct { int32_t launch, after; } cases[] = {{15, 5}, {16, 6}, {14, 5}, {40, 30}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launch);
        MG07JUMPER* jumper = Landed(2);
        jumper->SetState(JUMPER_FALL);
        jumper->AddLaunch(c.launch - MG07_START_SPEED);
        // One unit above the landing height, so a single Step lands. The computer's seat presses
        // nothing while falling, so no boost blurs the result.
        jumper->SetMotion(MG07_START_HEIGHT + 1, 1);
        jumper->Step(MG07_NO_MARK);
        EXPECT_EQ(jumper->GetState(), JUMPER_LAND);
        EXPECT_EQ(jumper->GetLaunch(), c.after);
        delete jumper;
    }
}

TEST_F(Mg07Jumper, NoLevelCountsBelowThreeHundredAndThirty) {
    // The sums are 329, 330, 363 and 210: 330 is the first height that counts, as level 10, and 33
    // more makes level 11.
    const struct {
        int32_t from, speed, best;
    } cases[] = {{300, 29, 0}, {300, 30, 10}, {320, 43, 11}, {200, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + c.speed);
        MG07JUMPER* jumper = Landed(2);
        jumper->SetState(JUMPER_RISE);
        jumper->SetMotion(c.from, c.speed);
        jumper->Step(MG07_NO_MARK);
        EXPECT_EQ(jumper->GetHeight(), c.from + c.speed);
        EXPECT_EQ(jumper->GetBestLevel(), c.best);
        jumper->SetState(JUMPER_FALL);
        jumper->Step(MG07_NO_MARK);
        EXPECT_EQ(jumper->GetBestLevel(), c.best) << "the best stays";
        delete jumper;
    }
}

// Drawn keeps its answer and its count out here, and each case sets both again before the call.
int s_Draw = 0, s_Draws = 0;
int Drawn(int n) {
    EXPECT_EQ(n, 3);
    ++s_Draws;
    return s_Draw;
}

TEST_F(Mg07Jumper, TheComputerPressesLateInALandingAndActsWhileTheMarkIsInReach) {
    const int32_t h = 1000;
    // With the body at 1000, marks from 881 to 1031 are in reach; 880 and 1032 are just outside. A
    // board press needs a landing with its boost unused, frame 9 or later and a draw of 0. In the
    // case where a mark is in reach as well, the draw is still made but the action wins.
    const struct {
        uint8_t state;
        int32_t boostUsed, frame, mark;
        int draw;
        uint32_t input;
        int draws;
    } cases[] = {
        {JUMPER_LAND, 0, 9, MG07_NO_MARK, 0, MG07_INPUT_BOARD, 1},
        {JUMPER_LAND, 0, 15, MG07_NO_MARK, 0, MG07_INPUT_BOARD, 1},
        {JUMPER_LAND, 0, 9, MG07_NO_MARK, 1, 0, 1},
        {JUMPER_LAND, 0, 8, MG07_NO_MARK, 0, 0, 0},
        {JUMPER_LAND, 1, 12, MG07_NO_MARK, 0, 0, 0},
        {JUMPER_FALL, 0, 12, MG07_NO_MARK, 0, 0, 0},
        {JUMPER_LAND, 0, 10, h, 0, MG07_INPUT_ACTION, 1},
        {JUMPER_RISE, 0, 0, h - 119, 0, MG07_INPUT_ACTION, 0},
        {JUMPER_RISE, 0, 0, h - 120, 0, 0, 0},
        {JUMPER_FALL, 0, 0, h + 31, 0, MG07_INPUT_ACTION, 0},
        {JUMPER_APEX, 0, 0, h + 32, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (int)c.state << " " << c.frame << " " << c.mark);
        s_Draw = c.draw;
        s_Draws = 0;
        EXPECT_EQ(MG07JUMPER::ComputerInput(c.state, c.boostUsed, c.frame, h, c.mark, Drawn),
                  c.input);
        EXPECT_EQ(s_Draws, c.draws);
    }
    // In play the draws are the game's Random(3).
    MG07JUMPER* jumper = Landed(2);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Seeding twice with the same value lets the test take the draw first and ReadInput then
        // meet the same one.
        SeedRandom(seed);
        const uint32_t expected = Random(3) == 0 ? (uint32_t)MG07_INPUT_BOARD : 0u;
        SeedRandom(seed);
        jumper->GetBoard()->SetFrame(9);
        EXPECT_EQ(jumper->ReadInput(MG07_NO_MARK), expected) << seed;
    }
    delete jumper;
}
} // namespace
