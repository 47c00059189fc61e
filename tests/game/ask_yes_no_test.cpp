// The yes/no prompt on the sample data set: the yes button has the focus first, a press while
// the text types is no answer, seat 4 answers with any controller, character 6 asks with face
// 13 and character 0's texts, and a closed window answers no.
#include <gtest/gtest.h>

#include <vector>

#include "engine/seat_controllers.h"
#include "game/ask_yes_no.h"
#include "platform/window.h"
#include "tests/engine/screen_fixture.h"
#include "tests/players/speech_fixture.h"
#include "tests/support/script_pad.h"

namespace {
const uint32_t kPrint = 86; // "Print the result?": 17 characters, typed by the 18th frame
const uint32_t kNamed = 45; // a line that names its character

class AskYesNoTest : public SpeechTest {
protected:
    void SetUp() override {
        SpeechTest::SetUp();
        for (CONTROLLER*& c : g_SlotControllers)
            c = &idle;
    }
    void TearDown() override {
        for (CONTROLLER*& c : g_SlotControllers)
            c = nullptr;
        g_AnyController = nullptr;
        SpeechTest::TearDown();
    }
    // The answer, with `step` run at each Present of the call (counted from 1); `frames` gets
    // the call's Presents.
    int Ask(uint32_t n, uint32_t character, uint32_t seat, const std::function<void(int)>& step,
            int* frames = nullptr) {
        int start = presents;
        onPresent = [&](int p) { step(p - start); };
        int answer = AskYesNo(n, character, seat);
        onPresent = {};
        if (frames) *frames = presents - start;
        return answer;
    }
    // The pad's keys set at a Present are read in the frame after it.
    static std::function<void(int)> Presses(SCRIPTPAD* pad,
                                            std::vector<std::pair<int, uint32_t>> dirs,
                                            std::vector<std::pair<int, uint32_t>> buttons) {
        return [=](int n) {
            uint32_t d = 0, b = 0;
            for (auto [at, bits] : dirs)
                if (n >= at && n < at + 2) d |= bits;
            for (auto [at, bits] : buttons)
                if (n >= at && n < at + 2) b |= bits;
            pad->Set(d, b);
        };
    }
    // The pixels of the picture on screen layer `slot`.
    static std::vector<uint8_t> LayerPixels(int slot) {
        PICTURE* p = (PICTURE*)g_Screen->GetLayerObject(slot);
        return p ? Pixels(p) : std::vector<uint8_t>{};
    }
    SCRIPTPAD idle, pad;
};

TEST_F(AskYesNoTest, TheAnswerIsTheFocusedButtonOfTheSeatsController) {
    const struct {
        uint32_t seat;
        bool right; // the focus moved to no first
        int yes;
    } cases[] = {{0, false, 1}, {2, false, 1}, {3, true, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        g_SlotControllers[c.seat] = &pad;
        std::vector<std::pair<int, uint32_t>> dirs;
        if (c.right) dirs.push_back({25, PAD_RIGHT});
        EXPECT_EQ(Ask(kPrint, 0, c.seat, Presses(&pad, dirs, {{30, PAD_BUTTON1}})), c.yes);
        // Another seat's button is no answer.
        SCRIPTPAD other;
        g_SlotControllers[(c.seat + 1) % SEAT_COUNT] = &other;
        int frames = 0;
        EXPECT_EQ(Ask(
                      kPrint, 0, c.seat,
                      [&](int n) {
                          other.Set(0, n >= 30 && n < 32 ? (uint32_t)PAD_BUTTON1 : 0u);
                          pad.Set(0, n >= 60 && n < 62 ? (uint32_t)PAD_BUTTON1 : 0u);
                      },
                      &frames),
                  1);
        EXPECT_GT(frames, 60);
        g_SlotControllers[c.seat] = g_SlotControllers[(c.seat + 1) % SEAT_COUNT] = &idle;
    }
}

TEST_F(AskYesNoTest, SeatFourAnswersWithAnyController) {
    MULTICONTROLLER any;
    CONTROLLER* seats[SEAT_COUNT] = {&idle, &idle, &pad, &idle};
    any.SetControllers(seats);
    g_AnyController = &any;
    EXPECT_EQ(Ask(kPrint, 3, 4, Presses(&pad, {{25, PAD_RIGHT}}, {{30, PAD_BUTTON1}})), 0);
    EXPECT_EQ(Ask(kPrint, 3, 4, Presses(&pad, {}, {{30, PAD_BUTTON1}})), 1);
}

// Button 1 held from the second frame types the text at once and answers nothing; the answer is
// the next press.
TEST_F(AskYesNoTest, APressWhileTheTextTypesIsNoAnswer) {
    g_SlotControllers[0] = &pad;
    int frames = 0;
    int answer = Ask(
        kPrint, 0, 0,
        [&](int n) {
            g_SlotControllers[0] = &pad;
            uint32_t b = n >= 2 && n < 10 ? (uint32_t)PAD_BUTTON1 : 0u;
            if (n >= 40 && n < 42) b = PAD_BUTTON1;
            pad.Set(n >= 20 && n < 22 ? (uint32_t)PAD_RIGHT : 0u, b);
        },
        &frames);
    EXPECT_EQ(answer, 0);
    EXPECT_GT(frames, 40);
}

// Character 6 asks in face 13's window with bank 3's text: the text as character 0's, the
// window not.
TEST_F(AskYesNoTest, CharacterSixAsksWithFaceThirteenAndTheFirstCharactersTexts) {
    g_SlotControllers[0] = &pad;
    std::vector<uint8_t> text[3], window[3];
    const uint32_t characters[3] = {6, 0, 1};
    for (int i = 0; i < 3; ++i) {
        Ask(kNamed, characters[i], 0, [&](int n) {
            if (n == 40) {
                // The window goes on the first free layer, its text on the next.
                window[i] = LayerPixels(1);
                text[i] = LayerPixels(2);
            }
            pad.Set(0, n >= 40 && n < 42 ? (uint32_t)PAD_BUTTON1 : 0u);
        });
    }
    ASSERT_FALSE(window[1].empty() || text[1].empty());
    ASSERT_NE(text[1], text[2]) << "the line names its character";
    EXPECT_EQ(text[0], text[1]);
    EXPECT_NE(window[0], window[1]);
}

// Closing the game window while the question is up answers no and leaves the quit for the
// frame loop.
TEST_F(AskYesNoTest, ClosingTheWindowAnswersNo) {
    g_SlotControllers[0] = &pad;
    int frames = 0;
    int answer = Ask(
        kPrint, 0, 0,
        [&](int n) {
            if (n == 5) PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
            // Only so that a prompt that missed the close still returns.
            pad.Set(0, n >= 300 && n < 302 ? (uint32_t)PAD_BUTTON1 : 0u);
        },
        &frames);
    EXPECT_EQ(answer, 0);
    EXPECT_LT(frames, 300);
    EXPECT_TRUE(PlatQuitPending());
}
} // namespace
