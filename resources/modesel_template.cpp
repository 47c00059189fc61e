// "MODESEL": the hidden "System Setting" dialog of start-up.
#include <iterator>

#include "resources/dialog_template.h"

namespace modesel_template {
// Lays out two framed drop-down lists, a caution and three check boxes, and hands them on through
// the record below. Both lists are sorted by text, so a chosen line's index depends on the wording
// of the items and not on the order they were added.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {DLG_NO_ID, DLGK_GROUP, 0, "Screen mode", 7, 7, 113, 33},
    {DLG_NO_ID, DLGK_GROUP, 0, "Controller mode", 5, 45, 115, 31},
    {1001, DLGK_COMBO, DLGS_SORT | DLGS_VSCROLL, "", 13, 20, 100, 34},
    {1002, DLGK_COMBO, DLGS_SORT | DLGS_VSCROLL, "", 13, 55, 100, 34},
    {DLG_NO_ID, DLGK_STATIC, 0, "Caution!\nWindow Mode only possible in 256 color mode", 130, 25,
     50, 50},
    {1009, DLGK_CHECK, 0, "Debugging mode on", 7, 80, 115, 15},
    {1010, DLGK_CHECK, 0, "Event selection on", 7, 95, 115, 15},
    {1011, DLGK_CHECK, 0, "Game selection on", 7, 111, 115, 15},
};
} // namespace modesel_template

// The lowest check box ends at 111 + 15 = 126 of the 142 units.
extern const DLGTEMPLATE g_ModeSelTemplate = {
    "MODESEL", "System Setting",          186,
    142,       modesel_template::s_items, std::size(modesel_template::s_items)};
