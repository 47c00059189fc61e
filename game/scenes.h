// The front-end scene handlers of the scene machine.
#pragma once
#include <cstdint>

#include "engine/state_machine.h"

// Asks the machine to change to the scene at the end of this update (extra: further request bits).
inline void ChangeScene(STATEMACHINE* machine, uint32_t id, uint32_t extra = 0) {
    // This only records the wish: the calling handler runs on to its own return, and another call
    // before the machine acts on the request replaces this id.
    machine->nextId = id;
    // Assigned rather than or-ed in, so bits already waiting in request are dropped; a caller that
    // needs another bit beside SM_REQ_CHANGE has to pass it in extra.
    machine->request = SM_REQ_CHANGE | extra;
}

// One function pointer type fits all the handlers from here on. Both parameters have the same
// type, so the compiler does not notice a mix-up: ChangeScene takes machine, not self.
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
