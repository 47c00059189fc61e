// The table of the 25 scenes that the entry function registers in the scene machine.
#pragma once
#include <cstdint>

#include "engine/state_machine.h"

struct SCENEENTRY {
    uint32_t id;
    uint32_t parentId;
    STATEHANDLER handler;
};

enum : uint32_t {
    SCENE_MACHINE_CAPACITY = 30,
    SCENE_COUNT = 25,
};

// The scenes in their order of registration.
const SCENEENTRY* SceneTable();
// Registers every scene of the table in order.
void RegisterScenes(STATEMACHINE* machine);
