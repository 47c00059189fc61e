// "SELECTEVENT": the tester's choice of the event a drawn card gives, laid out as "SELECTGAME".
#include <iterator>

#include "resources/dialog_template.h"

namespace select_event_template {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 7, 7, 98, 57},
    {1009, DLGK_CHECK, 0, "Don't ask again", 7, 38, 97, 9},
};
} // namespace select_event_template

extern const DLGTEMPLATE g_SelectEventTemplate = {"SELECTEVENT",
                                                  "Select Event",
                                                  186,
                                                  54,
                                                  select_event_template::s_items,
                                                  std::size(select_event_template::s_items)};
