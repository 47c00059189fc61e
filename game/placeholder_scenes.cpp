// Placeholder front-end scenes: each runs the stand-in scene until its real screen is built.
// The title placeholder ends the program on Escape; the others go back where they came from.
#include "game/scenes.h"

#include "engine/placeholder_scene.h"

uint32_t SceneTitle(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 1);
}

uint32_t SceneDeviceTest(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneBoardGameMenu(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneMiniGameMenu(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneControllerSetup(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneBestRecord(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneEmpty(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneNewGameIntro(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneLoadSlots(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneLoadGame(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t ScenePlayerSelect(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneToMapSelect(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneMapSelect(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneGameStart(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneBoardGame(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneRankingOverlay(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneWinner(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneEnding(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneGameOver(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneRecords(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}
