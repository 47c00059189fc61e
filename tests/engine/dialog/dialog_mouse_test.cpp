// The mouse in a dialog: the edges of a button, a release outside it, group boxes passing clicks
// on, an open list lying over the controls below it, double clicks and the close box.
#include "tests/engine/dialog/dialog_fixture.h"

namespace {
// Screen coordinates of a point of a control, relative to its top left corner.
void At(DIALOG& d, int32_t id, int dx, int dy, int* x, int* y) {
    DLGRECT w = d.WindowRect();
    DLGCONTROL* c = d.Item(id);
    *x = w.x + DLG_FRAME + c->rect.x + dx;
    *y = w.y + DLG_FRAME + DLG_CAPTION + c->rect.y + dy;
}

void Click(DIALOG& d, int x, int y, uint64_t ms = 0) {
    d.MouseDown(x, y, ms);
    d.MouseUp(x, y);
}
} // namespace

TEST_F(DialogTest, AButtonActsOnAReleaseInsideIt) {
    DIALOG d(FindDialogTemplate("SELECTGAME"), nullptr, RecordProc, 0);
    d.Init();
    const DLGRECT r = d.Item(IDOK)->rect;
    const struct {
        int downX, downY, upX, upY;
        bool acts;
    } cases[] = {
        {0, 0, 0, 0, true},                           // the top left pixel is inside
        {r.w - 1, r.h - 1, r.w - 1, r.h - 1, true},   // so is the bottom right one
        {r.w, r.h / 2, r.w, r.h / 2, false},          // one past the right edge is not
        {r.w / 2, -1, r.w / 2, -1, false},            // nor one above the top
        {r.w / 2, r.h / 2, r.w + 10, r.h / 2, false}, // let go outside
    };
    for (const auto& c : cases) {
        s_Commands.clear();
        int x, y;
        At(d, IDOK, c.downX, c.downY, &x, &y);
        d.MouseDown(x, y, 0);
        At(d, IDOK, c.upX, c.upY, &x, &y);
        d.MouseUp(x, y);
        EXPECT_EQ(s_Commands.size(), c.acts ? 1u : 0u) << c.downX << "," << c.downY;
        EXPECT_EQ(d.Item(IDOK)->pressed, 0);
    }
}

TEST_F(DialogTest, GroupBoxesPassClicksAndAnOpenListLiesOverTheControlsBelow) {
    DIALOG seats(FindDialogTemplate("SELECTPLAYER"), nullptr, RecordProc, 0);
    seats.Init();
    int x, y;
    // Inside the group box but beside the combo box: nothing happens, the focus stays.
    DLGCONTROL* group = &seats.Controls()[2];
    DLGRECT w = seats.WindowRect();
    Click(seats, w.x + DLG_FRAME + group->rect.x + 4,
          w.y + DLG_FRAME + DLG_CAPTION + group->rect.y + group->rect.h - 4);
    EXPECT_EQ(seats.Focused()->id, IDOK);
    At(seats, 1001, 10, 10, &x, &y);
    Click(seats, x, y);
    EXPECT_EQ(seats.Item(1001)->dropped, 1);
    EXPECT_EQ(seats.Focused()->id, 1001);

    DIALOG game(FindDialogTemplate("SELECTGAME"), nullptr, RecordProc, 0);
    game.Init();
    DLGCONTROL* combo = game.Item(1001);
    for (int i = 0; i < 8; ++i)
        AddControlItem(combo, ("Mini. Game 0" + std::to_string(i)).c_str());
    SelectControlItem(combo, 0);
    At(game, 1001, 10, 10, &x, &y);
    Click(game, x, y);
    ASSERT_EQ(combo->dropped, 1);
    // The check box lies under the open list: the click picks a line of the list.
    s_Commands.clear();
    At(game, 1009, 30, 4, &x, &y);
    Click(game, x, y);
    EXPECT_EQ(game.Item(1009)->checked, 0);
    EXPECT_EQ(combo->dropped, 0);
    EXPECT_GT(combo->selection, 0);
    EXPECT_EQ(s_Commands, (std::vector<DLGCOMMAND>{{1001, CBN_SELCHANGE}}));
    // Closed again, the same click reaches the check box.
    Click(game, x, y);
    EXPECT_EQ(game.Item(1009)->checked, 1);
}

TEST_F(DialogTest, TwoClicksOnALineAreADoubleClickWithin500MsAnd4Pixels) {
    const struct {
        uint64_t gap;
        int dx;
        bool twice;
    } cases[] = {{490, 0, true}, {500, 4, true}, {510, 0, false}, {300, 5, false}};
    for (const auto& c : cases) {
        s_Commands.clear();
        DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, RecordProc, 0);
        d.Init();
        DLGCONTROL* list = d.Item(1007);
        for (int i = 0; i < 42; ++i)
            AddControlItem(list, ("Tool " + std::to_string(i) + ", Qty 0").c_str());
        int x, y;
        At(d, 1007, 20, 2 + DLG_ROW_HEIGHT * 2 + 4, &x, &y);
        Click(d, x, y, 1000);
        Click(d, x + c.dx, y, 1000 + c.gap);
        EXPECT_EQ(list->selection, 2);
        bool doubled = false;
        for (const DLGCOMMAND& cmd : s_Commands)
            doubled |= cmd == DLGCOMMAND{1007, LBN_DBLCLK};
        EXPECT_EQ(doubled, c.twice) << c.gap << " ms, " << c.dx << " px";
    }
}

TEST_F(DialogTest, TheCloseBoxSendsCancel) {
    DIALOG d(FindDialogTemplate("MODESEL"), nullptr, RecordProc, 0);
    d.Init();
    DLGRECT box = d.CloseBoxRect();
    Click(d, box.x + box.w / 2, box.y + box.h / 2);
    EXPECT_EQ(s_Commands, (std::vector<DLGCOMMAND>{{IDCANCEL, BN_CLICKED}}));
    EXPECT_FALSE(d.Ended());
}
