// "SELECTPLAYER": the tester's choice of the seat whose information to view.
#include <iterator>

#include "resources/dialog_template.h"

namespace select_player_template {
// Lays out a framed drop-down list with two buttons beside it, handed on through the record below.
// View and Exit carry ids 1 and 2, the same ones that OK and Cancel carry in the other choosers.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "View", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Exit", 129, 24, 50, 14},
    {DLG_NO_ID, DLGK_GROUP, 0, "Select player", 7, 7, 116, 32},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 11, 18, 108, 59},
};
} // namespace select_player_template

// The buttons end at 129 + 50 = 179, leaving 7 of the 186 units as margin.
extern const DLGTEMPLATE g_SelectPlayerTemplate = {"SELECTPLAYER",
                                                   "View player information",
                                                   186,
                                                   46,
                                                   select_player_template::s_items,
                                                   std::size(select_player_template::s_items)};
