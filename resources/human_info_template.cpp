// "HUMANINFO": one player's effects in force, money, tool stock and control, for a tester.
#include <iterator>

#include "resources/dialog_template.h"

namespace human_info_template {
// Lays out a 370 by 202 unit dialog as constant data: three lists side by side in a frame, three
// edits below them, a check box and two buttons. The style sets named here are shared by the
// controls, and the template record at the end points to the item array and takes its count from
// it.
enum : uint16_t {
    LIST_SORTED = DLGS_BORDER | DLGS_SORT | DLGS_NOTIFY | DLGS_VSCROLL,
    LIST_UNSORTED = DLGS_BORDER | DLGS_NOTIFY | DLGS_VSCROLL, // a line's index is its tool id
    EDIT = DLGS_BORDER | DLGS_AUTOHSCROLL,
};

// The labels and the frame share DLG_NO_ID, so only the other controls can be told apart by id.
// List 1007 must stay unsorted: sorting would move its lines, and an index would no longer be the
// tool id.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 261, 181, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 313, 181, 50, 14},
    {1008, DLGK_STATIC, 0, "Name : Pelmutto", 7, 7, 79, 10},
    {DLG_NO_ID, DLGK_GROUP, 0, "Tool and Event list", 7, 23, 358, 107},
    {DLG_NO_ID, DLGK_STATIC, 0, "Active Tool list", 10, 35, 75, 10},
    {1002, DLGK_LIST, LIST_SORTED, "", 10, 45, 145, 83},
    {DLG_NO_ID, DLGK_STATIC, 0, "Active Event list", 160, 35, 60, 8},
    {1003, DLGK_LIST, LIST_SORTED, "", 160, 45, 98, 83},
    {DLG_NO_ID, DLGK_STATIC, 0, "Tool list", 260, 35, 60, 8},
    {1007, DLGK_LIST, LIST_UNSORTED, "", 260, 45, 100, 83},
    {DLG_NO_ID, DLGK_STATIC, 0, "Money", 5, 135, 25, 10},
    {DLG_NO_ID, DLGK_STATIC, 0, "Bank", 5, 150, 20, 10},
    {DLG_NO_ID, DLGK_STATIC, 0, "Interest", 5, 164, 25, 10},
    {1004, DLGK_EDIT, EDIT, "", 30, 135, 65, 10},
    {1005, DLGK_EDIT, EDIT, "", 30, 150, 65, 10},
    {1006, DLGK_EDIT, EDIT, "", 30, 164, 65, 10},
    {1009, DLGK_CHECK, 0, "Computer AI", 5, 180, 90, 10},
};
} // namespace human_info_template

extern const DLGTEMPLATE g_HumanInfoTemplate = {
    "HUMANINFO", "Character information",      370,
    202,         human_info_template::s_items, std::size(human_info_template::s_items)};
