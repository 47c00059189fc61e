// "SELECTMAP": a chooser of one of three maps.
#include <iterator>

#include "resources/dialog_template.h"

namespace select_map_template {
// Lays out one drop-down list and two buttons for the record below. The list's 66 units of height
// exceed the dialog's 46, so they cannot be the height of the closed box alone.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 7, 7, 111, 66},
};
} // namespace select_map_template

// The item count follows the array, so a control added there needs no change here.
extern const DLGTEMPLATE g_SelectMapTemplate = {"SELECTMAP",
                                                "Select Map",
                                                186,
                                                46,
                                                select_map_template::s_items,
                                                std::size(select_map_template::s_items)};
