// The small scenes around the board game: the game start after map select, and three scenes
// that are registered but that no scene enters (an empty one, a new-game intro that leads to
// player select, and a step to map select).
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "game/backdrop_picture.h"
#include "game/new_game_reset.h"
#include "game/scenes.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
enum : int { INTRO_BACKDROP = 54 };

// Set when a later scene returned to the game start: the game is over for this scene and the
// way leads to the title.
uint32_t s_returned = 0;

void ShowIntroBackdrop() {
    MemFree(ShowBackdropPicture(INTRO_BACKDROP));
    PalFadeIn();
    PalWaitFade();
}

// The first frame of a new game: the length held as the game reads it, everything reset, the
// first player of the turn order current (the cursor stays on the second) and the square items
// scattered.
void StartGame(STATEMACHINE* machine) {
    if (g_GameLength == GAME_LENGTH_MAX) g_GameLength = GAME_LENGTH_UNLIMITED;
    ResetForNewGame();
    ChangeScene(machine, SCENE_BOARD_GAME);
    g_CurrentPlayer = static_cast<PLAYER*>(g_TurnOrder.First());
    if (g_Map) g_Map->ScatterItems(0);
}
} // namespace

uint32_t SceneEmpty(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) machine->request = 0;
    return 1;
}

uint32_t SceneNewGameIntro(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: ShowIntroBackdrop(); break;
    case SM_PHASE_UPDATE:
        SmSetArgWord(machine, 0, GAMEMODE_BOARD);
        ChangeScene(machine, SCENE_PLAYER_SELECT);
        break;
    default: break;
    }
    return 1;
}

uint32_t SceneToMapSelect(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) ChangeScene(machine, SCENE_MAP_SELECT);
    return 1;
}

uint32_t SceneGameStart(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        s_returned = 0;
        g_GeneralFlag = GENFLAG_NORMAL_SPEED;
        g_FramePeriod = NORMAL_FRAME_PERIOD;
        break;
    case SM_PHASE_RESUME: s_returned = 1; break;
    case SM_PHASE_UPDATE:
        if (s_returned)
            ChangeScene(machine, SCENE_TITLE);
        else
            StartGame(machine);
        break;
    default: break;
    }
    return 1;
}
