// The use-tool menu: its pages and their arrow covers, the grid steered across pages with a
// tick for every press, the count shown at most 99, a tool refused by a held one of the same
// use, and the second button that leaves with nothing chosen.
#include <gtest/gtest.h>

#include "engine/frame_wait.h"
#include "rules/use_tool_panel.h"
#include "tests/players/turn_fixture.h"

namespace {
class UseToolPanelTest : public TurnTest {
protected:
    // A human carrying `kinds` tool kinds (ids from `first` on), the panel opened for it and
    // risen.
    USETOOLPANEL* OpenFor(int kinds, uint32_t count = 1, int first = 0) {
        player = Place(0, 2, CONTROL_HUMAN, 4);
        player->SetController(&pad);
        for (int id = first; id < first + kinds; ++id)
            player->GetToolCounts()[id] = count;
        panel = new USETOOLPANEL();
        panel->Open(player, &pad);
        for (int frame = 0; frame < 300 && panel->GetState() != POPUP_STANDING; ++frame)
            Frame();
        EXPECT_EQ(panel->GetState(), POPUP_STANDING);
        PlatHeadlessClearAudioEvents();
        return panel;
    }
    // One frame of the turn state around the panel; what Run answered.
    int Frame() {
        WaitNextFrame();
        pad.Poll();
        int r = panel->Run();
        g_Screen->Present();
        return r;
    }
    void Press(uint32_t directions, uint32_t buttons) {
        pad.Press(directions, buttons);
        Frame();
        Frame();
    }
    void TearDown() override {
        if (panel) {
            panel->Close();
            delete panel;
        }
        if (player) player->SetController(nullptr);
        TurnTest::TearDown();
    }
    // The present page drawn without the focus into a picture larger than the panel.
    BYTES Page() {
        PICTURE* target = CreatePicture(PAGE_WIDTH, PAGE_HEIGHT, 7);
        panel->DrawGrid(panel->GetSelected(), target, 1);
        BYTES pixels = Pixels(target);
        FreePicture(target);
        return pixels;
    }
    // Whether the page shows the sprite at (x, y) wherever the sprite is drawn.
    static bool Shows(const BYTES& page, uint32_t sprite, int x, int y) {
        PICTURE* s = LoadPackPicture(g_Sprite2Pack, sprite);
        BYTES want = Pixels(s);
        int w = s->width, h = s->height;
        FreePicture(s);
        if (x + w > PAGE_WIDTH || y + h > PAGE_HEIGHT) return false;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                uint8_t c = want[(size_t)py * w + px];
                if (c != PIC_TRANSPARENT && page[(size_t)(y + py) * PAGE_WIDTH + x + px] != c)
                    return false;
            }
        return true;
    }
    static BYTES CountBox(const BYTES& page) {
        BYTES box;
        for (int y = 97; y < 97 + 16; ++y)
            box.insert(box.end(), page.begin() + y * PAGE_WIDTH + 262,
                       page.begin() + y * PAGE_WIDTH + 262 + 64);
        return box;
    }
    enum { PAGE_WIDTH = 420, PAGE_HEIGHT = 420 };
    SEATPAD pad;
    PLAYER* player = nullptr;
    USETOOLPANEL* panel = nullptr;
};

TEST_F(UseToolPanelTest, PagesHoldTenKindsAndTheArrowsAreCoveredWhereNoPageLies) {
    struct CASE {
        int kinds, lastPage;
        uint32_t nextPage;
    } cases[] = {{0, 0, 0}, {10, 0, 0}, {11, 1, 1}, {20, 1, 1}, {21, 2, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kinds);
        OpenFor(c.kinds);
        EXPECT_EQ(panel->GetLastPage(), c.lastPage);
        EXPECT_EQ(panel->HasNextPage(), c.nextPage);
        EXPECT_EQ(panel->HasPreviousPage(), 0u);
        BYTES page = Page();
        EXPECT_TRUE(Shows(page, 136, 184, 59) && Shows(page, 136, 184, 346)) << "none before";
        EXPECT_EQ(Shows(page, 137, 345, 59) && Shows(page, 137, 345, 346), !c.nextPage);
        panel->Close();
        delete panel;
        panel = nullptr;
        delete player;
        g_Players[0] = player = nullptr;
    }
}

TEST_F(UseToolPanelTest, TheGridTurnsPagesAtItsEdgesAndTicksForEveryPress) {
    OpenFor(15);
    struct STEP {
        uint32_t direction;
        int32_t page, cell;
    } steps[] = {
        {PAD_DOWN, 0, 2},  {PAD_DOWN, 0, 4},  {PAD_RIGHT, 0, 5},
        {PAD_RIGHT, 1, 4}, {PAD_LEFT, 0, 5},  {PAD_RIGHT, 1, 4},
        {PAD_RIGHT, 1, 5}, {PAD_RIGHT, 1, 5},                 // the last page: nothing but the tick
        {PAD_UP, 1, 3},    {PAD_UP, 1, 1},    {PAD_UP, 1, 1}, // the top row
        {PAD_DOWN, 1, 3},  {PAD_DOWN, 1, 5},  {PAD_DOWN, 1, 7},
        {PAD_DOWN, 1, 9},  {PAD_DOWN, 1, 9}, // the bottom row
    };
    int n = 0;
    for (const STEP& s : steps) {
        SCOPED_TRACE(++n);
        Press(s.direction, 0);
        EXPECT_EQ(panel->GetPage(), s.page);
        EXPECT_EQ(panel->GetCell(), s.cell);
        EXPECT_EQ(panel->GetSelected(), s.page * 10 + s.cell);
        EXPECT_EQ(panel->HasPreviousPage(), s.page > 0 ? 1u : 0u);
        EXPECT_EQ(panel->HasNextPage(), s.page < 1 ? 1u : 0u);
        EXPECT_EQ(EffectCount(USETOOL_MOVE_SOUND), n);
    }
}

TEST_F(UseToolPanelTest, ACountAbove99Shows99) {
    BYTES shown[3];
    uint32_t counts[3] = {150, 99, 98};
    for (int i = 0; i < 3; ++i) {
        OpenFor(1, counts[i]);
        shown[i] = CountBox(Page());
        panel->Close();
        delete panel;
        panel = nullptr;
        delete player;
        g_Players[0] = player = nullptr;
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
}

TEST_F(UseToolPanelTest, AToolHeldFromTheSameUseIsRefusedWithMessage83AndThePanelStays) {
    OpenFor(1, 2, 18);
    TOOLOBJ* held = CreateTool(18);
    held->SetUser(player);
    player->GetToolEffects().AddTail(held);
    PlatHeadlessClearAudioEvents();
    pad.SetAnswering(true); // the message is answered
    pad.Press(0, PAD_BUTTON1);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(VoiceCount(2, 0, 82), 1) << "message 83";
    EXPECT_EQ(panel->IsChosen(), 0u);
    EXPECT_EQ(panel->GetState(), POPUP_STANDING);
    EXPECT_EQ(player->GetToolCounts()[18], 2u);
}

TEST_F(UseToolPanelTest, AnEmptyCellChoosesNothingAndTheSecondButtonLeavesWithNothingChosen) {
    OpenFor(0);
    Press(0, PAD_BUTTON1);
    EXPECT_EQ(panel->GetState(), POPUP_STANDING);
    pad.Hold(0, PAD_BUTTON2, 1);
    Frame();
    EXPECT_EQ(panel->GetState(), POPUP_LEAVING);
    int frames = 0;
    while (!Frame() && ++frames < 300) {
    }
    EXPECT_LT(frames, 300);
    EXPECT_EQ(panel->IsChosen(), 0u);
}
} // namespace
