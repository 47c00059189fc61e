// "SELECTEVENT": the tester's choice of the event a drawn card gives, laid out as "SELECTGAME".
#include "resources/dialog_template.h"

namespace {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 7, 7, 98, 57},
    {1009, DLGK_CHECK, 0, "Don't ask again", 7, 38, 97, 9},
};
} // namespace

extern const DLGTEMPLATE g_SelectEventTemplate = {
    "SELECTEVENT", "Select Event", 186, 54, s_items, sizeof s_items / sizeof s_items[0]};
