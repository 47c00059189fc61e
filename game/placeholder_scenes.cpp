// Placeholder front-end scenes: each runs the stand-in scene until its real screen is built and
// goes back where it came from on Escape, redrawing the menu backdrop first when that is the
// title or a menu.
#include "game/scenes.h"

#include <cstdio>

#include "engine/controller.h"
#include "engine/placeholder_scene.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "game/front_end_return.h"
#include "game/save_game.h"
#include "players/game_settings.h"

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

uint32_t SceneDeviceTest(STATEMACHINE*, STATEMACHINE* machine) {
    return RunPlaceholderScene(machine, 0);
}

uint32_t SceneControllerSetup(STATEMACHINE*, STATEMACHINE* machine) {
    return RunFrontEndPlaceholder(machine);
}

uint32_t SceneBestRecord(STATEMACHINE*, STATEMACHINE* machine) {
    return RunFrontEndPlaceholder(machine);
}

// STAND-IN until the load-slot scene is built: button 1 loads slot 5, the game the round end
// keeps, and Escape goes back.
uint32_t SceneLoadSlots(STATEMACHINE*, STATEMACHINE* machine) {
    uint32_t r = RunFrontEndPlaceholder(machine);
    if ((machine->phase & 7) != SM_PHASE_UPDATE || machine->request || !g_AnyController) return r;
    uint32_t newButtons = 0;
    g_AnyController->GetButtonsEx(&newButtons);
    if (newButtons & PAD_BUTTON1) {
        fprintf(stderr, "load slots (stand-in): slot %u\n", (unsigned)SAVE_SLOT_AUTO);
        g_GeneralData = SAVE_SLOT_AUTO;
        machine->nextId = SCENE_LOAD_GAME;
        machine->request = SM_REQ_CHANGE;
    }
    return r;
}
