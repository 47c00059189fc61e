// "INPUTQTY": one number for the player information dialog.
#include <iterator>

#include "resources/dialog_template.h"

namespace input_qty_template {
// Lays out a small dialog with one labelled edit and two buttons; the record below points to this
// array and takes its size from it. The edit scrolls sideways, so its 93 units do not limit the
// length typed.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1004, DLGK_EDIT, DLGS_BORDER | DLGS_AUTOHSCROLL, "", 30, 7, 93, 15},
    {DLG_NO_ID, DLGK_STATIC, 0, "Qty. :", 7, 7, 22, 14},
};
} // namespace input_qty_template

// The fields are filled by position: 186 is the width and 46 the height.
extern const DLGTEMPLATE g_InputQtyTemplate = {"INPUTQTY",
                                               "Input Qty.",
                                               186,
                                               46,
                                               input_qty_template::s_items,
                                               std::size(input_qty_template::s_items)};
