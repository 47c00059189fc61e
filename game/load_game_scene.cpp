// The load scene: the saved game of the slot in g_GeneralData is rebuilt on entry and the play
// scene follows. A file refused by its checks leaves the game as it was: the front end's scene
// that asked comes back with the message; a game that could not be rebuilt ends at the title.
#include <cstdio>

#include "engine/controller.h"
#include "engine/load_note.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "game/save_game.h"
#include "game/scenes.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
enum : int32_t { NOTICE_LAYER = -1 };

uint32_t s_result = LOAD_REFUSED;

void AfterLoad(STATEMACHINE* machine) {
    machine->request = 0;
    if (s_result == LOAD_DONE) {
        ChangeScene(machine, SCENE_BOARD_GAME);
        return;
    }
    const uint32_t asker = machine->current ? machine->current->returnId : 0;
    // The play scene checked the file before it left, and its game is gone: a failure now
    // never enters a play scene.
    if (s_result == LOAD_BROKEN || asker == SCENE_BOARD_GAME || !asker) {
        ChangeScene(machine, SCENE_TITLE);
        return;
    }
    ShowNotice(kLoadFailedText, g_AnyController, NOTICE_LAYER);
    machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
}
} // namespace

uint32_t SceneLoadGame(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        LOADNOTE note = {};
        s_result = LoadSavedGame(g_GeneralData, &note);
        if (s_result != LOAD_DONE)
            fprintf(stderr, "load of slot %u: %s\n", g_GeneralData, note.text);
        break;
    }
    case SM_PHASE_UPDATE: AfterLoad(machine); break;
    default: break;
    }
    return 1;
}
