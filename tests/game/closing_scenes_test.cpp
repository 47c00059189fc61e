// The two closing screens on the sample data, run through the scene machine: the game-over
// letters fall, land and bob in a wave with no input read before, and one press leaves for the
// title; the ending draws itself in, ignores presses until it has ended and then leaves on one,
// also when its animation never ends.
// Captures of both are kept for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "engine/marker_wait.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "game/game_over_layout.h"
#include "tests/game/front_end_fixture.h"

namespace {
class ClosingScenesTest : public FrontEndTest {
protected:
    // The letters on the screen's layers in slot order: the plain pictures of a letter's size.
    static std::vector<PICTURE*> Letters() {
        std::vector<PICTURE*> letters;
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot) {
            if (g_Screen->GetLayerFlags(slot) & LAYER_SPRITE) continue;
            PICTURE* p = (PICTURE*)g_Screen->GetLayerObject(slot);
            if (p && p->width < 640) letters.push_back(p);
        }
        return letters;
    }
};

TEST_F(ClosingScenesTest, GameOverLettersLandThenBobInAWaveAndOnePressLeaves) {
    ASSERT_EQ(machine_->Enter(SCENE_GAME_OVER), 1u);
    std::vector<PICTURE*> letters = Letters();
    ASSERT_EQ(letters.size(), (size_t)GAME_OVER_LETTERS);
    // The fall and landing take 32 frames, in which no press is read.
    for (int n = 0; n < 16; ++n)
        Press(PAD_BUTTON1);
    EXPECT_EQ(CurrentScene(), SCENE_GAME_OVER);
    std::vector<std::vector<int>> ys;
    for (int n = 0; n < 40; ++n) {
        Frame();
        std::vector<int> y;
        for (int i = 0; i < GAME_OVER_LETTERS; ++i) {
            EXPECT_EQ(letters[i]->x, kGameOverLetterX[i]);
            EXPECT_GE(letters[i]->y, 182) << i;
            EXPECT_LE(letters[i]->y, GAME_OVER_LOWEST_Y) << i;
            y.push_back(letters[i]->y);
        }
        ys.push_back(y);
    }
    // Letters 0 and 1 bob together; each later one follows the one before a frame behind.
    for (size_t t = 1; t < ys.size(); ++t) {
        EXPECT_EQ(ys[t][1], ys[t][0]) << t;
        for (int i = 2; i < GAME_OVER_LETTERS; ++i)
            EXPECT_EQ(ys[t][i], ys[t - 1][i - 1]) << t << " " << i;
    }
    Capture("game-over");
    Press(PAD_BUTTON1);
    EXPECT_EQ(CurrentScene(), SCENE_TITLE);
}

TEST_F(ClosingScenesTest, TheEndingTakesAPressOnlyOnceItHasEnded) {
    ASSERT_EQ(machine_->Enter(SCENE_ENDING), 1u);
    // 35 frames' wait, then the picture draws itself in over 48 frames.
    for (int n = 0; n < 40; ++n)
        Press(PAD_BUTTON1);
    EXPECT_EQ(CurrentScene(), SCENE_ENDING);
    Frames(10);
    Capture("ending");
    Press(PAD_BUTTON1);
    EXPECT_EQ(CurrentScene(), SCENE_TITLE);
}

TEST_F(ClosingScenesTest, AnEndingThatNeverEndsTakesAPressOnceItsStartAndAMarkerWaitHavePassed) {
    RESPACK* kept = g_InterfacePack;
    RESPACK empty; // the ending's animation loads nothing and raises no marker
    g_InterfacePack = &empty;
    ASSERT_EQ(machine_->Enter(SCENE_ENDING), 1u);
    g_InterfacePack = kept;
    // The animation would start after 35 frames; a marker wait counts from then.
    const int last = 35 + (int)MARKER_WAIT_FRAMES;
    Frames(last - 3);
    Press(PAD_BUTTON1); // frames last - 2 and last - 1
    EXPECT_EQ(CurrentScene(), SCENE_ENDING);
    pad_->Hold(PAD_BUTTON1);
    Frame();
    pad_->Hold(0);
    EXPECT_EQ(CurrentScene(), SCENE_TITLE);
}
} // namespace
