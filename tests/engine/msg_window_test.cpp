// Message windows run as their owners run them: one frame every 5 ticks on the virtual clock, a
// keyboard controller pressed by the headless script, the screen presented each frame. Typing
// rate, hurrying, answers and their sounds, a text longer than the window, and where Show puts
// the window's pictures.
#include "engine/msg_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/script.h"
#include "tests/engine/button_fixture.h"

namespace {
struct QUESTIONRUN {
    int firstFrame = -1;  // the frame number of the first run
    int typedFrame = -1;  // the first frame whose run answered as a panel
    int answerFrame = -1; // the frame whose run reported a chosen button
    int answer = -1;
    int typingRuns = 0; // runs that answered -1
    uint32_t firstTick = 0, typedTick = 0;
};

// The owner's loop: wait for the frame deadline, poll the controller, run the window, present.
QUESTIONRUN RunQuestion(MSGWINDOW* w, CONTROLLER* controller, int maxFrames) {
    QUESTIONRUN run;
    g_FrameDeadline = g_Tick + g_FramePeriod;
    for (int i = 0; i < maxFrames && run.answer < 0; ++i) {
        while (!TickAfter(g_Tick, g_FrameDeadline))
            PlatPump();
        g_FrameDeadline = g_Tick + g_FramePeriod;
        int frame = (int)PlatHeadlessFramesPresented();
        controller->Poll();
        BUTTONPOLL poll{};
        int r = w->Run(&poll);
        if (run.firstFrame < 0) {
            run.firstFrame = frame;
            run.firstTick = g_Tick;
        }
        if (r == -1) {
            ++run.typingRuns;
        } else if (run.typedFrame < 0) {
            run.typedFrame = frame;
            run.typedTick = g_Tick;
        }
        if (r != -1 && poll.clickCode == BUTTON_CLICK_CHOSEN) {
            run.answer = poll.button;
            run.answerFrame = frame;
        }
        g_Screen->Present();
    }
    return run;
}

class MsgWindowTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        g_FramePeriod = 4;
    }
    void TearDown() override {
        PlatScriptClear();
        ButtonFixture::TearDown();
    }
    // A Yes/No question as the game asks it: buttons at (83, 83) and (227, 83) inside the
    // window, normal pictures 20 and 21, selected 30 and 31, focus animations from 40 and 50.
    MSGWINDOW* Question(const TEXTRECT& rect) {
        BUTTONITEM items[2] = {Item(83, 83, 59), Item(227, 83, 59)};
        for (int i = 0; i < 2; ++i) {
            items[i].drawX = (int32_t)items[i].hitX;
            items[i].drawY = items[i].hitY;
            items[i].normalPicture = 20 + i;
            items[i].selectedPicture = 30 + i;
        }
        MSGWINDOW* w =
            new MSGWINDOW(2, items, 0, nullptr, 0, 0, nullptr, nullptr, 0, &rect, images, nullptr);
        w->Show(104, 236, -1);
        w->SetController(&keys);
        const FOCUSANIM anims[2] = {{40, 43, 40, 3, 3}, {50, 53, 50, 3, 3}};
        w->SetFocusAnimations(2, anims);
        w->SetClickSound(86);
        return w;
    }
    const TEXTRECT kGameRect = {44, 30, 347, 136};
    KEYCONTROLLER keys{1}; // W S A D, Q chooses
};

TEST_F(MsgWindowTest, FortyCharactersTakeFortyFramesThenTheScriptedKeysAnswer) {
    MSGWINDOW* w = Question(kGameRect);
    w->SetText(std::string(40, 'a').c_str(), 0xFF32, 0x80000005);
    ASSERT_EQ(1, PlatScriptLoadText("45 press D\n50 press Q\n"));
    QUESTIONRUN run = RunQuestion(w, &keys, 200);
    EXPECT_EQ(40, run.typingRuns);
    EXPECT_EQ(run.firstFrame + 40, run.typedFrame);
    EXPECT_EQ(40u * 5, run.typedTick - run.firstTick) << "a frame every 5 ticks";
    EXPECT_EQ(1, run.answer) << "moved right to No, then chosen";
    EXPECT_EQ(51, run.answerFrame) << "a key pressed after frame F is seen in frame F + 1";
    EXPECT_EQ((std::vector<int>{76, 86}), Played());
    // The focused answer shows its focus animation in the window picture, the other its
    // normal picture; the screen shows the window picture where Show put it.
    PICTURE* window = w->GetWindowPicture();
    EXPECT_EQ(20, At(window, 83, 83));
    int shown = At(window, 227, 83);
    EXPECT_TRUE(shown >= 50 && shown <= 53) << shown;
    EXPECT_EQ(shown, PlatHeadlessLastFrame()[(236 + 83) * 640 + 104 + 227]);
    EXPECT_EQ(nullptr, w->DeletingDtor(1));
}

// A press during typing shows the rest (or as much as fits) in the next frame, which still
// answers -1: the press that hurried never chooses, a new one does.
TEST_F(MsgWindowTest, APressDuringTypingShowsTheRestAndANewPressAnswers) {
    struct HURRYCASE {
        size_t length;                                    // 40 fit; 400 fill the area
        std::vector<std::pair<int, const char*>> presses; // after frame F of the window
        int answer, answerFrame;
        std::vector<int> sounds;
    };
    const HURRYCASE cases[] = {
        {40, {{10, "Q"}, {30, "Q"}}, 0, 31, {86}},
        {400, {{10, "Q"}, {30, "D"}, {40, "Q"}}, 1, 41, {76, 86}},
    };
    for (const HURRYCASE& c : cases) {
        SCOPED_TRACE(c.length);
        PlatResetKeys(); // the last case's answer key is still down
        keys.Poll();
        MSGWINDOW* w = Question(kGameRect);
        w->SetText(std::string(c.length, '#').c_str(), 0xFF32, 0x80000005);
        int start = (int)PlatHeadlessFramesPresented();
        std::string script;
        for (const auto& press : c.presses)
            script += std::to_string(start + press.first) + " press " + press.second + "\n";
        ASSERT_EQ(1, PlatScriptLoadText(script.c_str()));
        QUESTIONRUN run = RunQuestion(w, &keys, 200);
        EXPECT_EQ(12, run.typingRuns) << "frames 0..10 type one each, frame 11 the rest";
        EXPECT_TRUE(w->IsTyped());
        EXPECT_EQ(c.answer, run.answer);
        EXPECT_EQ(c.answerFrame, run.answerFrame - start);
        EXPECT_EQ(c.sounds, Played());
        EXPECT_EQ(nullptr, w->DeletingDtor(1));
    }
}

TEST_F(MsgWindowTest, ATextLongerThanTheWindowStopsWhenItIsFull) {
    MSGWINDOW* w = Question(kGameRect);
    // 36 characters of 8 pixels a line in an area 303 wide; 7 lines start inside 106 pixels.
    w->SetText(std::string(400, '#').c_str(), 0xFF32, 0);
    ASSERT_EQ(1, PlatScriptLoadText("300 press Q\n"));
    QUESTIONRUN run = RunQuestion(w, &keys, 400);
    EXPECT_EQ(7 * 36, run.typingRuns);
    EXPECT_TRUE(w->IsTyped()) << "the typing is over, though the rest is never shown";
    EXPECT_EQ(0, run.answer) << "and the window answers like a finished one";
    PICTURE* text = w->GetTextPicture();
    EXPECT_EQ(50, At(text, 0, 0));
    EXPECT_EQ(50, At(text, 287, 105)) << "the last line, cut by the bottom edge";
    EXPECT_EQ(255, At(text, 295, 0)) << "right of the last character";
    // A new text starts over at the top left of a cleared area.
    w->SetText("#", 0xFF07, 0);
    RunQuestion(w, &keys, 2);
    EXPECT_EQ(7, At(text, 0, 0));
    EXPECT_EQ(255, At(text, 8, 0));
    EXPECT_EQ(255, At(text, 0, 16));
    EXPECT_EQ(nullptr, w->DeletingDtor(1));
}

TEST_F(MsgWindowTest, ShowPutsTheWindowAndTextOnTheScreenAndLaterCallsMoveThemOnly) {
    MSGWINDOW* w = Question(kGameRect);
    PICTURE* window = w->GetWindowPicture();
    PICTURE* text = w->GetTextPicture();
    PICTURE* face = w->GetFacePicture();
    int layer = g_Screen->FindLayer(window);
    ASSERT_GE(layer, 0);
    EXPECT_EQ(layer + 1, g_Screen->FindLayer(text));
    EXPECT_EQ(-1, g_Screen->FindLayer(face)) << "the face is the window animation's";
    EXPECT_EQ(104 - 140 - 4, face->x);
    EXPECT_EQ(104 + 44, text->x);
    EXPECT_EQ(236 + 30, text->y);
    EXPECT_EQ(83u + 104, w->GetItem(0)->hitX);
    w->Show(640, 480, -1); // put away
    EXPECT_EQ(640, window->x);
    EXPECT_EQ(480 + 30, text->y);
    EXPECT_EQ(layer, g_Screen->FindLayer(window));
    EXPECT_EQ(83u + 104, w->GetItem(0)->hitX) << "the hit rectangles stay";
    BUTTONITEM ok = Item(264, 81, 48);
    w->SetButtons(1, &ok);
    ASSERT_EQ(1, w->GetCount());
    EXPECT_EQ(264u + 640, w->GetItem(0)->hitX) << "new buttons start from where the window is";
    EXPECT_EQ(81 + 480, w->GetItem(0)->hitY);
    EXPECT_EQ(nullptr, w->DeletingDtor(1));
    EXPECT_EQ(-1, g_Screen->FindLayer(window));
    EXPECT_EQ(nullptr, g_Screen->GetLayerObject(layer + 1));
}
} // namespace
