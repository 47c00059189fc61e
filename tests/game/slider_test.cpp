// The slider: held steps and their bounds, left over right, up and down left to the panel, the
// callback called before each drawing, and the knob drawn value pixels right of the track start.
#include <gtest/gtest.h>

#include <vector>

#include "engine/button_items.h"
#include "engine/button_panel.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "game/slider.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/engine/picture_pixels.h"
#include "tests/support/program_runner.h"
#include "tests/support/script_pad.h"

namespace {
// TRACK and KNOB are picture ids in the pack. START is the distance from the item's left edge to
// where the knob's centre stands at value 0.
enum : uint32_t { TRACK = 89, KNOB = 90, START = 10 };

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        // The running test's name goes into its directory, so the tests of this fixture do not
        // share user files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data",
                    MakeTestDir(std::string("Slider.") + info->name()).c_str());
        // A fatal failure in SetUp makes gtest skip the test body, so no slider is built on a pack
        // that did not open.
        ASSERT_NE(bank.Open("sprite2.dat", 1 << 20, 0), 0);
    }
    void TearDown() override { PlatHeadlessReset(); }
    // The value after `frames` frames with the directions held.
    static uint32_t Held(SLIDER* slider, uint32_t directions, int frames, int* answer = nullptr) {
        for (int i = 0; i < frames; ++i) {
            BUTTONEVENT e{};
            e.code = BUTTON_EV_DIRECTION;
            e.directions = directions;
            // A direction is new on the first frame only. Later frames carry it as held, so steps
            // after the first prove that holding is enough.
            e.newDirections = i == 0 ? directions : 0;
            const int r = slider->OnItemEvent(&e);
            if (answer) *answer = r;
        }
        return slider->GetValue();
    }
    // Sliders and panels are given its address, so it belongs to the fixture and outlives those
    // made in a test body.
    RESPACK bank;
};

TEST_F(SliderTest, HeldDirectionsStepWithinTheBounds) {
    // `changes` counts callback calls, which come only with a real step: 0 to 210 by tens is 21
    // calls, and the other 9 of the 30 frames make none. With maximum 5 and step 10 the unsigned
    // difference 5 - 10 would wrap to a huge bound, yet the value has to stay 0.
    const struct {
        uint32_t maximum, value, step, directions;
        int frames;
        uint32_t expected, changes;
    } kCases[] = {
        {212, 0, 10, PAD_RIGHT, 30, 210, 21},           // 210 < 202 fails
        {212, 212, 10, PAD_LEFT, 30, 2, 21},            // 212, 202, ... 2
        {212, 100, 10, PAD_LEFT | PAD_RIGHT, 3, 70, 3}, // left wins
        {212, 100, 10, PAD_UP, 3, 100, 0},              // up stays with the panel
        {5, 0, 10, PAD_RIGHT, 4, 0, 0},                 // a step above the maximum
        {5, 3, 10, PAD_LEFT, 2, 3, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.value << " dirs " << c.directions);
        SLIDER slider(0, &bank, TRACK, TRACK, KNOB, START, c.maximum, c.value, c.step);
        std::vector<uint32_t> codes;
        // The lambda captures nothing and reaches the vector through the user pointer, which is
        // passed as the last argument.
        slider.SetChangeCallback(
            [](uint32_t, uint32_t code, void* out) {
                static_cast<std::vector<uint32_t>*>(out)->push_back(code);
            },
            &codes);
        int answer = -1;
        EXPECT_EQ(Held(&slider, c.directions, c.frames, &answer), c.expected);
        EXPECT_EQ(codes.size(), c.changes);
        for (uint32_t code : codes)
            EXPECT_EQ(code, SLIDER_CHANGED);
        // 0 means the slider used the event, even when a bound stopped the step, so the panel does
        // not act on left or right. 1 leaves up and down to the panel.
        EXPECT_EQ(answer, (c.directions & (PAD_LEFT | PAD_RIGHT)) ? 0 : 1);
    }
}

TEST_F(SliderTest, UpOrDownOnTheSliderMovesThePanelsFocus) {
    PICTURE* target = CreatePicture(300, 100, 0);
    BUTTONITEM items[2] = {};
    for (int i = 0; i < 2; ++i)
        items[i] = FocusedButtonItem(0, 40 * i, 184, 32, -1);
    SCRIPTPAD pad;
    BUTTONPANEL panel(2, items, 0, &pad, &bank, target);
    // Each item names the other in its first two entries and none in the last two, so down leads
    // from item 0 to item 1.
    const NAVRECORD nav[2] = {{1, 1, -1, -1}, {0, 0, -1, -1}};
    panel.SetNavigationTable(2, nav);
    SLIDER slider(0, &bank, TRACK, TRACK, KNOB, START, 212, 50, 10);
    slider.AttachToItem(&panel, 0);
    pad.Set(PAD_RIGHT, 0);
    panel.Poll(nullptr);
    EXPECT_EQ(panel.GetFocused(), 0) << "held right keeps the focus";
    EXPECT_EQ(slider.GetValue(), 60u);
    // A poll with nothing held ends the press to the right, so the down that follows arrives as a
    // new direction.
    pad.Set(0, 0);
    panel.Poll(nullptr);
    pad.Set(PAD_DOWN, 0);
    panel.Poll(nullptr);
    EXPECT_EQ(panel.GetFocused(), 1);
    EXPECT_EQ(slider.GetValue(), 60u);
    FreePicture(target);
}

// The callback sees the target as it was, and the knob's centre then stands value pixels right
// of the track start.
TEST_F(SliderTest, EachDrawingCallsTheCallbackFirstAndPlacesTheKnob) {
    PICTURE* knob = LoadPackPicture(&bank, KNOB);
    PICTURE* track = LoadPackPicture(&bank, TRACK);
    ASSERT_TRUE(knob && track);
    // The two ends of the range and a point between them.
    for (uint32_t value : {0u, 120u, 212u}) {
        SCOPED_TRACE(value);
        PICTURE* target = CreatePicture(400, 60, 7);
        SLIDER slider(3, &bank, TRACK, TRACK, KNOB, START, 212, value, 10);
        struct SEEN {
            PICTURE* target;
            std::vector<uint32_t> codes;
            // Once false it stays false, because each pixel is ANDed in. The knob and track of the
            // first drawing spoil the background of 7, so the flag is checked after that drawing
            // only.
            bool untouched = true;
        } seen{target, {}};
        slider.SetChangeCallback(
            [](uint32_t id, uint32_t code, void* out) {
                SEEN* s = static_cast<SEEN*>(out);
                EXPECT_EQ(id, 3u);
                s->codes.push_back(code);
                for (uint8_t p : Pixels(s->target))
                    s->untouched &= p == 7;
            },
            &seen);
        for (int32_t code : {BUTTON_EV_DRAWN_NORMAL, BUTTON_EV_DRAWN_FOCUSED}) {
            BUTTONEVENT e{};
            e.code = code;
            e.x = 20;
            e.y = 10;
            e.target = target;
            EXPECT_EQ(slider.OnItemEvent(&e), 0);
            if (code == BUTTON_EV_DRAWN_NORMAL) {
                EXPECT_TRUE(seen.untouched);
            }
        }
        EXPECT_EQ(seen.codes, (std::vector<uint32_t>{SLIDER_DRAWN_NORMAL, SLIDER_DRAWN_FOCUSED}));
        // The knob's middle column, where its picture has ink, is in the target.
        const std::vector<uint8_t> drawn = Pixels(target), k = Pixels(knob);
        // The centre is worked out first, then half the knob's width is taken off for its left
        // edge. At value 120 the centre is at 20 + 10 + 120 = 150.
        const int kx = 20 + START - knob->width / 2 + (int)value;
        const int ky = 10 + (track->height - knob->height) / 2;
        int same = 0, ink = 0;
        for (int y = 0; y < knob->height; ++y)
            for (int x = 0; x < knob->width; ++x) {
                const uint8_t p = k[(size_t)(y * knob->width + x)];
                // 255 marks a pixel without ink, where the target keeps what was under the knob,
                // so it cannot be compared.
                if (p == 255) continue;
                ++ink;
                same += drawn[(size_t)((ky + y) * target->width + kx + x)] == p;
            }
        // Without this, a knob with no ink would pass the next check as 0 == 0.
        EXPECT_GT(ink, 0);
        EXPECT_EQ(same, ink);
        FreePicture(target);
    }
    FreePicture(knob);
    FreePicture(track);
}
} // namespace
