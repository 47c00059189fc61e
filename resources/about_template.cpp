// "IDD_DIALOG1": the about box; its two statics show the version block.
#include <iterator>

#include "resources/dialog_template.h"

namespace about_template {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 205, 7, 50, 14},
    // The words come from the version block when the box opens.
    {1001, DLGK_STATIC, 0, "Pelmutto", 7, 7, 99, 122},
    {1002, DLGK_STATIC, DLGS_RIGHT, "Version", 108, 107, 147, 21},
};
} // namespace about_template

extern const DLGTEMPLATE g_AboutTemplate = {
    "IDD_DIALOG1", "About Pelmutto",        262,
    135,           about_template::s_items, std::size(about_template::s_items)};
