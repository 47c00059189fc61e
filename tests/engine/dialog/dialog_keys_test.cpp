// The keyboard in a dialog: Tab orders and first focus, and what Return, Escape and Space send.
#include "platform/keys.h"
#include "tests/engine/dialog/dialog_fixture.h"

namespace {
int32_t FocusedId(DIALOG& d) {
    return d.Focused() ? d.Focused()->id : DLG_NO_ID;
}

// SetFocus takes a position in the control list, not an id, hence the search. The assertion
// catches both an id that is not in the dialog and a control that did not take the focus.
void FocusOn(DIALOG& d, int32_t id) {
    for (size_t i = 0; i < d.Controls().size(); ++i)
        if (d.Controls()[i].id == id) d.SetFocus((int)i, 1);
    ASSERT_EQ(FocusedId(d), id);
}
} // namespace

TEST_F(DialogTest, TabFollowsTemplateOrderPastStaticsAndGroups) {
    const struct {
        const char* name;
        std::vector<int32_t> order; // the first focus, then each Tab
    } cases[] = {
        {"SELECTGAME", {1, 2, 1001, 1009, 1}},
        {"HUMANINFO", {1, 2, 1002, 1003, 1007, 1004, 1005, 1006, 1009, 1}},
        {"INPUTQTY", {1, 2, 1004, 1}},
        {"MODESEL", {1, 1001, 1002, 1009, 1010, 1011, 1}},
        {"SELECTPLAYER", {1, 2, 1001, 1}},
        {"JUKEBOX", {1, 3, 2, 1002, 1}},
        {"SELECTMAP", {1, 2, 1001, 1}},
        {"IDD_DIALOG1", {1, 1}},
    };
    for (const auto& c : cases) {
        DIALOG d(FindDialogTemplate(c.name), nullptr, RecordProc, 0);
        d.Init();
        // The first entry is the focus that Init chose, before any key.
        std::vector<int32_t> seen = {FocusedId(d)};
        // One Tab for each further entry. The last one leads back to the first control, which
        // proves that the order is closed and that no control was left out.
        for (size_t i = 1; i < c.order.size(); ++i) {
            d.Key(PLAT_VK_TAB, 0);
            seen.push_back(FocusedId(d));
        }
        EXPECT_EQ(seen, c.order) << c.name;
        d.Key(PLAT_VK_TAB, 1); // Shift+Tab goes back round
        // The focus is back on the first control, so one step backwards must reach the last one,
        // which is the entry before the repeated first. For SELECTGAME that is 1009.
        EXPECT_EQ(FocusedId(d), c.order[c.order.size() - 2]) << c.name;
    }
}

TEST_F(DialogTest, ReturnEscapeAndSpaceSendTheirCommands) {
    const struct {
        const char* name;
        int32_t focus;
        uint8_t key;
        std::vector<DLGCOMMAND> sent;
    } cases[] = {
        {"SELECTGAME", 1001, PLAT_VK_RETURN, {{IDOK, BN_CLICKED}}},  // the default button
        {"SELECTGAME", 2, PLAT_VK_RETURN, {{IDCANCEL, BN_CLICKED}}}, // the focused button
        {"SELECTGAME", 1009, PLAT_VK_ESCAPE, {{IDCANCEL, BN_CLICKED}}},
        {"SELECTGAME", 1009, PLAT_VK_SPACE, {{1009, BN_CLICKED}}},
        {"SELECTGAME", 2, PLAT_VK_SPACE, {{IDCANCEL, BN_CLICKED}}},
        {"HUMANINFO", 1004, PLAT_VK_RETURN, {{IDOK, BN_CLICKED}}},
        {"HUMANINFO", 1007, PLAT_VK_SPACE, {{1007, LBN_DBLCLK}}}, // a notify list: a double click
        {"HUMANINFO", 1004, PLAT_VK_SPACE, {}}, // an edit types the space as a character
        {"JUKEBOX", 1002, PLAT_VK_RETURN, {{1, BN_CLICKED}}}, // the first of two defaults
        {"MODESEL", 1009, PLAT_VK_ESCAPE, {{IDCANCEL, BN_CLICKED}}},
    };
    for (const auto& c : cases) {
        // Cleared before the dialog is made, so the comparison also shows that opening it, filling
        // the list and moving the focus send no command of their own.
        s_Commands.clear();
        DIALOG d(FindDialogTemplate(c.name), nullptr, RecordProc, 0);
        d.Init();
        // Among these dialogs only the one with list 1007 gets here; Item returns null for the
        // others. The list needs a selected row for Space to act on.
        if (DLGCONTROL* list = d.Item(1007)) {
            AddControlItem(list, "Tool 0, Qty 0");
            SelectControlItem(list, 0);
        }
        FocusOn(d, c.focus);
        d.Key(c.key, 0);
        EXPECT_EQ(s_Commands, c.sent) << c.name << " focus " << c.focus << " key " << (int)c.key;
        EXPECT_FALSE(d.Ended()) << "unhandled commands leave the dialog open";
    }
}

TEST_F(DialogTest, SpaceTogglesACheckBoxAndArrowsMoveAList) {
    DIALOG d(FindDialogTemplate("SELECTGAME"), nullptr, RecordProc, 0);
    d.Init();
    FocusOn(d, 1009);
    d.Key(PLAT_VK_SPACE, 0);
    EXPECT_EQ(d.Item(1009)->checked, 1);
    d.Key(PLAT_VK_SPACE, 0);
    EXPECT_EQ(d.Item(1009)->checked, 0);
    DLGCONTROL* combo = d.Item(1001);
    for (const char* name : {"a", "b", "c"})
        AddControlItem(combo, name);
    SelectControlItem(combo, 0);
    FocusOn(d, 1001);
    // Drops whatever the steps so far recorded, such as the two Space presses on the check box, so
    // that only the arrow keys are counted.
    s_Commands.clear();
    d.Key(PLAT_VK_DOWN, 0);
    d.Key(PLAT_VK_END, 0);
    d.Key(PLAT_VK_DOWN, 0); // at the end: no change, no notification
    // Down goes from 0 to 1 and End from 1 to 2, each with one notification. The second Down finds
    // the selection already at 2, so the list holds two entries and not three.
    EXPECT_EQ(combo->selection, 2);
    EXPECT_EQ(s_Commands, (std::vector<DLGCOMMAND>{{1001, CBN_SELCHANGE}, {1001, CBN_SELCHANGE}}));
}

TEST_F(DialogTest, TabbingIntoAnEditSelectsItsTextAndTheHundredthCharacterIsRefused) {
    DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, RecordProc, 0);
    d.Init();
    DLGCONTROL* edit = d.Item(1004);
    EditSetText(edit, "1234");
    // The list comes right before the edit in the Tab order, so one Tab enters it the way a user
    // would. The selection made on entry is why '5' replaces "1234" instead of being added to it.
    FocusOn(d, 1007);
    d.Key(PLAT_VK_TAB, 0);
    d.Char('5');
    EXPECT_EQ(edit->text, "5");
    d.Key(PLAT_VK_BACK, 0);
    // The edit is empty after the Backspace. Of the characters numbered 0 to 99 the last is
    // refused, so the text ends with number 98, an '8'.
    for (int i = 0; i < 100; ++i)
        d.Char((char)('0' + i % 10));
    EXPECT_EQ(edit->text.size(), 99u);
    EXPECT_EQ(edit->text.back(), '8');
    // Deleting the leading '0' makes room for one character, and 'x' goes in at the caret in front
    // of the '1'. The length is back at its limit of 99.
    d.Key(PLAT_VK_HOME, 0);
    d.Key(PLAT_VK_DELETE, 0);
    d.Char('x');
    EXPECT_EQ(edit->text.substr(0, 2), "x1");
    EXPECT_EQ(edit->text.size(), 99u);
}
