// Placeholder front-end scenes: each runs the stand-in scene until its real screen is built and
// goes back where it came from on Escape, redrawing the menu backdrop first when that is the
// title or a menu.
#include "game/scenes.h"

#include "engine/placeholder_scene.h"
#include "engine/scene_ids.h"
#include "game/front_end_return.h"

namespace {
uint32_t RunFrontEndPlaceholder(STATEMACHINE* machine) {
    uint32_t r = RunPlaceholderScene(machine, 0);
    if ((machine->phase & 7) != SM_PHASE_UPDATE || !(machine->request & SM_REQ_RETURN) ||
        !machine->current)
        return r;
    uint32_t back = machine->current->returnId;
    if (back == SCENE_TITLE || back == SCENE_BOARD_MENU || back == SCENE_MINIGAME_MENU)
        PrepareFrontEndReturn(machine, back == SCENE_TITLE);
    return r;
}
} // namespace

uint32_t SceneRecords(STATEMACHINE*, STATEMACHINE* machine) {
    return RunFrontEndPlaceholder(machine);
}
