// Placeholder mini-game scenes: each runs the stand-in scene until its real screen is built.
// The title placeholder ends the program on Escape; the others go back where they came from.
#include "minigames/scenes.h"

#include "engine/placeholder_scene.h"

uint32_t SceneChallengeRecords(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneNameEntry(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}
