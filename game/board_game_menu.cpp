// The board-game menu: a new game, a saved game, or the records of finished games (offered only
// while a results file exists).
#include "engine/anim_seq.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "game/menu_scene.h"
#include "game/scenes.h"

namespace board_game_menu {
enum : int { BOARD_MENU_PANEL = 57, BOARD_MENU_PANEL_NO_RECORDS = 20 };

int BoardMenuPanel() {
    return ResultsFileExists() ? BOARD_MENU_PANEL : BOARD_MENU_PANEL_NO_RECORDS;
}

const uint32_t kVoices[3] = {2, 3, 4};
const MENUEXIT kExits[4] = {
    {SM_REQ_CHANGE, SCENE_PLAYER_SELECT, GAMEMODE_BOARD, 1},
    {SM_REQ_CHANGE, SCENE_LOAD_SLOTS, -1, 1},
    {SM_REQ_CHANGE, SCENE_RECORDS, -1, 1},
    {SM_REQ_CHANGE | SM_REQ_RETURN, SCENE_TITLE, -1, 0},
};
const MENUSCENE kBoardMenu = {3, kVoices, kExits, BoardMenuPanel, ANIM_FLAG_KEEP, 2, 0};
MENUPANEL s_panel;
} // namespace board_game_menu

uint32_t SceneBoardGameMenu(STATEMACHINE*, STATEMACHINE* machine) {
    return RunMenuScene(machine, &board_game_menu::kBoardMenu, &board_game_menu::s_panel);
}
