// The front-end scene handlers of the scene machine.
#pragma once
#include "engine/state_machine.h"

uint32_t SceneTitle(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneDeviceTest(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneBoardGameMenu(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneMiniGameMenu(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneControllerSetup(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneBestRecord(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneEmpty(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneNewGameIntro(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneLoadSlots(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneLoadGame(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t ScenePlayerSelect(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneToMapSelect(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneMapSelect(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneGameStart(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneBoardGame(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneRankingOverlay(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneWinner(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneEnding(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneGameOver(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneRecords(STATEMACHINE* self, STATEMACHINE* machine);
