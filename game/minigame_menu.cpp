// The mini-game menu: the challenge through all eight mini-games, or free play.
#include "engine/anim_seq.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "game/menu_scene.h"
#include "game/scenes.h"

namespace minigame_menu {
// Describes the mini-game menu as tables that RunMenuScene runs, with s_panel as its working
// state.
enum : int { MINIGAME_MENU_PANEL = 19 };

int MiniGameMenuPanel() {
    return MINIGAME_MENU_PANEL;
}

const uint32_t kVoices[2] = {6, 7};
// Indexed by the chosen item, then by the item count, 2, for the back choice. A new item therefore
// goes before the last row and needs its own voice too.
const MENUEXIT kExits[3] = {
    {SM_REQ_CHANGE, SCENE_PLAYER_SELECT, GAMEMODE_CHALLENGE, 1},
    {SM_REQ_CHANGE, SCENE_PLAYER_SELECT, GAMEMODE_FREEPLAY, 1},
    {SM_REQ_CHANGE | SM_REQ_RETURN, SCENE_TITLE, -1, 0},
};
const MENUSCENE kMiniGameMenu = {
    2, kVoices, kExits, MiniGameMenuPanel, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, -1, 1};
MENUPANEL s_panel;
} // namespace minigame_menu

uint32_t SceneMiniGameMenu(STATEMACHINE*, STATEMACHINE* machine) {
    return RunMenuScene(machine, &minigame_menu::kMiniGameMenu, &minigame_menu::s_panel);
}
