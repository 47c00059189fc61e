// "PRINT": the print chooser, a printer from the list and OK or Cancel.
#include <iterator>

#include "resources/dialog_template.h"

namespace print_template {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {DLG_NO_ID, DLGK_GROUP, 0, "Printer", 7, 7, 116, 32},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 11, 18, 108, 59},
};
} // namespace print_template

extern const DLGTEMPLATE g_PrintTemplate = {
    "PRINT", "Print", 186, 46, print_template::s_items, std::size(print_template::s_items)};
