// "PRINT": the print chooser, a printer from the list and OK or Cancel.
#include "resources/dialog_template.h"

namespace {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {DLG_NO_ID, DLGK_GROUP, 0, "Printer", 7, 7, 116, 32},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 11, 18, 108, 59},
};
} // namespace

extern const DLGTEMPLATE g_PrintTemplate = {"PRINT", "Print", 186,
                                            46,      s_items, sizeof s_items / sizeof s_items[0]};
