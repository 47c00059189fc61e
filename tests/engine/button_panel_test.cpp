// Button panels and message windows on the headless backend: focus moved by navigation table and
// by the nearest-button search, the focused answer chosen with a scripted controller, text typed
// out one character per frame, hurried by a held button, and damaged markup ending the text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/font.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/font_writers.h"

namespace {
// A controller whose words the test sets before each frame, as a poll would.
class SCRIPTPAD : public CONTROLLER {
public:
    void Set(uint32_t dirs, uint32_t buttons) {
        m_newDirections = NewlyPressed(dirs, &m_prevD);
        m_directions = dirs;
        m_newButtons = NewlyPressed(buttons, &m_prevB);
        m_buttons = buttons;
    }

private:
    uint32_t m_prevD = 0, m_prevB = 0;
};

BUTTONITEM Item(uint32_t x, int32_t y) {
    BUTTONITEM b{};
    b.hitX = x;
    b.hitY = y;
    b.width = b.height = 50;
    b.highlightPicture = b.normalPicture = b.selectedPicture = -1;
    return b;
}

void InstallFonts() {
    std::vector<SYSGLYPH> glyphs;
    for (int c = 0; c < 128; ++c)
        glyphs.push_back(BlankSysGlyph(8, 16));
    std::vector<uint8_t> sys = WriteSysFont(glyphs), chi = NewChiFont(0x200);
    uint8_t* s = (uint8_t*)MemAlloc(sys.size());
    uint8_t* c = (uint8_t*)MemAlloc(chi.size());
    memcpy(s, sys.data(), sys.size());
    memcpy(c, chi.data(), chi.size());
    ASSERT_EQ(1, SetFontImages(s, sys.size(), c, chi.size()));
}

class ButtonPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
    }
    void TearDown() override { FreeFonts(); }
    SCRIPTPAD pad;
};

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
        {0, PAD_RIGHT, 1}, {0, PAD_DOWN, 0},  {0, PAD_LEFT, 0},
        {1, PAD_RIGHT, 2}, {1, PAD_LEFT, 0},  {1, PAD_UP, 1},
        {2, PAD_LEFT, 1},  {2, PAD_UP, 2},    {2, PAD_RIGHT, 2},
        {0, PAD_RIGHT | PAD_DOWN, 0}, {-1, PAD_RIGHT, -1},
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
    pad.Set(0, 0);
    pad.Set(PAD_UP, 0);
    EXPECT_EQ(2, panel.Poll(&poll)); // nothing above
    pad.Set(0, 0);
    pad.Set(PAD_DOWN, 0);
    EXPECT_EQ(3, panel.Poll(&poll));
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(3, panel.Poll(&poll));
    EXPECT_EQ(4u, poll.clickCode);
    pad.Set(0, PAD_BUTTON1); // held, not newly pressed: chosen once
    panel.Poll(&poll);
    EXPECT_EQ(0u, poll.clickCode);
}

TEST_F(ButtonPanelTest, QuestionWindowTypesOneCharacterPerFrameThenAnswers) {
    InstallFonts();
    BUTTONITEM items[2] = {Item(83, 83), Item(227, 83)};
    TEXTRECT rect = {44, 30, 347, 136};
    MSGWINDOW* w = new MSGWINDOW(2, items, 0, &pad, 0, 0, nullptr, nullptr, 0, &rect, nullptr,
                                 nullptr);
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
    InstallFonts();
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
    // A long text stops where the area is full and then answers like a finished window.
    w.SetText(std::string(200, 'x').c_str(), 0xFF00, 0);
    EXPECT_EQ(-1, w.Run(nullptr));
    EXPECT_FALSE(w.IsTyped());
    pad.Set(0, 0);
    EXPECT_NE(-2, w.Run(nullptr));
    EXPECT_EQ(-1, w.Run(nullptr)); // no buttons: nothing focused, but no longer typing
}
} // namespace
