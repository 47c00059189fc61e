// Popup panels on the headless screen: the rise to the landing place, the bounce with its
// sound, the wait for a released controller, the leave through the top edge, opening and closing
// animations; and the status page over a fake status source, an empty seat left blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/marker_wait.h"
#include "engine/popup_panel.h"
#include "engine/status_panel.h"
#include "engine/status_source.h"
#include "platform/headless.h"
#include "tests/engine/hud_fixture.h"

namespace {
using PopupPanelTest = HudFixture;

// A panel of a plain picture that counts its OnShown calls and stands until told to leave.
class TESTPANEL : public POPUPPANEL {
public:
    TESTPANEL(int height, int32_t yOffset) {
        SetYOffset(yOffset);
        PICTURE* p = CreatePicture(100, height, 7);
        p->y = SCREEN_HEIGHT;
        SetPicture(p);
        if (g_Screen) g_Screen->SetLayer(36, p, 0);
        PrepareRise();
    }
    void OnShown() override { ++shown; }
    int Process() override { return leave; }
    int16_t Y() const { return GetPicture()->y; }
    int shown = 0;
    int leave = 0;
};

// Runs the panel until it leaves the given state; the frames that took.
int FramesIn(TESTPANEL& panel, int32_t state, int limit = 1000) {
    int frames = 0;
    while (panel.GetState() == state && frames < limit) {
        EXPECT_EQ(panel.Run(), 0);
        ++frames;
    }
    return frames;
}

TEST_F(PopupPanelTest, APanelRisesLandsBouncesWaitsForReleaseAndLeavesThroughTheTop) {
    TESTPANEL panel(200, 0);
    panel.SetInput(&pad);
    EXPECT_EQ(panel.GetLandingY(), 140);
    EXPECT_NEAR(panel.GetSpeed(), 340.0f / 15.0f, 1e-4);
    EXPECT_EQ(FramesIn(panel, POPUP_OPENING), 1) << "no opening animation";
    std::vector<int16_t> rise;
    while (panel.GetState() == POPUP_RISING) {
        panel.Run();
        rise.push_back(panel.Y());
    }
    // Fifteen frames of 22.67 pixels, then the landing frame, which is the first of the bounce.
    ASSERT_EQ(rise.size(), 16u);
    EXPECT_EQ(rise[0], 457);
    EXPECT_EQ(rise[14], 140);
    EXPECT_EQ(rise[15], 140 - 13) << "raised by the bounce's second entry";
    EXPECT_EQ(Played(), std::vector<int>{14});

    pad.Set(0, PAD_BUTTON1); // still held from the command that opened the panel
    EXPECT_EQ(FramesIn(panel, POPUP_BOUNCING, 40), 40);
    EXPECT_EQ(panel.Y(), 140) << "the last bounce entry is below a pixel";
    EXPECT_EQ(panel.shown, 0);
    pad.Set(0, 0);
    EXPECT_EQ(FramesIn(panel, POPUP_BOUNCING), 1);
    EXPECT_EQ(panel.shown, 1);
    EXPECT_EQ(FramesIn(panel, POPUP_STANDING, 5), 5);
    panel.leave = 1;
    EXPECT_EQ(FramesIn(panel, POPUP_STANDING), 1);

    int frames = 1;
    while (!panel.Run() && frames < 100)
        ++frames;
    // 140 - 16 x 22.67 puts the bottom edge above the screen; the next frame ends the panel.
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(panel.Y(), -222);
    EXPECT_EQ(panel.shown, 1);
    EXPECT_TRUE(Played().empty());
}

TEST_F(PopupPanelTest, TheBounceTakesTheLandingFrameAndTwentyEightMore) {
    TESTPANEL panel(200, 0);
    panel.SetInput(&pad);
    while (panel.GetState() != POPUP_BOUNCING)
        panel.Run();
    std::vector<int16_t> ys = {panel.Y()};
    while (panel.GetState() == POPUP_BOUNCING) {
        int16_t before = panel.Y();
        panel.Run();
        if (panel.GetState() == POPUP_BOUNCING)
            ys.push_back(panel.Y());
        else
            EXPECT_EQ(panel.Y(), before) << "the frame that ends the wait does not move";
    }
    ASSERT_EQ(ys.size(), 29u);
    // Entry i is ys[i - 1]: a sine of period 10 frames, up first, whose amplitude falls.
    EXPECT_EQ(ys[1], 140 - 21);
    EXPECT_EQ(ys[6], 140 + 16);
    EXPECT_EQ(ys[11], 140 - 13);
    EXPECT_EQ(ys[16], 140 + 9);
    EXPECT_EQ(ys[26], 140 + 2);
}

struct LANDINGCASE {
    int height;
    int32_t offset;
    int32_t sound;
    int32_t landing;
};

TEST_F(PopupPanelTest, LandingPlaceOffsetAndSoundFollowThePanel) {
    const LANDINGCASE cases[] = {
        {200, 0, 14, 140},
        {200, -62, 14, 78}, // the tool shop's panel stands higher
        {450, 0, 3, 15},
        {101, 0, -1, 189}, // a landing sound of -1 lands silently
    };
    for (const LANDINGCASE& c : cases) {
        TESTPANEL panel(c.height, c.offset);
        panel.SetLandingSound(c.sound);
        panel.SetInput(&pad);
        int frames = 0;
        while (panel.GetState() != POPUP_BOUNCING && frames < 100) {
            panel.Run();
            ++frames;
        }
        EXPECT_EQ(frames, 1 + 15 + 1) << "opening, the rise, the landing";
        EXPECT_EQ(panel.GetLandingY(), c.landing);
        EXPECT_EQ(Played(), c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound});
        while (panel.GetState() == POPUP_BOUNCING)
            panel.Run();
        EXPECT_EQ(panel.Y(), c.landing) << c.height << " " << c.offset;
    }
}

TEST_F(PopupPanelTest, OpeningAnimationPlaysBeforeTheRiseAndBackwardsAfterTheLeave) {
    TESTPANEL panel(200, 0);
    panel.leave = 1;
    ANIMSEQ* opening = new ANIMSEQ(anims, sprites, 0, nullptr, 0); // two frames
    panel.SetOpeningAnimation(opening);
    panel.SetInput(&pad);
    // Frames 0 and 1 are stepped to; the end marker of frame 1 is taken by the third run.
    EXPECT_EQ(FramesIn(panel, POPUP_OPENING), 3);
    while (panel.GetState() != POPUP_CLOSING)
        ASSERT_EQ(panel.Run(), 0);
    EXPECT_EQ(opening->GetDirection(), 0u);
    EXPECT_EQ(panel.Run(), 0); // back to frame 0, which ends it
    EXPECT_EQ(panel.Run(), 1);

    // An animation whose end never comes is given up on the last frame of a marker wait, as
    // every marker wait is (the panel once waited a frame more).
    TESTPANEL stuck(200, 0);
    ANIMSEQ* held = new ANIMSEQ(anims, sprites, 0, nullptr, 0);
    held->SetDelay(ANIM_DELAY_HOLD);
    stuck.SetOpeningAnimation(held);
    stuck.SetInput(&pad);
    EXPECT_EQ(FramesIn(stuck, POPUP_OPENING), (int)MARKER_WAIT_FRAMES);
    stuck.Close();
    EXPECT_EQ(stuck.GetPicture(), nullptr);
}

TEST_F(PopupPanelTest, APanelWithoutPictureEndsAtOnceAndDeletingOneTakesItOffTheScreen) {
    POPUPPANEL bare;
    bare.SetInput(nullptr);
    bare.PrepareRise();
    EXPECT_EQ(bare.Run(), 1);

    TESTPANEL* open = new TESTPANEL(200, 0);
    open->SetInput(nullptr); // no controller: nothing is ever held
    for (int i = 0; i < 50; ++i)
        open->Run();
    EXPECT_EQ(open->GetState(), POPUP_STANDING);
    ASSERT_EQ(g_Screen->GetLayerObject(36), open->GetPicture());
    delete open; // never closed
    EXPECT_EQ(g_Screen->GetLayerObject(36), nullptr);
    g_Screen->Present();
}

// Four seats as a test sets them; a seat not taken is empty.
class FAKESOURCE : public STATUSSOURCE {
public:
    int GetSeat(int seat, SEATSTATUS* out) override {
        if (seat < 0 || seat > 3 || !taken[seat]) return 0;
        *out = seats[seat];
        return 1;
    }
    SEATSTATUS seats[SEAT_COUNT] = {};
    bool taken[SEAT_COUNT] = {};
};

class StatusPanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        source.taken[0] = source.taken[2] = source.taken[3] = true;
        source.seats[0] = {2, 1, {1, 2, 0, 0, 13}, 12.7f, 1500.4f, 250.9f};
        source.seats[2] = {5, 0, {4, 4, 4, 4, 4}, 80.0f, 90.0f, 100.0f}; // out of the game
        source.seats[3] = {0, 1, {}, 0.0f, 3e9f, -75.9f};
    }
    std::string Text(PICTURE* page, int x, int y) {
        return ReadGlyphs(page, x, y, HUD_PAGE_COLOUR);
    }
    FAKESOURCE source;
};

TEST_F(StatusPanelTest, ColumnsShowEachSeatAndAnEmptySeatStaysBlank) {
    STATUSPANEL panel(&source);
    ASSERT_EQ(panel.Open(nullptr, &pad), 1);
    PICTURE* page = panel.GetPicture();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_Screen->GetLayerObject(36), page);
    EXPECT_EQ(page->x, 0);
    EXPECT_EQ(page->y, 480);
    EXPECT_EQ(panel.GetLandingY(), 15);

    // Seat 0, character 2: portrait 435, name plate 306, counts and amounts in glyph set 9.
    EXPECT_EQ(At(page, 7, 294), 435 - 300);
    EXPECT_EQ(At(page, 54, 19), 306 - 250);
    const char* lots[] = {"0001", "0002", "0000", "0000", "0013"};
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level)
        EXPECT_EQ(Text(page, 82, 121 + 47 * level), lots[level]) << level;
    EXPECT_EQ(Text(page, 82, 353), "0012");
    EXPECT_EQ(Text(page, 48, 394), "001500");
    EXPECT_EQ(Text(page, 48, 427), "000250");

    // Seat 1 is empty: its column is the bare page.
    BYTES pixels = Pixels(page);
    int drawn = 0;
    for (int y = 0; y < page->height; ++y)
        for (int x = 160; x < 320; ++x)
            drawn += pixels[(size_t)y * page->width + x] != HUD_PAGE_COLOUR;
    EXPECT_EQ(drawn, 0);

    // Seat 2 has left the game: portrait 433 + 14 + 5 and the plate 311 + 5, nothing else.
    EXPECT_EQ(At(page, 327, 294), 452 - 300);
    EXPECT_EQ(At(page, 374, 19), 316 - 250);
    for (int y : {121, 353, 394, 427})
        EXPECT_EQ(Text(page, 402 - (y > 353 ? 34 : 0), y), "") << y;

    // Seat 3: a deposit past the range of a whole number, and a debt in glyph set 14.
    EXPECT_EQ(At(page, 487, 294), 454 - 300);
    EXPECT_EQ(Text(page, 528, 394), "2147483647");
    EXPECT_EQ(Text(page, 528, 427), "-000075");
}

TEST_F(StatusPanelTest, ItClosesOnTheFirstHeldButtonAfterTheOpeningOneIsLetGo) {
    STATUSPANEL panel(&source);
    pad.Set(0, PAD_BUTTON2); // the command that opened it
    panel.Open(nullptr, &pad);
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(panel.Run(), 0);
    EXPECT_EQ(panel.GetState(), POPUP_BOUNCING) << "waiting for the button to be let go";
    FillSurface(g_Screen->GetBackSurface(), 0);
    g_Screen->Present();
    EXPECT_EQ(PlatHeadlessLastFrame()[(size_t)(15 + 294) * 640 + 7], 435 - 300) << "landed at y 15";
    pad.Set(0, 0);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(panel.Run(), 0);
    EXPECT_EQ(panel.GetState(), POPUP_STANDING);
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(panel.Run(), 0);
    EXPECT_EQ(panel.GetState(), POPUP_LEAVING);
    int frames = 0;
    while (!panel.Run() && frames < 100)
        ++frames;
    EXPECT_LT(frames, 100);
    EXPECT_EQ(panel.Close(), 1);
    EXPECT_EQ(g_Screen->GetLayerObject(36), nullptr);
    EXPECT_EQ(panel.GetPicture(), nullptr);
}

TEST_F(StatusPanelTest, WithoutItsPageOrSourceThePanelNeverReadsWhatIsMissing) {
    STATUSPANEL blank(nullptr);
    ASSERT_EQ(blank.Open(nullptr, &pad), 1);
    EXPECT_EQ(Text(blank.GetPicture(), 82, 121), "") << "no source: four empty seats";

    g_BitmapsPack = nullptr;
    STATUSPANEL missing(&source);
    EXPECT_EQ(missing.Open(nullptr, &pad), 0);
    EXPECT_EQ(missing.GetPicture(), nullptr);
    EXPECT_EQ(missing.Run(), 1);
}
} // namespace
