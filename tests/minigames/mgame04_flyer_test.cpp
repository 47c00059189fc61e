// The race under the flyer's airship and items on the sample packs: every wave two good and two
// bad items, the flyer's round of waiting, crossing, dropping and the next wave, taken items
// counted as landed, the drop over in the frame its last item leaves the field; the window in which
// an item reaches a runner, a guarding runner passed by and hit later in the same drop, a coin's 20
// and a spiked ball's stun.
#include "minigames/mg04_flyer.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/res_pack.h"
#include "minigames/mgame04.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
class Mg04Flyer : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        ASSERT_EQ(sprites.Open(MG04_SPRITE_PACK_NAME, MG04_SPRITE_POOL, 0), 1);
        ASSERT_EQ(anims.Open(MG04_ANIM_PACK_NAME, MG04_ANIM_POOL, 0), 1);
    }
    RESPACK sprites, anims;
};

TEST_F(Mg04Flyer, EveryWaveDropsTwoGoodAndTwoBadItemsFromTheTop) {
    MG04FLYER flyer(&sprites);
    std::set<int> patterns;
    SeedRandom(9);
    for (int wave = 0; wave < 60; ++wave) {
        flyer.NewWave();
        int good = 0, pattern = 0;
        for (uint32_t lane = 0; lane < 4; ++lane) {
            good += flyer.IsGoodItem(lane);
            pattern = pattern * 2 + flyer.IsGoodItem(lane);
            int32_t x, y;
            flyer.GetItemPosition(lane, &x, &y);
            EXPECT_EQ(x, 120 + 120 * (int32_t)lane);
            EXPECT_EQ(y, MG04_ITEM_START_Y);
            EXPECT_GE(flyer.GetFallSpeed(lane), 14);
            EXPECT_LE(flyer.GetFallSpeed(lane), 21);
        }
        EXPECT_EQ(good, 2) << wave;
        patterns.insert(pattern);
        EXPECT_EQ(flyer.GetX(), MG04_FLYER_START_X);
        EXPECT_EQ((flyer.GetSpeed() - 8) % 4, 0);
        EXPECT_LE(flyer.GetSpeed(), 132);
        EXPECT_EQ((flyer.GetDelay() - 1) % 30, 0);
        EXPECT_LE(flyer.GetDelay(), 151);
    }
    EXPECT_GT(patterns.size(), 3u) << "the lanes change";
}

TEST_F(Mg04Flyer, TheFlyerWaitsCrossesDropsAndStartsTheNextWaveWhenAllHaveLanded) {
    SeedRandom(3);
    MG04FLYER flyer(&sprites);
    flyer.SetState(MG04_FLYER_WAITING);
    const int32_t delay = flyer.GetDelay();
    std::vector<int32_t> states;
    int32_t last = -1;
    int frames = 0, waitFrames = 0;
    for (; frames < 2000 && states.size() < 5; ++frames) {
        waitFrames += flyer.GetState() == MG04_FLYER_WAITING && states.size() <= 1;
        flyer.Update();
        if (flyer.GetState() != last) states.push_back(last = flyer.GetState());
    }
    EXPECT_EQ(states,
              (std::vector<int32_t>{MG04_FLYER_WAITING, MG04_FLYER_FLYING, MG04_FLYER_DROPPING,
                                    MG04_FLYER_NEW_WAVE, MG04_FLYER_WAITING}));
    EXPECT_EQ(waitFrames, delay + 2) << "until the wait has gone below 0";
    for (uint32_t lane = 0; lane < 4; ++lane) {
        int32_t x, y;
        flyer.GetItemPosition(lane, &x, &y);
        EXPECT_EQ(y, MG04_ITEM_START_Y) << "a new wave at the top";
    }
    // Taken items count as landed: with every item taken the drop is over at once.
    flyer.SetState(MG04_FLYER_DROPPING);
    for (uint32_t lane = 0; lane < 4; ++lane)
        flyer.TakeItem(lane);
    flyer.Update();
    EXPECT_EQ(flyer.GetState(), MG04_FLYER_NEW_WAVE);
}

TEST_F(Mg04Flyer, TheDropEndsInTheUpdateThatTakesTheLastItemOffTheField) {
    // Lane 0's item is the last one falling, this far above the field's foot: fall speeds and
    // pixels.
    const struct {
        int32_t speeds, pixels, state;
    } cases[] = {
        {1, 0, MG04_FLYER_NEW_WAVE},  // lands on 336 exactly
        {1, 1, MG04_FLYER_NEW_WAVE},  // passes it
        {1, -1, MG04_FLYER_DROPPING}, // a pixel short
        {2, 0, MG04_FLYER_DROPPING},
    };
    for (const auto& c : cases) {
        MG04FLYER flyer(&sprites);
        MG04RUNNER runner(0, &sprites, &anims, MG_COURSE_START);
        MG04RUNNER* runners[SEAT_COUNT] = {&runner};
        flyer.SetState(MG04_FLYER_DROPPING);
        for (uint32_t lane = 1; lane < 4; ++lane)
            flyer.TakeItem(lane);
        const int32_t start = MG_PLAY_HEIGHT - c.speeds * flyer.GetFallSpeed(0) + c.pixels;
        flyer.SetItemY(0, start);
        flyer.Update();
        EXPECT_EQ(flyer.GetState(), c.state) << start;
        // A runner on the field just above the item is reached only while the drop goes on.
        int32_t x, iy, y;
        flyer.GetItemPosition(0, &x, &iy);
        runner.SetPosition(100, std::min(iy - 1, (int32_t)MG_PLAY_HEIGHT - 1));
        MGAME04::HitItems(runners, &flyer);
        flyer.GetItemPosition(0, &x, &y);
        EXPECT_EQ(y == MG04_ITEM_TAKEN_Y, c.state == MG04_FLYER_DROPPING) << iy;
    }
}

TEST_F(Mg04Flyer, AnItemReachesARunnerBesideItFallenToLessThan36BelowItsYOnTheField) {
    const struct {
        int32_t px, py, iy;
        bool hits;
    } cases[] = {
        {100, 200, 201, true},  {100, 200, 235, true},  {100, 200, 236, false},
        {100, 200, 200, false}, {97, 200, 210, true},   {96, 200, 210, false},
        {167, 200, 210, true},  {168, 200, 210, false}, {100, 335, 340, true},
        {100, 336, 340, false}, {100, -50, -40, true},
    };
    // Lane 0's item falls at x 120.
    for (const auto& c : cases)
        EXPECT_EQ(MG04ItemHits(c.px, c.py, 120, c.iy) != 0, c.hits)
            << c.px << " " << c.py << " " << c.iy;
    MG04FLYER flyer(&sprites);
    MG04RUNNER runner(0, &sprites, &anims, MG_COURSE_START);
    MG04RUNNER* runners[SEAT_COUNT] = {&runner};
    flyer.SetState(MG04_FLYER_DROPPING);
    for (const auto& c : cases) {
        runner.SetPosition(c.px, c.py);
        flyer.SetItemY(0, c.iy);
        const int32_t before = runner.GetBonus();
        const int good = flyer.IsGoodItem(0);
        MGAME04::HitItems(runners, &flyer);
        int32_t x, y;
        flyer.GetItemPosition(0, &x, &y);
        EXPECT_EQ(y, c.hits ? MG04_ITEM_TAKEN_Y : c.iy) << c.px << " " << c.py << " " << c.iy;
        if (c.hits && good) {
            EXPECT_EQ(runner.GetBonus(), before + 20);
        }
        if (runner.GetAnimState() == MG04_STUNNED) runner.SetAnimState(MG04_STANDING);
    }
}

TEST_F(Mg04Flyer, AGuardingRunnerIsPassedByAndHitLaterInTheSameDrop) {
    MG04FLYER flyer(&sprites);
    uint32_t bad = 0, good = 0;
    for (uint32_t lane = 0; lane < 4; ++lane)
        (flyer.IsGoodItem(lane) ? good : bad) = lane;
    MG04RUNNER* runners[SEAT_COUNT] = {};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        runners[seat] = new MG04RUNNER((uint8_t)seat, &sprites, &anims, MG_COURSE_START);
    flyer.SetState(MG04_FLYER_DROPPING);
    // Every item just below its runner (screen y 226); the bad item's runner guards.
    for (uint32_t lane = 0; lane < 4; ++lane)
        flyer.SetItemY(lane, MG_RACE_START_Y + 10);
    for (uint32_t lane = 0; lane < 4; ++lane)
        if (lane != bad) flyer.TakeItem(lane);
    pads[bad].Set(0, PAD_BUTTON2);
    for (PLAYER* p : g_Players)
        p->SetControlType(CONTROL_HUMAN);
    runners[bad]->Update(MG_COURSE_START, 500, 0, 0, 0);
    ASSERT_EQ(runners[bad]->GetAnimState(), MG04_GUARDING);
    MGAME04::HitItems(runners, &flyer);
    int32_t x, y;
    flyer.GetItemPosition(bad, &x, &y);
    EXPECT_EQ(y, MG_RACE_START_Y + 10) << "the ball falls on past the guard";
    EXPECT_EQ(runners[bad]->GetAnimState(), MG04_GUARDING);
    pads[bad].Set(0, 0);
    runners[bad]->Update(MG_COURSE_START, 500, 0, 0, 0);
    flyer.SetItemY(bad, MG_RACE_START_Y + 30); // still within reach
    MGAME04::HitItems(runners, &flyer);
    EXPECT_EQ(runners[bad]->GetAnimState(), MG04_STUNNED) << "hit once the guard is down";
    flyer.GetItemPosition(bad, &x, &y);
    EXPECT_EQ(y, MG04_ITEM_TAKEN_Y);
    // A coin is caught; a stunned runner is passed by.
    flyer.SetItemY(good, MG_RACE_START_Y + 10);
    MGAME04::HitItems(runners, &flyer);
    EXPECT_EQ(runners[good]->GetBonus(), MG04_ITEM_BONUS);
    flyer.SetItemY(bad, MG_RACE_START_Y + 10);
    MGAME04::HitItems(runners, &flyer);
    flyer.GetItemPosition(bad, &x, &y);
    EXPECT_EQ(y, MG_RACE_START_Y + 10) << "a stunned runner is passed by";
    // Outside the drop nothing is hit.
    flyer.SetState(MG04_FLYER_FLYING);
    flyer.SetItemY(good, MG_RACE_START_Y + 10);
    MGAME04::HitItems(runners, &flyer);
    EXPECT_EQ(runners[good]->GetBonus(), MG04_ITEM_BONUS);
    for (MG04RUNNER* r : runners)
        delete r;
}
} // namespace
