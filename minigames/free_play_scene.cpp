// The free-play scene: builds the game of word 0 with the colour cycles running, runs it every
// frame and returns to the picker once it has finished; a game that is not made returns at the
// next frame. The picker comes back in the colours it had before the game: the cycles stop when
// its screen is drawn behind the game's close, and its palette is set again after the game's
// wind-up, which may have put back a palette of its own.
#include "minigames/free_play_scene.h"

#include <cstdio>
#include <cstring>

#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/state_machine.h"
#include "minigames/minigame.h"
#include "minigames/minigame_maker.h"
#include "minigames/minigame_palette_cycles.h"
#include "minigames/picker_scene.h"
#include "minigames/scenes.h"

MINIGAME* g_FreePlayGame = nullptr;

namespace free_play_scene {
enum : uint32_t { FREE_PLAY_TRACK = 5 };
enum : int { PLAYER_SELECT_BACKDROP = 54 }; // of "bitmaps.dat"

int s_cycles[MINIGAME_SCENE_CYCLES];
// The picker's palette as the finish callback set it, kept until the game's wind-up is over.
PALETTE s_pickerPalette;
bool s_pickerPaletteKept = false;

// Once the wind-up has run (the game reopens, or has finished), the picker's palette is set
// again: a game that set a palette of its own puts back at its wind-up the one it found at its
// set-up, which the cycles had turned by then.
void SetPickerPaletteAgain(int finished) {
    if (!s_pickerPaletteKept) return;
    if (!finished && g_FreePlayGame && g_FreePlayGame->GetStateId() != MG_STATE_REOPEN) return;
    PalSetPalette(&s_pickerPalette);
    s_pickerPaletteKept = false;
}

void Enter(STATEMACHINE* machine) {
    PlayCDMusic(FREE_PLAY_TRACK, CD_REPEAT_FLAG);
    uint32_t index = SmGetArgWord(machine, 0);
    if (index >= MINIGAME_KINDS)
        fprintf(stderr, "Free play: no mini-game %u; back to the picker\n", index);
    g_FreePlayGame = index < MINIGAME_KINDS ? MakeMiniGame(index, 1) : nullptr;
    s_pickerPaletteKept = false;
    AddMiniGameCycles(s_cycles);
    if (!g_FreePlayGame) return;
    g_FreePlayGame->Start();
    g_FreePlayGame->SetFinishCallback(MiniGameFreePlayCallback, nullptr);
}

void Update(STATEMACHINE* machine) {
    machine->request = 0;
    const int finished = g_FreePlayGame ? g_FreePlayGame->Run() : 1;
    SetPickerPaletteAgain(finished);
    if (!finished) return;
    machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
}

void Exit() {
    s_pickerPaletteKept = false;
    RemoveMiniGameCycles(s_cycles);
    if (!g_FreePlayGame) return;
    g_FreePlayGame->Stop();
    delete g_FreePlayGame;
    g_FreePlayGame = nullptr;
}
} // namespace free_play_scene

uint32_t MiniGameFreePlayCallback(uint32_t code, PLAYER*) {
    if (code != 1) return 1;
    // The game's cycles stop here, not at the scene's exit: the reopening wipe reveals the
    // picker, whose palette they would turn (its gold glow into the rainbow beside it).
    StopMiniGameCycles(free_play_scene::s_cycles);
    ClearMenuBackdrops();
    uint8_t* palette = g_Backdrop1
                           ? LoadPcxPack(g_BitmapsPack, free_play_scene::PLAYER_SELECT_BACKDROP,
                                         g_Backdrop1, 0, 0, 0)
                           : nullptr;
    if (palette) {
        memcpy(free_play_scene::s_pickerPalette.v, palette,
               sizeof free_play_scene::s_pickerPalette.v);
        free_play_scene::s_pickerPaletteKept = true;
        PalSetPalette(&free_play_scene::s_pickerPalette);
    }
    MemFree(palette);
    DrawPickerOverlay();
    return 1;
}

uint32_t SceneMiniGameFreePlay(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: free_play_scene::Enter(machine); break;
    case SM_PHASE_UPDATE: free_play_scene::Update(machine); break;
    case SM_PHASE_EXIT: free_play_scene::Exit(); break;
    default: break;
    }
    return 1;
}
