// The bank screen on the sample set's pictures and glyphs: where it opens, the amounts the
// slider gives, the slider's bounds with and without paying in, its repeat, what each button
// leaves in the money record, the numbers and knob drawn into the panel, and a capture of the
// screen standing with the slider moved.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/pcx_image.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/text/text_picture.h"
#include "platform/files.h"
#include "platform/video.h"
#include "players/transfer_screen.h"
#include "tests/engine/screen_fixture.h"
#include "tests/support/program_runner.h"
#include "tests/support/script_pad.h"

namespace {
class TransferScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = MakeTestDir(std::string("TransferScreen.") + info->name());
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        g_Screen = new SCREENOBJ();
        ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
        g_BitmapsPack = new RESPACK();
        g_FontsPack = new RESPACK();
        ASSERT_NE(g_BitmapsPack->Open("bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN), 0);
        ASSERT_NE(g_FontsPack->Open("fonts.dat", 1 << 20, 0), 0);
        player.SetController(&pad);
    }
    void TearDown() override {
        for (RESPACK** p : {&g_BitmapsPack, &g_FontsPack}) {
            delete *p;
            *p = nullptr;
        }
        delete g_Screen;
        g_Screen = nullptr;
    }
    void Money(float cash, float deposit) {
        const MONEYREC m = {cash, deposit, 12.0f, 3.5f};
        player.SetMoney(&m);
    }
    // Holds the direction for the frames, as the standing screen reads it; the last answer.
    int Hold(TRANSFERSCREEN& screen, uint32_t directions, int frames, uint32_t buttons = 0) {
        int answer = 0;
        for (int i = 0; i < frames; ++i) {
            pad.Set(directions, buttons);
            answer = screen.Process();
        }
        return answer;
    }
    // One frame with the buttons newly pressed.
    int Press(TRANSFERSCREEN& screen, uint32_t buttons) {
        pad.Set(0, 0);
        pad.Set(0, buttons);
        return screen.Process();
    }
    // The number as the screen prints it: six digits of the glyph set in a clear 90 x 30 picture.
    static BYTES Printed(const char* text, int set) {
        PICTURE* p = CreatePicture(90, 30, PIC_TRANSPARENT);
        BLITRECT r = {0, 0, 0, 0, 90, 30};
        DrawGlyphString(text, p, &r, g_FontsPack, set);
        BYTES pixels = Pixels(p);
        FreePicture(p);
        return pixels;
    }

    std::string dir_;
    SCRIPTPAD pad;
    PLAYER player{CONTROL_HUMAN, 0};
};

TEST_F(TransferScreenTest, ItOpensWithTheSliderInTheMiddleAndThePlayersMoney) {
    Money(1500.7f, 250.0f);
    TRANSFERSCREEN screen(1);
    ASSERT_EQ(screen.Open(&player), 1);
    EXPECT_EQ(screen.GetController(), &pad);
    PICTURE* page = screen.GetPicture();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(g_Screen->GetLayerObject(36), page);
    EXPECT_EQ(page->x, (640 - page->width) / 2 - 45);
    EXPECT_EQ(page->y, 430) << "it starts above the rise's own start";
    EXPECT_EQ(page->kind, PIC_COLORKEY);
    EXPECT_EQ(screen.GetLandingY(), (480 - page->height) / 2);
    EXPECT_EQ(screen.GetSlider(), 50.0f);
    EXPECT_EQ(screen.GetCashShown(), 1500.7f);
    EXPECT_EQ(screen.GetDepositShown(), 250.0f);
    EXPECT_EQ(screen.IsDepositAllowed(), 1u);
    EXPECT_EQ(screen.GetCashPicture()->width, 90);
    EXPECT_EQ(screen.GetCashPicture()->height, 30);
    EXPECT_EQ(screen.GetCashPicture()->kind, PIC_COLORKEY);
    EXPECT_EQ(Pixels(screen.GetCashPicture()), Printed("001500", 10));
    EXPECT_EQ(Pixels(screen.GetDepositPicture()), Printed("000250", 11));
    EXPECT_NE(Printed("000250", 10), Printed("000250", 11)) << "the two glyph sets look alike";
}

TEST_F(TransferScreenTest, ADebtShowsItsMinusSignAndCannotBePaidIn) {
    Money(-75.9f, 400.0f);
    TRANSFERSCREEN screen(1);
    ASSERT_EQ(screen.Open(&player), 1);
    EXPECT_EQ(screen.IsDepositAllowed(), 0u);
    EXPECT_EQ(Pixels(screen.GetCashPicture()), Printed("-00075", 10));
    Hold(screen, PAD_LEFT, 100);
    EXPECT_EQ(screen.GetSlider(), 50.0f);
    Hold(screen, PAD_RIGHT, 200);
    EXPECT_EQ(screen.GetSlider(), 100.0f);
    EXPECT_FLOAT_EQ(screen.GetCashShown(), -75.9f + 400.0f);
    EXPECT_EQ(screen.GetDepositShown(), 0.0f);
    EXPECT_EQ(Pixels(screen.GetDepositPicture()), Printed("000000", 11)) << "redrawn clear";
}

// The frames a direction is held, from its press, to move the slider `steps` times: one step at
// the press, none for five frames, then one a frame.
constexpr int Frames(int steps) {
    return steps + 5;
}

struct SLIDECASE {
    uint32_t allowed;
    float cash, deposit;
    int rightFrames; // of a held right after the slider went as far left as it goes
    float lowest, slider, cashShown, depositShown;
};

TEST_F(TransferScreenTest, TheSliderMovesMoneyBetweenCashAndDepositWithinItsBounds) {
    const SLIDECASE cases[] = {
        {1, 300, 1000, 0, 0, 0, 0, 1300},             // all the cash paid in
        {1, 300, 1000, Frames(25), 0, 25, 150, 1150}, // half of it
        {1, 300, 1000, Frames(75), 0, 75, 800, 500},  // half the deposit taken out
        {1, 300, 1000, Frames(100), 0, 100, 1300, 0}, // all of it
        {1, 300, 1000, 400, 0, 100, 1300, 0},         // no further
        {0, 300, 1000, 0, 50, 50, 300, 1000},         // passing by: no paying in
        {0, 300, 1000, Frames(50), 50, 100, 1300, 0},
    };
    for (const SLIDECASE& c : cases) {
        Money(c.cash, c.deposit);
        TRANSFERSCREEN screen(c.allowed);
        ASSERT_EQ(screen.Open(&player), 1);
        Hold(screen, 0, 20); // the wait of a direction held from before
        Hold(screen, PAD_LEFT, 100);
        EXPECT_EQ(screen.GetSlider(), c.lowest);
        Hold(screen, 0, 1);
        Hold(screen, PAD_RIGHT, c.rightFrames);
        EXPECT_EQ(screen.GetSlider(), c.slider) << c.rightFrames;
        EXPECT_FLOAT_EQ(screen.GetCashShown(), c.cashShown) << c.slider;
        EXPECT_FLOAT_EQ(screen.GetDepositShown(), c.depositShown) << c.slider;
    }
}

TEST_F(TransferScreenTest, AHeldDirectionRepeatsAfterSixFramesAndThenEveryFrame) {
    Money(300, 1000);
    TRANSFERSCREEN screen(1);
    ASSERT_EQ(screen.Open(&player), 1);
    // Held from before the screen stood: nothing for 19 frames, a step on the 20th.
    pad.Set(PAD_RIGHT, 0);
    Hold(screen, PAD_RIGHT, 19);
    EXPECT_EQ(screen.GetSlider(), 50.0f);
    Hold(screen, PAD_RIGHT, 1);
    EXPECT_EQ(screen.GetSlider(), 51.0f);
    Hold(screen, PAD_RIGHT, 3);
    EXPECT_EQ(screen.GetSlider(), 54.0f) << "every frame from then on";
    // A new press steps at once, then waits six frames.
    Hold(screen, 0, 1);
    std::vector<float> slider;
    for (int frame = 0; frame < 9; ++frame) {
        Hold(screen, PAD_LEFT, 1);
        slider.push_back(screen.GetSlider());
    }
    EXPECT_EQ(slider, (std::vector<float>{53, 53, 53, 53, 53, 53, 52, 51, 50}));
    // A button held stops the repeat (but not a press).
    Hold(screen, PAD_LEFT, 5, PAD_BUTTON2);
    EXPECT_EQ(screen.GetSlider(), 50.0f);
}

TEST_F(TransferScreenTest, ButtonOneTakesTheShownAmountsAndButtonTwoLeavesTheMoneyAlone) {
    Money(300, 1000);
    TRANSFERSCREEN cancel(1);
    ASSERT_EQ(cancel.Open(&player), 1);
    Hold(cancel, 0, 20);
    EXPECT_EQ(Hold(cancel, PAD_LEFT, 30), 0);
    EXPECT_LT(cancel.GetSlider(), 50.0f);
    EXPECT_EQ(Press(cancel, PAD_BUTTON2), 1);
    const MONEYREC& kept = cancel.GetMoneyRecord();
    EXPECT_EQ(kept.cash, 300.0f);
    EXPECT_EQ(kept.deposit, 1000.0f);

    TRANSFERSCREEN accept(1);
    ASSERT_EQ(accept.Open(&player), 1);
    Hold(accept, 0, 20);
    Hold(accept, PAD_RIGHT, Frames(25));
    EXPECT_EQ(Press(accept, PAD_BUTTON1), 1);
    const MONEYREC& taken = accept.GetMoneyRecord();
    EXPECT_EQ(taken.cash, 800.0f);
    EXPECT_EQ(taken.deposit, 500.0f);
    EXPECT_EQ(taken.points, 12.0f);
    EXPECT_EQ(taken.interest, 3.5f);
    MONEYREC now;
    player.GetMoney(&now);
    EXPECT_EQ(now.cash, 300.0f) << "the caller applies the record";
}

TEST_F(TransferScreenTest, EachFrameDrawsTheNumbersAndTheKnobOverACleanPanel) {
    Money(300, 1000);
    TRANSFERSCREEN screen(1);
    ASSERT_EQ(screen.Open(&player), 1);
    PICTURE* knob = LoadPcxPicture(g_BitmapsPack, 125);
    ASSERT_NE(knob, nullptr);
    BYTES knobPixels = Pixels(knob);
    PICTURE* clean = LoadPcxPicture(g_BitmapsPack, 124);
    BYTES background = Pixels(clean);
    FreePicture(clean);
    const int w = screen.GetPicture()->width;
    // Whether the panel shows the picture's opaque pixels with its corner at (x, y).
    auto shows = [&](const BYTES& page, const BYTES& pic, int pw, int ph, int x, int y) {
        for (int py = 0; py < ph; ++py)
            for (int px = 0; px < pw; ++px) {
                uint8_t c = pic[(size_t)py * pw + px];
                if (c != PIC_TRANSPARENT && page[(size_t)(y + py) * w + x + px] != c) return false;
            }
        return true;
    };
    screen.Run();
    BYTES page = Pixels(screen.GetPicture());
    EXPECT_TRUE(shows(page, Pixels(screen.GetCashPicture()), 90, 30, 179, 122));
    EXPECT_TRUE(shows(page, Pixels(screen.GetDepositPicture()), 90, 30, 152, 213));
    EXPECT_TRUE(shows(page, knobPixels, knob->width, knob->height, 147 + 45, 166));

    Hold(screen, 0, 20);
    Hold(screen, PAD_RIGHT, Frames(50));
    ASSERT_EQ(screen.GetSlider(), 100.0f);
    screen.Run();
    page = Pixels(screen.GetPicture());
    EXPECT_TRUE(shows(page, knobPixels, knob->width, knob->height, 147 + 90, 166));
    int stale = 0; // pixels of the knob's old place that differ from the clean panel
    for (int y = 166; y < 166 + knob->height; ++y)
        for (int x = 147 + 45; x < 147 + 45 + knob->width; ++x)
            stale += page[(size_t)y * w + x] != background[(size_t)y * w + x];
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(shows(page, Printed("001300", 10), 90, 30, 179, 122));
    FreePicture(knob);
}

TEST_F(TransferScreenTest, WithoutItsPictureTheScreenLeavesAtOnce) {
    Money(300, 1000);
    RESPACK* bitmaps = g_BitmapsPack;
    g_BitmapsPack = nullptr;
    TRANSFERSCREEN screen(1);
    EXPECT_EQ(screen.Open(&player), 0);
    EXPECT_EQ(screen.Run(), 1);
    EXPECT_EQ(screen.GetMoneyRecord().cash, 300.0f);
    g_BitmapsPack = bitmaps;
}

TEST_F(TransferScreenTest, CaptureOfTheStandingScreen) {
    PICTURE* backdrop = CreatePicture(640, 480, 0);
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, 124, backdrop, 0, 0, 0);
    ASSERT_NE(palette, nullptr);
    g_Screen->StorePalette((const PALETTE*)palette);
    MemFree(palette);
    FillPicture(backdrop, 0);
    g_Screen->SetLayer(0, backdrop, 0);
    Money(1240, 3600);
    TRANSFERSCREEN* screen = new TRANSFERSCREEN(1);
    ASSERT_EQ(screen->Open(&player), 1);
    int frames = 0;
    for (; frames < 200 && screen->GetState() != POPUP_STANDING; ++frames) {
        pad.Set(0, 0);
        ASSERT_EQ(screen->Run(), 0);
        g_Screen->Present();
    }
    ASSERT_EQ(screen->GetState(), POPUP_STANDING);
    for (int i = 0; i < Frames(15); ++i) { // to 65: 30 % of the deposit taken out
        pad.Set(PAD_RIGHT, 0);
        ASSERT_EQ(screen->Run(), 0);
        g_Screen->Present();
    }
    EXPECT_EQ(screen->GetSlider(), 65.0f);
    const std::string png = dir_ + "/bank.png";
    ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                              PlatHeadlessLastPalette()));
    printf("capture: %s\n", png.c_str());
    pad.Set(0, PAD_BUTTON1);
    screen->Run();
    EXPECT_EQ(screen->GetState(), POPUP_LEAVING);
    EXPECT_FLOAT_EQ(screen->GetMoneyRecord().cash, 1240 + 0.3f * 3600);
    int left = 0;
    while (!screen->Run() && left < 100)
        ++left;
    EXPECT_LT(left, 100);
    screen->Close();
    delete screen;
    EXPECT_EQ(g_Screen->GetLayerObject(36), nullptr);
    g_Screen->ClearLayer(0);
    FreePicture(backdrop);
}
} // namespace
