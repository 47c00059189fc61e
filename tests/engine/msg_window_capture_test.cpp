// Message windows on the sample data set, run frame by frame on the headless screen, captured as
// a PNG and checked against the pictures of the set: a question, as the game asks whether to buy
// a lot (the speaker's window animation with the face, the price in its colour, Yes focused and
// animating, No at rest), and a speech's first typed frame, whose lone letter reads as itself.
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
#include "tools/sample_palette.h"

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

// The window's text area, as the game's speech and lot windows lay it out.
const TEXTRECT kTextRect = {44, 30, 347, 136};
const int kWindowX = 104, kWindowY = 236;

// The headless screen over the front-end backdrop, whose palette is the set's master palette,
// and the packs a message window draws from.
class MsgWindowCapture : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        dir = MakeTestDir("MsgWindowCapture");
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir + "/home").c_str());
        ASSERT_EQ(1, LoadFonts()) << "the sample set is missing";
        g_Screen = new SCREENOBJ();
        ASSERT_EQ(1, g_Screen->Init(0, 40, 0));
        ASSERT_TRUE(bitmaps.Open("bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN));
        ASSERT_TRUE(sprite1.Open("sprite1.dat", 4194304, RESPACK_FLAG_NO_SCAN));
        ASSERT_TRUE(sprite2.Open("sprite2.dat", 204800, RESPACK_FLAG_NO_SCAN));
        ASSERT_TRUE(interface.Open("interface.dat", 51200, 0));
        backdrop = CreatePicture(640, 480, 0);
        uint8_t* palette = LoadPcxPack(&bitmaps, 53, backdrop, 0, 0, 0);
        ASSERT_TRUE(palette);
        g_Screen->StorePalette((const PALETTE*)palette);
        MemFree(palette);
        g_Screen->SetLayer(0, backdrop, LAYER_VISIBLE);
        ASSERT_EQ(1, TimerStart());
        g_FramePeriod = 4;
        g_FrameDeadline = g_Tick + g_FramePeriod;
    }
    void TearDown() override {
        TimerStop();
        if (g_Screen) g_Screen->ClearLayer(0);
        FreePicture(backdrop);
        delete g_Screen;
        g_Screen = nullptr;
        FreeFonts();
    }
    // One frame of the game's loop: wait for the frame's tick, run the window, present. The
    // window's answer, -1 while it has none.
    int Frame(MSGWINDOW* w, CONTROLLER* controller, BUTTONPOLL* poll) {
        while (!TickAfter(g_Tick, g_FrameDeadline))
            PlatPump();
        g_FrameDeadline = g_Tick + g_FramePeriod;
        controller->Poll();
        const int answer = w->Run(poll);
        g_Screen->Present();
        return answer;
    }
    void Capture(const char* name) {
        std::string png = dir + "/" + name;
        EXPECT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }

    std::string dir;
    RESPACK bitmaps, sprite1, sprite2, interface;
    PICTURE* backdrop = nullptr;
};
} // namespace

TEST_F(MsgWindowCapture, BuyQuestionWithFaceAndFocusedYesOnTheSampleSet) {
    PACKFILE* strings = PackOpen("strings.dat");
    ASSERT_TRUE(strings);
    // The question as the game words it: entry 4, the price in colour 50, entry 5.
    char price[32];
    snprintf(price, sizeof price, "\\C050%d\\C000", 1200);
    std::string text = BankText(strings, 0, 4) + price + BankText(strings, 0, 5);
    PackClose(strings);
    ASSERT_GT(text.size(), 10u);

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
    MSGWINDOW* w = new MSGWINDOW(2, items, 0, nullptr, 0, 0, &interface, &sprite1, 7 + character,
                                 &kTextRect, &sprite2, nullptr);
    w->SetText(text.c_str(), 0xFF32, 0x80000005);
    w->Show(kWindowX, kWindowY, -1);
    CONTROLLER idle;
    w->SetController(&idle);
    const FOCUSANIM anims[2] = {{266, 273, 266, 3, 3}, {275, 282, 275, 3, 3}};
    w->SetFocusAnimations(2, anims);
    w->SetClickSound(86);

    int frames = 0, answering = 0;
    BUTTONPOLL poll{};
    // Until the text is typed, then ten frames as a panel.
    for (; frames < 200 && answering < 10; ++frames)
        answering += Frame(w, &idle, &poll) != -1;
    EXPECT_TRUE(w->IsTyped());
    EXPECT_EQ(0, poll.button) << "Yes has the focus";

    Capture("question.png");
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();

    // Yes shows the focus picture its animation has reached (each window frame steps it, four
    // frames a picture, from the first frame on), No its normal picture, in screen coordinates.
    int w0 = 0, h0 = 0;
    BYTES yes = BankPicture(&sprite2, 266 + (frames - 1) / 4 % 8, &w0, &h0);
    EXPECT_TRUE(FrameShows(frame, yes, w0, h0, kWindowX + 83, kWindowY + 83));
    EXPECT_NE(yes, BankPicture(&sprite2, 265, &w0, &h0)) << "the focus picture is not the normal";
    BYTES no = BankPicture(&sprite2, 274, &w0, &h0);
    EXPECT_TRUE(FrameShows(frame, no, w0, h0, kWindowX + 227, kWindowY + 83));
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
    for (int y = kWindowY + kTextRect.top; y < kWindowY + kTextRect.bottom; ++y)
        for (int x = kWindowX + kTextRect.left; x < kWindowX + kTextRect.right; ++x) {
            ink += frame[(size_t)y * 640 + x] == 50;
            shadow += frame[(size_t)y * 640 + x] == 5;
        }
    EXPECT_GT(ink, 200);
    EXPECT_GT(shadow, 200);

    EXPECT_EQ(nullptr, w->DeletingDtor(1));
}

namespace {
// The ratio of two palette colours' relative luminances, each plus 0.05.
double Contrast(const PLATRGB* palette, uint8_t a, uint8_t b) {
    const double ca = ContrastOnWhite(palette[a].r, palette[a].g, palette[a].b);
    const double cb = ContrastOnWhite(palette[b].r, palette[b].g, palette[b].b);
    return ca > cb ? ca / cb : cb / ca;
}
} // namespace

// A speech types one character a frame: in its first frame the window shows a lone "G", ink 50
// ringed by shadow 5. The letter reads as a G only where the ink stands apart (3 to 1) from the
// ring and from the window's ground; where ink and ring melt into one dark shape, the ring
// closes the G's mouth and the window reads "6".
TEST_F(MsgWindowCapture, ASpeechsFirstLetterReadsAsItsInk) {
    const int character = 0;
    MSGWINDOW* w = new MSGWINDOW(0, nullptr, -1, nullptr, 0, 0, &interface, &sprite1, 7 + character,
                                 &kTextRect, &sprite2, nullptr);
    w->SetText("Great, new tools for me!", 0xFF32, 0x80000005);
    w->Show(kWindowX, kWindowY, -1);
    CONTROLLER idle;
    w->SetController(&idle);
    BUTTONPOLL poll{};
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
    auto at = [&](int x, int y) {
        return frame[(size_t)(kWindowY + kTextRect.top + y) * 640 + kWindowX + kTextRect.left + x];
    };
    const int width = kTextRect.right - kTextRect.left, height = kTextRect.bottom - kTextRect.top;
    auto inkShown = [&] {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) == 50) return true;
        return false;
    };
    int frames = 0;
    while (frames < 20 && !inkShown()) {
        Frame(w, &idle, &poll);
        ++frames;
    }
    Capture("first-letter.png");
    ASSERT_TRUE(inkShown()) << "nothing typed in " << frames << " frames";

    // The ink is the font's G at the area's corner, and nothing else is typed yet.
    GLYPHVIEW g{};
    GetCharGlyph("G", &g);
    ASSERT_TRUE(g.pixels && !g.doubleByte);
    int astray = 0, ringed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool glyph = x < g.width && y < g.height && g.pixels[y * g.width + x] != 0xFF;
            astray += glyph != (at(x, y) == 50);
            ringed += at(x, y) == 5;
        }
    EXPECT_EQ(0, astray) << "pixels where the ink is not the G's";
    EXPECT_GT(ringed, 0) << "the shadow ring is drawn";

    // Read under the palette in force: the ink apart from its ring and from the ground.
    const PLATRGB* palette = PlatHeadlessLastPalette();
    const uint8_t ground = at(width - 1, height - 1);
    EXPECT_GE(Contrast(palette, 50, 5), 3.0) << "ink and ring read as one shape";
    EXPECT_GE(Contrast(palette, 50, ground), 3.0) << "the ground swallows the ink";

    EXPECT_EQ(nullptr, w->DeletingDtor(1));
}
