// A question window on the sample data set, as the game asks whether to buy a lot: the speaker's
// window animation with the face, the price in its colour, Yes focused and animating, No at
// rest. Run frame by frame on the headless screen, captured as a PNG and checked against the
// pictures of the set.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "engine/pack_file.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/video.h"
#include "tests/engine/screen_fixture.h"
#include "tests/support/program_runner.h"

namespace {
// Pixels of a picture of the image bank, 255 where it is transparent.
BYTES BankPicture(RESPACK* bank, int id, int* width, int* height) {
    PICTURE* p = LoadPackPicture(bank, (uint32_t)id);
    if (!p) return {};
    *width = p->width;
    *height = p->height;
    BYTES pixels = Pixels(p);
    FreePicture(p);
    return pixels;
}

// Whether the frame shows the picture at (x, y) wherever the picture is not transparent.
bool FrameShows(const std::vector<uint8_t>& frame, const BYTES& pic, int w, int h, int x, int y) {
    if (pic.empty()) return false;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            uint8_t c = pic[(size_t)py * w + px];
            if (c != 255 && frame[(size_t)(y + py) * 640 + x + px] != c) return false;
        }
    return true;
}

uint8_t CommonestColour(const BYTES& pixels) {
    size_t counts[256] = {};
    for (uint8_t c : pixels)
        ++counts[c];
    int best = 0;
    for (int c = 1; c < 256; ++c)
        if (counts[c] > counts[best]) best = c;
    return (uint8_t)best;
}

std::string BankText(PACKFILE* strings, int bank, int entry) {
    RESPACK texts;
    if (!texts.Attach(PackOpenMember(strings, bank), 1024, RESPACK_FLAG_NO_SCAN)) return "";
    uint8_t* t = texts.Get(entry);
    std::string s = t ? (const char*)t : "";
    MemFree(t);
    return s;
}
} // namespace

TEST(MsgWindowCapture, BuyQuestionWithFaceAndFocusedYesOnTheSampleSet) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    std::string dir = MakeTestDir("MsgWindowCapture");
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir + "/home").c_str());
    ASSERT_EQ(1, LoadFonts()) << "the sample set is missing";
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
    RESPACK bitmaps, sprite1, sprite2, interface;
    ASSERT_TRUE(bitmaps.Open("bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN));
    ASSERT_TRUE(sprite1.Open("sprite1.dat", 4194304, RESPACK_FLAG_NO_SCAN));
    ASSERT_TRUE(sprite2.Open("sprite2.dat", 204800, RESPACK_FLAG_NO_SCAN));
    ASSERT_TRUE(interface.Open("interface.dat", 51200, 0));
    PACKFILE* strings = PackOpen("strings.dat");
    ASSERT_TRUE(strings);
    // The question as the game words it: entry 4, the price in colour 50, entry 5.
    char price[32];
    snprintf(price, sizeof price, "\\C050%d\\C000", 1200);
    std::string text = BankText(strings, 0, 4) + price + BankText(strings, 0, 5);
    PackClose(strings);
    ASSERT_GT(text.size(), 10u);

    // The front-end backdrop and its palette, the master palette of the set.
    PICTURE* backdrop = CreatePicture(640, 480, 0);
    uint8_t* palette = LoadPcxPack(&bitmaps, 53, backdrop, 0, 0, 0);
    ASSERT_TRUE(palette);
    g_Screen->StorePalette((const PALETTE*)palette);
    MemFree(palette);
    g_Screen->SetLayer(0, backdrop, LAYER_VISIBLE);

    const int character = 2;
    BUTTONITEM items[2] = {};
    const int32_t xs[2] = {83, 227}, normal[2] = {265, 274}, selected[2] = {266, 275};
    for (int i = 0; i < 2; ++i) {
        items[i].hitX = (uint32_t)xs[i];
        items[i].hitY = 83;
        items[i].width = items[i].height = 59;
        items[i].drawX = xs[i];
        items[i].drawY = 83;
        items[i].highlightPicture = -1;
        items[i].normalPicture = normal[i];
        items[i].selectedPicture = selected[i];
    }
    const TEXTRECT rect = {44, 30, 347, 136};
    MSGWINDOW* w = new MSGWINDOW(2, items, 0, nullptr, 0, 0, &interface, &sprite1, 7 + character,
                                 &rect, &sprite2, nullptr);
    w->SetText(text.c_str(), 0xFF32, 0x80000005);
    w->Show(104, 236, -1);
    CONTROLLER idle;
    w->SetController(&idle);
    const FOCUSANIM anims[2] = {{266, 273, 266, 3, 3}, {275, 282, 275, 3, 3}};
    w->SetFocusAnimations(2, anims);
    w->SetClickSound(86);

    ASSERT_EQ(1, TimerStart());
    g_FramePeriod = 4;
    g_FrameDeadline = g_Tick + g_FramePeriod;
    int frames = 0, answering = 0;
    BUTTONPOLL poll{};
    // Until the text is typed, then ten frames as a panel.
    while (frames < 200 && answering < 10) {
        while (!TickAfter(g_Tick, g_FrameDeadline))
            PlatPump();
        g_FrameDeadline = g_Tick + g_FramePeriod;
        idle.Poll();
        answering += w->Run(&poll) != -1;
        g_Screen->Present();
        ++frames;
    }
    TimerStop();
    EXPECT_TRUE(w->IsTyped());
    EXPECT_EQ(0, poll.button) << "Yes has the focus";

    std::string png = dir + "/question.png";
    ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                              PlatHeadlessLastPalette()));
    printf("capture: %s\n", png.c_str());
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();

    // Yes shows the focus picture its animation has reached (each window frame steps it, four
    // frames a picture, from the first frame on), No its normal picture, in screen coordinates.
    int w0 = 0, h0 = 0;
    BYTES yes = BankPicture(&sprite2, 266 + (frames - 1) / 4 % 8, &w0, &h0);
    EXPECT_TRUE(FrameShows(frame, yes, w0, h0, 104 + 83, 236 + 83));
    EXPECT_NE(yes, BankPicture(&sprite2, 265, &w0, &h0)) << "the focus picture is not the normal";
    BYTES no = BankPicture(&sprite2, 274, &w0, &h0);
    EXPECT_TRUE(FrameShows(frame, no, w0, h0, 104 + 227, 236 + 83));
    // The focused answer stands out all through its animation: every focus picture has the
    // selected picture's face colour, which the normal picture does not have, so that the
    // focus never looks like the answer at rest.
    // The same holds for the other answers: build, sell, no and OK.
    const int kFocusRuns[5][2] = {{236, 244}, {246, 264}, {266, 273}, {275, 282}, {284, 303}};
    for (const auto& run : kFocusRuns) {
        const int first = run[0], last = run[1];
        uint8_t lit = CommonestColour(BankPicture(&sprite2, first, &w0, &h0));
        EXPECT_NE(lit, CommonestColour(BankPicture(&sprite2, first - 1, &w0, &h0))) << first;
        for (int id = first; id <= last; ++id)
            EXPECT_EQ(lit, CommonestColour(BankPicture(&sprite2, id, &w0, &h0))) << id;
    }
    // The window's look (with the face) covers most of its rectangle; the text area holds ink
    // 50 with shadow 5.
    int covered = 0, ink = 0, shadow = 0;
    BYTES look = Pixels(w->GetWindowPicture());
    for (uint8_t c : look)
        covered += c != 255;
    EXPECT_GT(covered, 384 * 173 * 3 / 4);
    for (int y = 236 + 30; y < 236 + 136; ++y)
        for (int x = 104 + 44; x < 104 + 347; ++x) {
            ink += frame[(size_t)y * 640 + x] == 50;
            shadow += frame[(size_t)y * 640 + x] == 5;
        }
    EXPECT_GT(ink, 200);
    EXPECT_GT(shadow, 200);

    EXPECT_EQ(nullptr, w->DeletingDtor(1));
    g_Screen->ClearLayer(0);
    FreePicture(backdrop);
    delete g_Screen;
    g_Screen = nullptr;
    FreeFonts();
}
