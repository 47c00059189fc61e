// "SELECTMAP": a chooser of one of three maps.
#include "resources/dialog_template.h"

namespace {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 7, 7, 111, 66},
};
} // namespace

extern const DLGTEMPLATE g_SelectMapTemplate = {
    "SELECTMAP", "Select Map", 186, 46, s_items, sizeof s_items / sizeof s_items[0]};
