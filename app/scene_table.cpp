// The scene table: ids, parents and handlers in the order they are registered.
#include "app/scene_table.h"

#include "engine/scene_ids.h"
#include "game/scenes.h"
#include "minigames/scenes.h"

namespace {
// Each row is id, parent id, handler. Four rows have parent 0: the title, the device test and the
// two load scenes. Every other parent stands in an earlier row; the longest chain runs from
// SCENE_ENDING up through SCENE_WINNER and SCENE_BOARD_GAME to SCENE_TITLE. SCENE_COUNT must
// follow the number of rows: a surplus row does not compile, but a missing one would leave a
// zeroed entry with a null handler.
const SCENEENTRY s_scenes[SCENE_COUNT] = {
    {SCENE_TITLE, 0, SceneTitle},
    {SCENE_DEVICE_TEST, 0, SceneDeviceTest},
    {SCENE_BOARD_MENU, SCENE_TITLE, SceneBoardGameMenu},
    {SCENE_MINIGAME_MENU, SCENE_TITLE, SceneMiniGameMenu},
    {SCENE_CONTROLLER_SETUP, SCENE_TITLE, SceneControllerSetup},
    {SCENE_BEST_RECORD, SCENE_TITLE, SceneBestRecord},
    {SCENE_EMPTY, SCENE_TITLE, SceneEmpty},
    {SCENE_NEWGAME_INTRO, SCENE_BOARD_MENU, SceneNewGameIntro},
    {SCENE_LOAD_SLOTS, 0, SceneLoadSlots},
    {SCENE_LOAD_GAME, 0, SceneLoadGame},
    {SCENE_PLAYER_SELECT, SCENE_NEWGAME_INTRO, ScenePlayerSelect},
    {SCENE_TO_MAP_SELECT, SCENE_NEWGAME_INTRO, SceneToMapSelect},
    {SCENE_MAP_SELECT, SCENE_NEWGAME_INTRO, SceneMapSelect},
    {SCENE_GAME_START, SCENE_MAP_SELECT, SceneGameStart},
    {SCENE_BOARD_GAME, SCENE_GAME_START, SceneBoardGame},
    {SCENE_RANKING, SCENE_BOARD_GAME, SceneRankingOverlay},
    {SCENE_WINNER, SCENE_BOARD_GAME, SceneWinner},
    {SCENE_ENDING, SCENE_WINNER, SceneEnding},
    {SCENE_GAME_OVER, SCENE_BOARD_GAME, SceneGameOver},
    {SCENE_RECORDS, SCENE_BOARD_MENU, SceneRecords},
    {SCENE_MINIGAME_PICKER, SCENE_MINIGAME_MENU, SceneMiniGamePicker},
    {SCENE_MINIGAME_FREEPLAY, SCENE_MINIGAME_MENU, SceneMiniGameFreePlay},
    {SCENE_CHALLENGE, SCENE_MINIGAME_MENU, SceneChallenge},
    {SCENE_CHALLENGE_RECORDS, SCENE_MINIGAME_MENU, SceneChallengeRecords},
    {SCENE_NAME_ENTRY, SCENE_MINIGAME_MENU, SceneNameEntry},
};
} // namespace

// The table has no end marker, so a caller must stop at SCENE_COUNT.
const SCENEENTRY* SceneTable() {
    return s_scenes;
}

void RegisterScenes(STATEMACHINE* machine) {
    // AddState takes the handler first, unlike the rows, and the two ids share a type, so swapping
    // them would still compile. The 25 scenes leave five of the machine's 30 places free.
    for (const SCENEENTRY& s : s_scenes)
        machine->AddState(s.handler, s.id, s.parentId);
}
