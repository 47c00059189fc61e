// The scene handlers that host the mini-games outside the board game.
#pragma once
#include "engine/state_machine.h"

uint32_t SceneMiniGamePicker(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneMiniGameFreePlay(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneChallenge(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneChallengeRecords(STATEMACHINE* self, STATEMACHINE* machine);
uint32_t SceneNameEntry(STATEMACHINE* self, STATEMACHINE* machine);
