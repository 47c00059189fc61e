// The per-seat objects against their numbers: the markers' bob, the portraits' rise, the score
// panels' rise and digits, and the number drawer; digits never index past the ten pictures.
#include <gtest/gtest.h>

#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/res_pack.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "tests/minigames/minigame_pack_fixture.h"

namespace {
// Steps markers, portraits, score panels and the number drawer by hand and compares their offsets,
// positions and drawn pixels with fixed tables. The fixture opens one pack for sprites and one for
// animations, and the parts under test draw into the shared g_Backdrop1, which is cleared before a
// pixel is checked. Fixture pictures have colours that follow their numbers, so one pixel tells
// which picture was drawn; 0 means that nothing was.
class MgSeatObjectsTest : public MiniGamePackTest {
protected:
    void SetUp() override {
        MiniGamePackTest::SetUp();
        // A pack that does not open is a fatal failure in the set-up, and gtest then skips the
        // test body.
        ASSERT_EQ(sprites_.Open("MiniGame.Spr", MG_SPRITE_POOL, 0), 1);
        ASSERT_EQ(anims_.Open("MiniGame.Dat", MG_ANIM_POOL, 0), 1);
    }
    RESPACK sprites_, anims_;
};

// Offsets are cut to whole numbers, so a pi slightly off the library's turns a peak of exactly 5
// into something just below it, which becomes 4.
TEST_F(MgSeatObjectsTest, OffsetsUseTheFramesPi) {
    // With the library's pi these would be 5 and 10.
    EXPECT_EQ(MGMARKER::BobOffset(90), 4);
    EXPECT_EQ(MGINDICATOR::RiseOffset(360, 5), 9);
}

TEST_F(MgSeatObjectsTest, AMarkerBobsOutOfStepUntilHiddenWithItsAnimationInTheList) {
    // One full turn in steps of 10 degrees, beginning at angle 10 and ending at 0. The entries fit
    // 5 * sin(angle) cut towards zero: 50 degrees gives 3.83 and reads 3, 200 degrees gives -1.71
    // and reads -1.
    const int32_t swing[36] = {0, 1,  2,  3,  3,  4,  4,  4,  4,  4,  4,  4,  3,  3,  2,  1,  0, 0,
                               0, -1, -2, -3, -3, -4, -4, -4, -4, -4, -4, -4, -3, -3, -2, -1, 0, 0};
    NODELIST objects;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        SCOPED_TRACE(seat);
        // Made on the heap so that the test can delete it while the list is still there to be
        // counted.
        MGMARKER* marker = new MGMARKER(&anims_, &sprites_, seat);
        EXPECT_EQ(marker->GetAngle(), 40 * seat);
        marker->Show(&objects);
        marker->Show(&objects); // a second show lists it no second time
        ASSERT_EQ(objects.Count(), 1u);
        ANIMSEQ* animation = marker->GetAnimation();
        EXPECT_EQ(objects.First(), animation);
        EXPECT_EQ(animation->GetDepthKey(), (uint32_t)(seat + 8));
        int32_t x, y;
        animation->GetPosition(&x, &y);
        EXPECT_EQ(x, 120 * seat + 188);
        EXPECT_EQ(y, 397);
        for (int i = 0; i < 36; ++i) {
            FillPicture(g_Backdrop1, 0);
            marker->Draw();
            // Draw() moves the angle on by 10 before taking the offset. Seat 1 starts at 40, so
            // its first draw is at 50; (50 + 350) % 360 / 10 is 4, and swing[4] is 3.
            const int angle = (40 * seat + 10 * (i + 1)) % 360;
            EXPECT_EQ(marker->GetOffset(), swing[(angle + 350) % 360 / 10]) << "angle " << angle;
        }
        // After 36 draws the marker is back at its starting angle, so each seat is checked at a
        // different height; the offset has to be added to find the picture.
        EXPECT_EQ(At(g_Backdrop1, 120 * seat + 155, 452 + marker->GetOffset() + 1),
                  FixtureColour(149 + seat));
        marker->Hide();
        EXPECT_EQ(marker->IsShown(), 0);
        EXPECT_EQ(animation->IsVisible(), 0u);
        EXPECT_EQ(objects.Count(), 1u) << "a hidden marker's animation stays listed";
        const int32_t angle = marker->GetAngle();
        marker->Draw();
        marker->Hide();
        EXPECT_EQ(marker->GetAngle(), angle) << "the bob stopped";
        delete marker;
        EXPECT_EQ(objects.Count(), 0u) << "the marker took its animation out";
    }
    MGMARKER loose(&anims_, &sprites_, 2);
    loose.Show(nullptr);
    loose.Draw();
    EXPECT_EQ(loose.IsShown(), 1) << "without a list it still bobs";
    EXPECT_EQ(objects.Count(), 0u);
}

TEST_F(MgSeatObjectsTest, APortraitRisesDipsAndSettlesIn36Steps) {
    // Two curves of 18 steps each, cut to whole numbers. The rise fits 45 * (1 + cos a) with a
    // from 0 in tens of degrees: the fourth entry is 83.97, so 83. The dip fits 5 * (1 + cos a)
    // from 180 in twenties, and its deepest point would be 10 but reads 9 because of the frame's
    // pi.
    const int32_t offsets[36] = {90, 89, 87, 83, 79, 73, 67, 60, 52, 45, 37, 29,
                                 22, 16, 10, 6,  2,  0,  0,  0,  1,  2,  4,  5,
                                 7,  8,  9,  9,  9,  8,  7,  5,  4,  2,  1,  0};
    MGINDICATOR portrait(3, 5, &sprites_);
    portrait.Step();
    EXPECT_EQ(portrait.GetState(), MGINDICATOR_WAITING) << "no step before it rises";
    FillPicture(g_Backdrop1, 0);
    portrait.Draw();
    EXPECT_EQ(At(g_Backdrop1, 528, 353), 0) << "a waiting portrait is not drawn";
    portrait.SetState(MGINDICATOR_RISING);
    for (int i = 0; i < 36; ++i) {
        EXPECT_FALSE(portrait.IsSettled()) << "step " << i;
        portrait.Step();
        EXPECT_EQ(portrait.GetOffset(), offsets[i]) << "step " << i;
    }
    EXPECT_TRUE(portrait.IsSettled());
    portrait.Draw();
    // Seat 3 lies 3 * 120 to the right, and character 5 takes picture 153 + 5.
    EXPECT_EQ(At(g_Backdrop1, 360 + 167, 352), FixtureColour(153 + 5));
    PICTURE* panel = CreatePicture(640, 144, 0);
    portrait.DrawInto(panel);
    // The panel picture begins at screen row 336, so row 352 on the screen is row 16 here.
    EXPECT_EQ(At(panel, 527, 16), FixtureColour(158)) << "336 rows higher in the panel";
    FreePicture(panel);
}

TEST_F(MgSeatObjectsTest, PanelsRiseToTheirPlacesAfter34_28_22_16Steps) {
    PICTURE* digits[MG_DIGIT_PICTURES];
    LoadMiniGamePictures(&sprites_, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits, PIC_COLORKEY);
    // Resting places for seat 0, in the order game picture, label, tens, units; each further seat
    // adds 120 to x and leaves y alone.
    const int32_t restX[4] = {151, 179, 207, 226}, restY[4] = {433, 446, 444, 444};
    const int steps[SEAT_COUNT] = {34, 28, 22, 16};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        SCOPED_TRACE(seat);
        MGPANEL panel(seat, &sprites_, digits);
        EXPECT_EQ(panel.GetState(), MGPANEL_RISING);
        for (int i = 0; i < steps[seat]; ++i) {
            EXPECT_FALSE(panel.HasRisen());
            panel.RiseStep();
        }
        EXPECT_TRUE(panel.HasRisen());
        // One step too many must leave the elements where they are.
        panel.RiseStep();
        for (int e = 0; e < 4; ++e) {
            int32_t x, y;
            panel.GetElementPosition(e, &x, &y);
            EXPECT_EQ(x, 120 * seat + restX[e]) << "element " << e;
            EXPECT_EQ(y, restY[e]) << "element " << e;
        }
    }
    FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
}

TEST_F(MgSeatObjectsTest, APanelShowsTheScoresLastTwoDigitsAndANegativeAsZeros) {
    PICTURE* digits[MG_DIGIT_PICTURES];
    LoadMiniGamePictures(&sprites_, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits, PIC_COLORKEY);
    MGPANEL panel(1, &sprites_, digits);
    while (!panel.HasRisen())
        panel.RiseStep();
    panel.SetGamePicture(6);
    struct CASE {
        int32_t score, tens, units;
    };
    // Only the last two digits count, so 123 shows 23. Negative scores give 00 whatever their
    // digits, which keeps the picture index from going below 0.
    const CASE cases[] = {{7, 0, 7}, {123, 2, 3}, {-7, 0, 0}, {-123, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.score);
        panel.SetScore(c.score);
        FillPicture(g_Backdrop1, 0);
        // The panel already stands in its place here, yet Draw() leaves the picture blank:
        // completing the rise does not by itself switch Draw() on, while DrawNow() draws
        // regardless.
        panel.Draw();
        EXPECT_EQ(At(g_Backdrop1, 120 + 207, 444), 0) << "a rising panel draws only when asked";
        panel.DrawNow();
        EXPECT_EQ(At(g_Backdrop1, 120 + 151, 433), FixtureColour(171 + 6));
        EXPECT_EQ(At(g_Backdrop1, 120 + 179, 446), FixtureColour(161));
        EXPECT_EQ(At(g_Backdrop1, 120 + 207, 444), FixtureColour(26 + c.tens));
        EXPECT_EQ(At(g_Backdrop1, 120 + 226, 444), FixtureColour(26 + c.units));
    }
    // Game pictures are 171 to 178 for games 0 to 7. Game 8 would reach 179, a clock picture, so
    // the panel has to drop game 6's picture and draw none.
    panel.SetGamePicture(8);
    FillPicture(g_Backdrop1, 0);
    panel.DrawNow();
    EXPECT_EQ(At(g_Backdrop1, 120 + 151, 433), 0) << "no game 8, and not the picture after 7";
    FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
}

TEST_F(MgSeatObjectsTest, TheNumberDrawerPutsEachDigitAtThePreviousOnesEdge) {
    MGNUMBER number(g_Backdrop1);
    struct CASE {
        int32_t count, value;
        std::vector<int> digits;
    };
    // The count fixes how many digits appear: 5 gets a leading zero, and 1234 keeps its last two
    // or three digits. A negative value becomes zeros.
    const CASE cases[] = {{2, 5, {0, 5}}, {2, 1234, {3, 4}}, {3, 1234, {2, 3, 4}}, {2, -5, {0, 0}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.value);
        number.SetDigitCount(c.count);
        FillPicture(g_Backdrop1, 0);
        number.Draw(100, 50, c.value);
        // The expected x grows by the width of the digit just checked, so digits of unequal width
        // are followed correctly and x ends just past the last one.
        int x = 100;
        for (int d : c.digits) {
            EXPECT_EQ(At(g_Backdrop1, x, 50), FixtureColour(26 + d));
            x += number.GetDigit(d)->width;
        }
        EXPECT_EQ(At(g_Backdrop1, x, 50), 0) << "nothing past the last digit";
    }
}
} // namespace
