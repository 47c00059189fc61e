// The contents of controls: sorted and unsorted lists, the item limit, and the calls that read
// and write controls.
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_numbers.h"
#include "tests/engine/dialog/dialog_fixture.h"

TEST_F(DialogTest, SortedListsCompareWithoutCaseAndUnsortedOnesKeepTheirOrder) {
    DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, RecordProc, 0);
    // Both lists get the same items in the same order; 1002 sorts them and 1007 does not.
    for (int32_t id : {1002, 1007})
        for (const char* item : {"Tool 9, RR = 1", "tool 10, RR = 2", "Tool 1, RR = 3"})
            SendDlgItemMessage(&d, id, LB_ADDSTRING, 0, (intptr_t)item);
    char text[DLG_ITEM_LIMIT + 1];
    const char* sorted[] = {"Tool 1, RR = 3", "tool 10, RR = 2", "Tool 9, RR = 1"};
    const char* kept[] = {"Tool 9, RR = 1", "tool 10, RR = 2", "Tool 1, RR = 3"};
    // The sorting compares text, not numbers: "Tool 1," comes before "tool 10" because a comma is
    // below '0', and "tool 10" before "Tool 9" because '1' is below '9'. If case counted, the
    // lower-case "tool 10" would come last.
    for (int i = 0; i < 3; ++i) {
        SendDlgItemMessage(&d, 1002, LB_GETTEXT, (uintptr_t)i, (intptr_t)text);
        EXPECT_STREQ(text, sorted[i]);
        SendDlgItemMessage(&d, 1007, LB_GETTEXT, (uintptr_t)i, (intptr_t)text);
        EXPECT_STREQ(text, kept[i]);
    }
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_GETCOUNT, 0, 0), 3);
    // With three items the valid indexes are 0 to 2. Index 5 is refused and leaves the list
    // without a selection, as the next line checks.
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_SETCURSEL, 5, 0), LB_ERR);
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_SETCURSEL, 2, 0), 2);
    // Emptying the list also drops the selection of index 2, which would otherwise point at an
    // item that is gone.
    SendDlgItemMessage(&d, 1007, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessage(&d, 1007, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(DialogTest, ItemsAndTextsStayWithinTheirBounds) {
    DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, RecordProc, 0);
    DLGCONTROL* list = d.Item(1007);
    // AddControlItem returns the index of the new item, which is used here to look at the stored
    // text. Of 300 bytes 255 are kept.
    EXPECT_EQ(list->items[(size_t)AddControlItem(list, std::string(300, 'a').c_str())].size(),
              255u);
    // Texts are Windows-1252: an accented letter is one byte, kept up to the limit itself.
    std::string cut = std::string(254, 'b') + '\xE9' + 'c';
    EXPECT_EQ(list->items[(size_t)AddControlItem(list, cut.c_str())], cut.substr(0, 255));
    // 98 + 1 + 1 makes 100 bytes for an edit that holds 99, so the accented letter is the last one
    // kept and the 'b' is dropped.
    std::string typed = std::string(98, 'a') + '\xE9' + 'b';
    SetDlgItemText(&d, 1004, typed.c_str());
    EXPECT_EQ(d.Item(1004)->text, typed.substr(0, 99));
    SetDlgItemText(&d, 1004, std::string(150, '7').c_str());
    char small[8];
    // The size includes the terminator: 8 bytes take 7 characters, and the return value counts
    // only those.
    EXPECT_EQ(GetDlgItemText(&d, 1004, small, sizeof small), 7u);
    EXPECT_STREQ(small, "7777777");
    char all[128];
    EXPECT_EQ(GetDlgItemText(&d, 1004, all, sizeof all), 99u);
    // `all` still holds the 99 sevens, so the empty string shows that an unknown id clears the
    // buffer as well as returning 0.
    EXPECT_EQ(GetDlgItemText(&d, 4242, all, sizeof all), 0u);
    EXPECT_STREQ(all, "");
    EXPECT_EQ(CheckDlgButton(&d, 1009, BST_CHECKED), 1);
    EXPECT_EQ(IsDlgButtonChecked(&d, 1009), 1u);
    EXPECT_EQ(SendDlgItemMessage(&d, 1009, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(DialogTest, CentringPutsTheDialogInTheMiddleOfTheDesktop) {
    DIALOG d(FindDialogTemplate("INPUTQTY"), nullptr, RecordProc, 0);
    // Moves the dialog off to a corner first, so that the check cannot pass merely because it
    // opened in the middle.
    SetWindowPos(&d, nullptr, 3, 4, 0, 0, SWP_NOSIZE);
    CentreDialog(&d);
    DLGWINRECT r;
    GetWindowRect(&d, &r);
    EXPECT_EQ(r.left, (640 - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, (480 - (r.bottom - r.top)) / 2);
    EXPECT_TRUE(d.Visible());
    int x, y;
    ASSERT_TRUE(DialogControlCentre("INPUTQTY", IDOK, &x, &y));
    DLGCONTROL* ok = d.Item(IDOK);
    // The control's rectangle is relative to the inside of the dialog, so the frame is added to
    // reach screen coordinates.
    EXPECT_EQ(x, r.left + DLG_FRAME + ok->rect.x + ok->rect.w / 2);
    EXPECT_FALSE(DialogControlCentre("INPUTQTY", 999, &x, &y));
}

TEST_F(DialogTest, TypedNumbersConvertAsTheStandardConversionAndSaturate) {
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42", 42},
        {"-5", -5},
        {"+7x", 7},
        {"1500.9", 1500},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    // Leading spaces and a sign are accepted and the conversion stops at the first character that
    // does not fit, so "1500.9" gives 1500. Text without a number gives 0, and too large a value
    // stops at the nearest 64-bit limit.
    for (const auto& c : cases)
        EXPECT_EQ(DialogTextToInteger(c.text), c.value) << c.text;
    // The conversion keeps the sign; it is the hold that brings -5 up to the lower bound 0.
    EXPECT_EQ(HoldInteger(DialogTextToInteger("-5"), 0, 99), 0);
    EXPECT_EQ(DialogTextToNumber("1.5e3"), 1500.0);
    // The standard conversion would accept "inf" and "nan". Here they become 0, so neither reaches
    // later arithmetic.
    EXPECT_EQ(DialogTextToNumber("inf"), 0.0);
    EXPECT_EQ(DialogTextToNumber("nan"), 0.0);
    EXPECT_EQ(HoldNumber(1e12, 0, 999999), 999999.0);
}
