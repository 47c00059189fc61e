// "SELECTGAME": the tester's choice of the mini-game a mini-game square starts.
#include <iterator>

#include "resources/dialog_template.h"

namespace select_game_template {
const DLGITEM s_items[] = {
    {1, DLGK_BUTTON, DLGS_DEFAULT, "OK", 129, 7, 50, 14},
    {2, DLGK_BUTTON, 0, "Cancel", 129, 24, 50, 14},
    {1001, DLGK_COMBO, DLGS_VSCROLL, "", 7, 7, 98, 57},
    {1009, DLGK_CHECK, 0, "Don't ask me again", 7, 38, 97, 9},
};
} // namespace select_game_template

extern const DLGTEMPLATE g_SelectGameTemplate = {
    "SELECTGAME", "Select Mini. Game",           186,
    54,           select_game_template::s_items, std::size(select_game_template::s_items)};
