// "JUKEBOX": plays a CD track chosen from a list.
#include <iterator>

#include "resources/dialog_template.h"

namespace jukebox_template {
// Lays out a track list on the left with three buttons down its right side, handed on through the
// record below. The list is sorted by text, so a line's index need not be the order in which it
// was added.
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "Play", 122, 7, 50, 14},
    {3, DLGK_BUTTON, DLGS_DEFAULT, "Stop", 122, 26, 50, 14},
    {2, DLGK_BUTTON, 0, "Exit", 122, 74, 50, 14},
    {1002, DLGK_LIST, DLGS_NOTIFY | DLGS_SORT | DLGS_BORDER | DLGS_VSCROLL, "", 7, 7, 105, 81},
};
} // namespace jukebox_template

// The list ends at 7 + 81 = 88 units, level with the Exit button, leaving 7 of the 95 below.
extern const DLGTEMPLATE g_JukeboxTemplate = {"JUKEBOX",
                                              "Juke Box",
                                              179,
                                              95,
                                              jukebox_template::s_items,
                                              std::size(jukebox_template::s_items)};
