// Mini-game 3's play: only an alternation counts (a repeat, both at once and a held button do
// not), a seat stops at 398 counts with 99 points and 693 at inflation 1.0, its figure moves a
// frame at every 20th count up to frame 10 and no further, the computer's presses, and 20
// points through the frame: 2100 shown from the mini-game scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "minigames/minigame_maker.h"
#include "tests/minigames/mgame03_fixture.h"
#include "tests/minigames/result_glyph.h"

namespace {
class MGAME03PROBE : public MGAME03 {
public:
    using MGAME03::MGAME03;
    uint8_t ResultStep() const { return m_ResultStep; }
};

// Seat 0 alternates until it has 80 counts (20 points); every other seat is a person who
// presses nothing.
class Mgame03Money : public Mgame03Test {
protected:
    void SetUp() override {
        Mgame03Test::SetUp();
        g_Inflation = 1.0f;
        for (PLAYER* p : g_Players)
            p->SetControlType(CONTROL_HUMAN);
    }
    // The buttons of the next frame of a game in `state`.
    void Press(const MINIGAME* game, uint32_t frame) {
        const MGAME03* g3 = static_cast<const MGAME03*>(game);
        uint32_t buttons[SEAT_COUNT] = {};
        if (game->GetStateId() == MG_STATE_SHOW_PLAYERS) buttons[0] = buttons[1] = 1;
        buttons[2] = buttons[3] = buttons[0];
        MG03PROGRESS* figure = g3->GetProgress(0);
        if (game->GetStateId() == MG_STATE_PLAY && figure && figure->GetCount() < 80)
            buttons[0] = 1 + frame % 2;
        if (game->GetStateId() == MG_STATE_RESULTS) buttons[0] = frame % 2;
        SetButtons(buttons);
    }
};

TEST_F(Mgame03Money, TwentyPointsShow002100FromTheScenes) {
    MGAME03PROBE game(1);
    game.Start();
    bool shown = false;
    for (uint32_t n = 0; n < 6000 && game.IsRunning(); ++n) {
        if (game.GetStateId() == MG_STATE_RESULTS && game.ResultStep() == 4 && !shown) {
            // The best row lies at (2, 89); its prize starts at x 183, y 3 of the row.
            EXPECT_TRUE(NumberAt("002100", g_Backdrop1, 2 + 183, 89 + 3));
            EXPECT_EQ(game.GetPrize(0), 2100);
            shown = true;
        }
        Press(&game, n);
        Frame(&game);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(game.GetPrize(0), 2100);
    for (uint32_t seat = 1; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(game.GetPrize(seat), 0) << seat;
}

TEST_F(Mgame03Test, OnlyAnAlternationCounts) {
    const struct {
        const char* what;
        std::vector<uint32_t> presses; // the button word of each frame
        int32_t count;
    } cases[] = {
        {"1 then 2", {1, 2, 1, 2}, 4},
        {"the first may be 2", {2, 1}, 2},
        {"the same twice", {1, 1, 2, 2}, 2},
        {"both in one frame", {3, 3, 1, 3, 2}, 2},
        {"none", {0, 0, 0}, 0},
    };
    MG03PROGRESS figure(0, nullptr, nullptr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MG03PROGRESS f(0, nullptr, nullptr, nullptr);
        for (uint32_t b : c.presses)
            f.Accept(b);
        EXPECT_EQ(f.GetCount(), c.count);
    }
    // Through the controller: a button held down over frames is one press.
    for (uint32_t buttons : {1u, 1u, 1u, 3u, 2u, 2u, 0u, 1u}) {
        pads[0].Set(0, buttons);
        figure.Accept(figure.HumanInput());
    }
    EXPECT_EQ(figure.GetCount(), 3) << "1 held, then 2 newly with 1 held, then 1 again";
}

// Seat 0 alternates in every frame, seat 1 holds button 1 from the first counting frame on; the
// figure's frame and the order of the objects are watched after each frame.
TEST_F(Mgame03Test, ASeatStopsAt99PointsAndItsFigureAtFrame10) {
    g_Inflation = 1.0f;
    MGAME03* game = new MGAME03(0);
    ASSERT_TRUE(game->IsMade());
    game->Start();
    ASSERT_TRUE(RunToPlay(game));
    int32_t lastCount = 0, playFrames = 0;
    std::vector<int32_t> moves; // the counts at which the figure's frame changed
    int32_t frame = 0;
    for (uint32_t n = 0; game->GetStateId() == MG_STATE_PLAY; ++n) {
        const uint32_t buttons[SEAT_COUNT] = {1u + n % 2, n < 2 ? 0u : 1u, 0, 0};
        SetButtons(buttons);
        Frame(game);
        ++playFrames;
        MG03PROGRESS* figure = game->GetProgress(0);
        ASSERT_NE(figure, nullptr);
        EXPECT_LE(figure->GetCount() - lastCount, 1);
        lastCount = figure->GetCount();
        const int32_t now = figure->GetAnimation()->GetFrame();
        if (now != frame) moves.push_back(figure->GetCount());
        frame = now;
        uint32_t listed = 0;
        ASSERT_TRUE(InDepthOrder(game, &listed)) << "frame " << n;
        EXPECT_EQ(listed, 12u) << "four markers, figures and pulses";
        ASSERT_LT(playFrames, 1000);
    }
    EXPECT_EQ(playFrames, MGAME03_TIME + 1) << "the clock, then the frame that pays";
    EXPECT_EQ(lastCount, 398);
    EXPECT_EQ(game->GetProgress(0)->GetState(), MG03_DONE);
    EXPECT_EQ(game->GetProgress(1)->GetCount(), 1) << "a held button counts once";
    EXPECT_EQ(moves, (std::vector<int32_t>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(game->GetPrize(0), 693);
    EXPECT_EQ(game->GetPrize(1), 0);
    EXPECT_EQ(game->GetBonus(0), 0);
    EXPECT_GT(RunOut(game), 0);
    delete game;
}

TEST_F(Mgame03Test, TheComputerPressesWithChanceOneInLevelPlusTwo) {
    EXPECT_EQ(std::vector<int32_t>({MG03PROGRESS::LevelOf(0), MG03PROGRESS::LevelOf(1),
                                    MG03PROGRESS::LevelOf(2), MG03PROGRESS::LevelOf(3),
                                    MG03PROGRESS::LevelOf(4), MG03PROGRESS::LevelOf(5),
                                    MG03PROGRESS::LevelOf(6)}),
              (std::vector<int32_t>{3, 5, 1, 4, 3, 2, 3}));
    // Seats 2 and 3 are the computer's (characters 0 and 6); seat 0 is character 2's.
    for (uint32_t seat : {0u, 2u, 3u}) {
        SCOPED_TRACE(seat);
        MG03PROGRESS figure((int32_t)seat, nullptr, nullptr, nullptr);
        const int32_t n = figure.GetLevel() + 2;
        for (uint32_t seed = 1; seed < 40; ++seed) {
            SeedRandom(seed);
            const int draw = Random(n);
            SeedRandom(seed);
            const uint32_t want = draw ? 0u : figure.GetLastButton() == 1 ? 2u : 1u;
            const uint32_t button = figure.ComputerInput();
            ASSERT_EQ(button, want) << "seed " << seed;
            figure.Accept(button);
        }
        EXPECT_GT(figure.GetCount(), 0);
    }
    EXPECT_EQ(MG03PROGRESS(2, nullptr, nullptr, nullptr).IsComputer(), 1);
    EXPECT_EQ(MG03PROGRESS(0, nullptr, nullptr, nullptr).IsComputer(), 0);
}
} // namespace

namespace {
TEST_F(Mgame03Test, APulseThatNeverEndsRestsAfterItsWaitAndAShortFigureKeepsItsLastFrame) {
    testing::internal::CaptureStderr();
    MG03PULSE pulse(0, nullptr, nullptr, nullptr); // no animation: no end marker ever comes
    pulse.SetState(MG03_PULSE_PRESS);
    int waited = 1;
    while (!pulse.IsPressOver() && waited < 1000)
        ++waited;
    EXPECT_EQ(waited, MARKER_WAIT_FRAMES);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no end marker"), std::string::npos);

    RESPACK sprites, anims;
    ASSERT_EQ(sprites.Open(MGAME03_SPRITE_PACK, MGAME03_SPRITE_POOL, 0), 1);
    ASSERT_EQ(anims.Open(MGAME03_ANIM_PACK, MGAME03_ANIM_POOL, 0), 1);
    NODELIST list;
    list.Init();
    MG03PROGRESS figure(0, &sprites, &anims, &list);
    figure.SetAnim(0, -1, MG03_PULSE_REST); // two frames in the place of eleven
    ASSERT_EQ(figure.GetAnimation()->GetFrameCount(), 2u);
    figure.Reset();
    for (uint32_t n = 0; n < 240; ++n) {
        if (figure.Accept(1 + n % 2)) figure.Step();
        ASSERT_LT(figure.GetAnimation()->GetFrame(), 2);
    }
    EXPECT_EQ(figure.GetAnimation()->GetFrame(), 1);
    EXPECT_EQ(list.Count(), 1u);
}
} // namespace
