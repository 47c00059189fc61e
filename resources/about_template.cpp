// "IDD_DIALOG1": the about box, with the version block's words.
#include "resources/dialog_template.h"

namespace {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 205, 7, 50, 14},
    {DLG_NO_ID, DLGK_STATIC, 0,
     "Pelmutto\n\nA property-trading board game for four seats, seven characters and eight "
     "mini-games.",
     7, 7, 99, 122},
    {DLG_NO_ID, DLGK_STATIC, DLGS_RIGHT, "Version 1.0", 108, 107, 147, 21},
};
} // namespace

extern const DLGTEMPLATE g_AboutTemplate = {
    "IDD_DIALOG1", "About Pelmutto", 262, 135, s_items, sizeof s_items / sizeof s_items[0]};
