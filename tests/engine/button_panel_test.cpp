// Button panels on the headless backend: focus moved by navigation table and by the
// nearest-button search, the pointer in game coordinates, the hover and click sounds as played,
// tips from the first text bank, focus-animation timing; and message windows typing one
// character per frame, hurried by a held button, with damaged markup ending the text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/msg_window.h"
#include "tests/engine/button_fixture.h"

namespace {
using ButtonPanelTest = ButtonFixture;

struct NAVCASE {
    int focus;
    uint32_t direction;
    int expected;
};

TEST_F(ButtonPanelTest, NavigationTableMovesTheFocusAndIgnoresBadEntries) {
    BUTTONITEM items[3] = {Item(0, 0), Item(100, 0), Item(200, 0)};
    // Button 0: right -> 1, down -> 7 (no such button); 1: left -> 0, right -> 2, up -> -5;
    // 2: left -> 1, up -> 2 (itself).
    NAVRECORD nav[3] = {{-1, 7, -1, 1}, {-5, -1, 0, 2}, {2, -1, 1, -1}};
    const NAVCASE cases[] = {
        {0, PAD_RIGHT, 1},   {0, PAD_DOWN, 0},
        {0, PAD_LEFT, 0},    {1, PAD_RIGHT, 2},
        {1, PAD_LEFT, 0},    {1, PAD_UP, 1},
        {2, PAD_LEFT, 1},    {2, PAD_UP, 2},
        {2, PAD_RIGHT, 2},   {0, PAD_RIGHT | PAD_DOWN, 0},
        {-1, PAD_RIGHT, -1},
    };
    for (const NAVCASE& c : cases) {
        BUTTONPANEL panel(3, items, c.focus, &pad, nullptr, nullptr);
        panel.SetNavigationTable(3, nav);
        pad.Set(0, 0);
        pad.Set(c.direction, 0);
        BUTTONPOLL poll{};
        EXPECT_EQ(c.expected, panel.Poll(&poll)) << c.focus << " " << c.direction;
        EXPECT_EQ(0u, poll.clickCode);
    }
}

TEST_F(ButtonPanelTest, NearestButtonInTheDirectionTakesTheFocusAndButtonOneChoosesIt) {
    BUTTONITEM items[4] = {Item(100, 0), Item(200, 0), Item(300, 0), Item(100, 100)};
    items[1].hitX |= BUTTON_DISABLED;
    BUTTONPANEL panel(4, items, 0, &pad, nullptr, nullptr);
    BUTTONPOLL poll{};
    pad.Set(PAD_RIGHT, 0);
    EXPECT_EQ(2, panel.Poll(&poll)); // 1 is disabled; 3 is farther
    EXPECT_EQ(std::vector<int>{76}, Played());
    pad.Set(0, 0);
    pad.Set(PAD_UP, 0);
    EXPECT_EQ(2, panel.Poll(&poll)); // nothing above
    EXPECT_TRUE(Played().empty());
    pad.Set(0, 0);
    pad.Set(PAD_DOWN, 0);
    EXPECT_EQ(3, panel.Poll(&poll));
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(3, panel.Poll(&poll));
    EXPECT_EQ(4u, poll.clickCode);
    EXPECT_EQ((std::vector<int>{76, 82}), Played());
    pad.Set(0, PAD_BUTTON1); // held, not newly pressed: chosen once
    panel.Poll(&poll);
    EXPECT_EQ(0u, poll.clickCode);
    EXPECT_TRUE(Played().empty());
    panel.SetClickSound(-1)->SetHoverSound(90); // no sound, and a number past the pack
    pad.Set(0, 0);
    pad.Set(PAD_UP, PAD_BUTTON1 | PAD_BUTTON2);
    EXPECT_EQ(0, panel.Poll(&poll));
    EXPECT_EQ(4u, poll.clickCode);
    EXPECT_TRUE(Played().empty());
}

TEST_F(ButtonPanelTest, QuestionWindowTypesOneCharacterPerFrameThenAnswers) {
    BUTTONITEM items[2] = {Item(83, 83), Item(227, 83)};
    TEXTRECT rect = {44, 30, 347, 136};
    MSGWINDOW* w =
        new MSGWINDOW(2, items, 0, &pad, 0, 0, nullptr, nullptr, 0, &rect, nullptr, nullptr);
    std::string text(40, 'a');
    w->SetText(text.c_str(), 0xFF32, 0x80000005);
    w->Show(104, 236, -1);
    BUTTONPOLL poll{};
    int frames = 0;
    pad.Set(0, 0);
    while (w->Run(&poll) == -1 && frames < 100)
        ++frames;
    EXPECT_EQ(40, frames);
    EXPECT_TRUE(w->IsTyped());
    pad.Set(PAD_RIGHT, 0);
    EXPECT_EQ(1, w->Run(&poll));
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(1, w->Run(&poll));
    EXPECT_EQ(4u, poll.clickCode);

    // A held button types the rest in one frame; that press never also chooses an answer.
    w->SetText(text.c_str(), 0xFF32, 0);
    pad.Set(0, 0);
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(-1, w->Run(&poll));
    EXPECT_TRUE(w->IsTyped());
    pad.Set(0, PAD_BUTTON1);
    w->Run(&poll);
    EXPECT_EQ(0u, poll.clickCode);
    EXPECT_EQ(nullptr, w->DeletingDtor(1));
}

TEST_F(ButtonPanelTest, MarkupCodesAndDamagedTextsNeverReadPastTheEnd) {
    TEXTRECT rect = {0, 0, 200, 32};
    MSGWINDOW w(0, nullptr, -1, &pad, 0, 0, nullptr, nullptr, 0, &rect, nullptr, nullptr);
    pad.Set(0, PAD_BUTTON1); // hurry everything
    w.SetText("a\tb", 0xFF00, 0);
    w.Run(nullptr);
    EXPECT_EQ(48, w.GetColumn()); // tab to 40, then 8 for b
    w.SetText("a\\Nb", 0xFF00, 0);
    w.Run(nullptr);
    EXPECT_EQ(1, w.GetLine());
    EXPECT_EQ(8, w.GetColumn());
    const char* damaged[] = {"ab\\C0", "ab\\F", "ab\\", "ab\xB0"};
    for (const char* d : damaged) {
        size_t n = strlen(d);
        char* exact = (char*)MemAlloc(n + 1); // so that reading past the end is caught
        memcpy(exact, d, n + 1);
        w.SetText(exact, 0xFF00, 0);
        MemFree(exact);
        w.Run(nullptr);
        EXPECT_TRUE(w.IsTyped()) << d;
        EXPECT_EQ(16, w.GetColumn()) << d;
    }
    // A long text hurried until the area is full: that frame still answers -1, and the typing
    // is over (the question windows test that the hurrying press chooses nothing).
    w.SetText(std::string(200, 'x').c_str(), 0xFF00, 0);
    EXPECT_EQ(-1, w.Run(nullptr));
    EXPECT_TRUE(w.IsTyped());
    EXPECT_EQ(2, w.GetLine());
}
// Three buttons of a panel whose picture stands at (100, 50): button i is hit and drawn at
// (10 + 100 i, 10) inside it, its highlight, normal and selected pictures are 10 + i, 20 + i and
// 30 + i.
struct ROWPANEL {
    ROWPANEL(CONTROLLER* controller, RESPACK* images, int focused = -1) {
        target = CreatePicture(300, 100, 0);
        target->x = 100;
        target->y = 50;
        BUTTONITEM items[3];
        for (int i = 0; i < 3; ++i) {
            items[i] = Item((uint32_t)(10 + 100 * i), 10);
            items[i].drawX = 10 + 100 * i;
            items[i].drawY = 10;
            items[i].highlightPicture = 10 + i;
            items[i].normalPicture = 20 + i;
            items[i].selectedPicture = 30 + i;
        }
        items[1].tip = ButtonTipEntry(2);
        items[2].tip = "Go";
        panel = new BUTTONPANEL(3, items, focused, controller, images, target);
    }
    ~ROWPANEL() {
        delete panel;
        FreePicture(target);
    }
    PICTURE* target;
    BUTTONPANEL* panel;
};

struct POINTERSTEP {
    int x, y;
    uint32_t buttons;
    int result;
    uint32_t state, click;
    std::vector<int> sounds;
};

TEST_F(ButtonPanelTest, PointerHoversPressesAndChoosesInGameCoordinates) {
    MOUSECONTROLLER mouse(1);
    ROWPANEL row(&mouse, images);
    // Button 1 covers x 210..260, y 60..110 on the screen; button 2 starts at x 310.
    const POINTERSTEP steps[] = {
        {0, 0, 0, -1, 0, 0, {}},      {215, 65, 0, 1, 1, 0, {}},   // taken over: highlighted
        {215, 65, 0, 1, 1, 0, {76}},                               // hovered: the hover sound, once
        {216, 65, 0, 1, 1, 0, {}},    {216, 65, 1, 1, 2, 1, {82}}, // left pressed: the click sound
        {320, 65, 1, 2, 2, 1, {}},                                 // held over button 2
        {320, 65, 0, 1, 0, 4, {}},    // let go there: button 1 is chosen
        {320, 65, 0, 2, 1, 0, {}},    // button 2 taken over
        {320, 65, 0, 2, 1, 0, {76}},  //
        {320, 65, 2, 2, 3, 2, {82}},  // right pressed: a click sound,
        {320, 65, 0, 2, 0, 0, {}},    // and nothing chosen
        {320, 65, 0, 2, 1, 0, {}},    //
        {320, 65, 1, 2, 2, 1, {82}},  // pressed,
        {5, 5, 1, -1, 0, 1, {}},      // taken off every button,
        {5, 5, 0, -1, 0, 0, {}},      // let go: nothing chosen
        {260, 110, 0, 1, 1, 0, {}},   // the far edges belong to the button
        {260, 110, 0, 1, 1, 0, {76}}, //
        {115, 65, 1, 0, 0, 1, {76}},  // onto button 0 with the left button down:
        {115, 65, 1, 0, 0, 1, {}},    // it does not press button 1 left behind,
        {115, 65, 0, 0, 1, 0, {}},    // and is taken over once let go
        {261, 65, 0, -1, 0, 0, {}},   // between two buttons
    };
    int n = 0;
    for (const POINTERSTEP& s : steps) {
        Pointer(s.x, s.y, s.buttons);
        BUTTONPOLL poll{};
        EXPECT_EQ(s.result, row.panel->Poll(&poll)) << "step " << n;
        EXPECT_EQ(s.result, poll.button) << "step " << n;
        EXPECT_EQ(s.state, poll.mouseState) << "step " << n;
        EXPECT_EQ(s.click, poll.clickCode) << "step " << n;
        EXPECT_EQ(s.sounds, Played()) << "step " << n;
        EXPECT_EQ(s.x, poll.mouseX);
        if (s.click == 4) {
            EXPECT_EQ(110, poll.insideX) << "inside the button chosen";
        }
        ++n;
    }
    // Every button rests on its normal picture; the one taken over is highlighted.
    EXPECT_EQ((std::vector<int>{20, 21, 22}),
              (std::vector<int>{At(row.target, 10, 10), At(row.target, 110, 10),
                                At(row.target, 210, 10)}));
    Pointer(115, 65, 0);
    row.panel->Poll(nullptr);
    EXPECT_EQ(10, At(row.target, 10, 10));
    row.panel->EnableItem(0, 0);
    EXPECT_EQ(-1, row.panel->Poll(nullptr)) << "a disabled button is never hit";
    EXPECT_EQ(20, At(row.target, 10, 10));
}

// Polls once per tick until the tip appears or goes (shown = whether to wait for it to show);
// the ticks that took, or -1.
int TicksUntilTip(BUTTONPANEL* panel, bool shown) {
    uint32_t start = g_Tick;
    for (int i = 0; i < 1000; ++i) {
        panel->Poll(nullptr);
        if ((panel->GetTip() != nullptr) == shown) return (int)(g_Tick - start);
        WaitTicks(1);
    }
    return -1;
}

TEST_F(ButtonPanelTest, TipFromTheFirstTextBankShowsAfter72TicksAndGoes432Later) {
    MOUSECONTROLLER mouse(1);
    ROWPANEL row(&mouse, images);
    Pointer(215, 65, 0);
    row.panel->Poll(nullptr); // taken over: the tip time is set
    WaitTicks(1);
    EXPECT_EQ(72, TicksUntilTip(row.panel, true)) << "strictly after 72 ticks";
    PICTURE* tip = row.panel->GetTip();
    EXPECT_EQ(g_Screen->GetLayerObject(18), tip);
    EXPECT_EQ(13 * 8 + 4, tip->width) << "\"Save the game\" in a frame";
    EXPECT_EQ(16 + 4, tip->height);
    EXPECT_EQ(215, tip->x);
    EXPECT_EQ(65 + 30, tip->y);
    EXPECT_EQ(0, At(tip, 0, 0)) << "frame";
    EXPECT_EQ(15, At(tip, 2, 2)) << "paper";
    EXPECT_EQ(433, TicksUntilTip(row.panel, false));
    EXPECT_EQ(nullptr, g_Screen->GetLayerObject(18));

    // Off the button and back: moving the pointer puts a pending tip off.
    Pointer(0, 0, 0);
    row.panel->Poll(nullptr);
    Pointer(215, 65, 0);
    row.panel->Poll(nullptr);
    WaitTicks(50);
    Pointer(216, 65, 0);
    EXPECT_EQ(73, TicksUntilTip(row.panel, true)) << "72 ticks after the move";
    // Leaving the button takes the tip away at once.
    Pointer(0, 0, 0);
    row.panel->Poll(nullptr);
    EXPECT_EQ(nullptr, g_Screen->GetLayerObject(18));
}

TEST_F(ButtonPanelTest, TipsStayOnTheScreenAndMissingTextsShowNothing) {
    TIPLABEL label(nullptr);
    label.ShowTip(ButtonTipEntry(0), 620, 470); // "Roll"
    ASSERT_NE(nullptr, label.GetTip());
    EXPECT_EQ(640 - 32, label.GetTip()->x) << "pulled left by the text's width";
    EXPECT_EQ(470 - 30, label.GetTip()->y) << "above the point near the bottom";
    label.ShowTip("Roll the die", 10, 449 - 16);
    ASSERT_NE(nullptr, label.GetTip());
    EXPECT_EQ(12 * 8 + 4, label.GetTip()->width);
    EXPECT_EQ(449 - 16 + 30, label.GetTip()->y) << "still fits below";
    label.ShowTip(ButtonTipEntry(9), 10, 10); // no such entry
    EXPECT_EQ(nullptr, label.GetTip());
    EXPECT_EQ(nullptr, g_Screen->GetLayerObject(18));
    // Only a value below 2^32 names an entry: a pointer with bit 31 of its low word is a text.
    EXPECT_TRUE(IsButtonTipEntry(ButtonTipEntry(5)));
    if (sizeof(void*) > 4) {
        EXPECT_FALSE(IsButtonTipEntry((const char*)(uintptr_t)0x555580001234ull));
    }
    EXPECT_FALSE(IsButtonTipEntry("text"));
}

TEST_F(ButtonPanelTest, ControllerTipShowsAboveTheFocusedButtonAndRestartsWhenItMoves) {
    ROWPANEL row(&pad, images, 1);
    pad.Set(0, 0);
    EXPECT_EQ(73, TicksUntilTip(row.panel, true)) << "72 ticks after the panel was made";
    EXPECT_EQ(210, row.panel->GetTip()->x);
    EXPECT_EQ(60 - 50 + 30, row.panel->GetTip()->y) << "asked for 50 above the button";
    pad.Set(PAD_RIGHT, 0);
    row.panel->Poll(nullptr);
    EXPECT_EQ(nullptr, row.panel->GetTip()) << "hidden when the focus moves";
    pad.Set(0, 0);
    WaitTicks(1);
    EXPECT_EQ(72, TicksUntilTip(row.panel, true));
    EXPECT_EQ(310, row.panel->GetTip()->x) << "above the new button, with its text";
    EXPECT_EQ(2 * 8 + 4, row.panel->GetTip()->width);
}

TEST_F(ButtonPanelTest, FocusAnimationShowsEachPictureDelayPlusOneFrames) {
    ROWPANEL row(&pad, images, 0);
    const FOCUSANIM anims[2] = {{40, 42, 40, 3, 3}, {50, 51, 50, 0, 0}};
    EXPECT_EQ(1, row.panel->SetFocusAnimations(2, anims));
    pad.Set(0, 0);
    std::vector<int> shown, other;
    for (int f = 0; f < 14; ++f) {
        row.panel->Poll(nullptr);
        shown.push_back(At(row.target, 10, 10));
        other.push_back(At(row.target, 110, 10));
    }
    EXPECT_EQ((std::vector<int>{40, 40, 40, 40, 41, 41, 41, 41, 42, 42, 42, 42, 40, 40}), shown);
    EXPECT_EQ(std::vector<int>(14, 21), other) << "without the focus: its normal picture";
    EXPECT_EQ(22, At(row.target, 210, 10)) << "no record: its normal picture";

    row.panel->SetItemSelected(0, 1);
    pad.Set(PAD_RIGHT, 0); // the frame is drawn first, then the focus moves
    row.panel->Poll(nullptr);
    EXPECT_EQ(40, At(row.target, 10, 10));
    pad.Set(0, 0);
    shown.clear();
    other.clear();
    for (int f = 0; f < 4; ++f) {
        row.panel->Poll(nullptr);
        shown.push_back(At(row.target, 110, 10));
        other.push_back(At(row.target, 10, 10));
    }
    EXPECT_EQ((std::vector<int>{50, 51, 50, 51}), shown) << "delay 0: a picture a frame";
    EXPECT_EQ(std::vector<int>(4, 10), other) << "selected, without the focus: highlighted";
    row.panel->SetItemSelected(0, 0);
    pad.Set(PAD_LEFT, 0);
    row.panel->Poll(nullptr);
    pad.Set(0, 0);
    row.panel->Poll(nullptr);
    EXPECT_EQ(40, At(row.target, 10, 10)) << "the record started over when the focus left";
}
// A button's callback: logs "button:code", the previously focused button for code 3 and the
// picture under the draw position for the draw codes, and answers as the test planned.
struct CALLBACKSEAT {
    std::vector<std::string>* log;
    int button;
    int answer;
};

int RecordEvent(void* argument, BUTTONEVENT* ev) {
    CALLBACKSEAT* seat = (CALLBACKSEAT*)argument;
    std::string line = std::to_string(seat->button) + ":" + std::to_string(ev->code);
    if (ev->code == BUTTON_EV_FOCUS_IN) line += " from " + std::to_string(ev->previous);
    if (ev->code >= BUTTON_EV_DRAWN_HIGHLIGHT) {
        BYTES pixels = Pixels(ev->target);
        line += " picture " + std::to_string(pixels[(size_t)ev->y * ev->target->width + ev->x]);
    }
    seat->log->push_back(line);
    return seat->answer;
}

TEST_F(ButtonPanelTest, CallbacksHearMovesChoicesAndDrawingAndCanRefuseAMove) {
    ROWPANEL row(&pad, images, 2);
    std::vector<std::string> log;
    CALLBACKSEAT seats[3] = {{&log, 0, 1}, {&log, 1, 1}, {&log, 2, 1}};
    for (int i = 0; i < 3; ++i)
        row.panel->SetItemCallback(i, RecordEvent, &seats[i]);
    row.panel->SetItemSelected(0, 1);
    log.clear();
    row.panel->Draw();
    EXPECT_EQ((std::vector<std::string>{"0:5 picture 10", "1:6 picture 21", "2:7 picture 32"}),
              log);

    log.clear();
    pad.Set(0, 0);
    pad.Set(PAD_LEFT, 0);
    EXPECT_EQ(1, row.panel->Poll(nullptr));
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"2:2", "2:4", "1:3 from 2"}),
              std::vector<std::string>(log.begin(), log.begin() + 3))
        << "the old button loses the focus before the new one gains it";

    // Button 1 answers 0 to a direction: no direction moves the focus, a choice still works.
    seats[1].answer = 0;
    for (uint32_t direction : {PAD_LEFT, PAD_RIGHT}) {
        pad.Set(0, 0);
        pad.Set(direction, 0);
        log.clear();
        EXPECT_EQ(1, row.panel->Poll(nullptr)) << direction;
        EXPECT_EQ("1:2", log.front());
        EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "1:4"));
    }
    pad.Set(0, 0);
    pad.Set(0, PAD_BUTTON1);
    log.clear();
    BUTTONPOLL poll{};
    EXPECT_EQ(1, row.panel->Poll(&poll));
    EXPECT_EQ(BUTTON_CLICK_CHOSEN, poll.clickCode);
    EXPECT_EQ(std::vector<std::string>{"1:1"}, log);
}
} // namespace
