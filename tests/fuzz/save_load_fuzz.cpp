// Fuzz target of the whole load of a saved game: the bytes are written as slot 0's file of a
// user directory of their own and loaded by the load scene's path over the sample data set
// (the check, then the board, the players, their tools and events, the board's block); a game
// that loads is saved again at once, which must give a file the reader takes, and plays on in
// the play scene to the next round end, whose saves must all pass the load check too, before it
// is taken down for the next input. A game that loads and reaches no round end within the frame
// budget (without ending first) is a find too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/scene_table.h"
#include "board/board_map.h"
#include "board/board_squares.h"
#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/keyboard.h"
#include "engine/load_note.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "engine/tick_timer.h"
#include "game/game_teardown.h"
#include "game/save_game.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/safe_write.h"
#include "players/player.h"
#include "players/save_file.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/game/front_end_stage.h"

namespace {
// Far more than a round of four computer players takes; a game that ends first stops earlier.
enum : int { ROUND_END_FRAMES = 20000 };

STATEMACHINE* s_Machine = nullptr;

RESPACK* OpenPack(const char* name) {
    RESPACK* p = new RESPACK();
    if (!p->Open(name, 1 << 21, 0)) abort();
    return p;
}

std::string s_Home;

// What the play scene needs, brought up once over the sample data as the program's start-up
// does: the front end's engine, the play scene's packs, the keyboard, a controller for the
// menus and the scene machine.
void StartOnce() {
    if (s_Machine) return;
    s_Home = MakeFuzzFolder("load");
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatResetKeys();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", s_Home.c_str());
    SeedRandom(1);
    if (!OpenFrontEndStage()) abort();
    g_AnimePack = OpenPack("anime.dat");
    g_EventsPack = OpenPack("Events.dat");
    g_ToolsPack = OpenPack("Tools.dat"); // the companions' figures, as the program opens it
    if (!PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)) ||
        CreateKeyboardDevice() != 1)
        abort();
    static CONTROLLER pad;
    CONTROLLER* seats[SEAT_COUNT] = {&pad};
    g_AnyController = new MULTICONTROLLER();
    g_AnyController->SetControllers(seats);
    g_FramePeriod = 4;
    s_Machine = new STATEMACHINE(30);
    RegisterScenes(s_Machine);
}

// A loaded game saved again at once gives a file the reader takes.
void CheckSavedAgain() {
    uint32_t size = 0;
    uint8_t* again = BuildGameSaveFile(&size);
    if (!again) __builtin_trap(); // a loaded game that cannot be saved
    SAVEFILE file;
    LOADNOTE note = {};
    if (!CheckSaveBytes(
            again, size,
            [](uint32_t, BOARDSQUARES* out) {
                return g_Map && GetBoardSquares(*g_Map, out) ? 1 : 0;
            },
            &file, &note)) {
        fprintf(stderr, "the loaded game saves a file the reader refuses: %s\n", note.text);
        __builtin_trap();
    }
    FreeSaveFile(&file);
}

// The game reached a round end, whose saves are listed, or ended first (the play scene left).
void CheckRoundEndCame() {
    if (!SavedSlots().empty() || !s_Machine->current ||
        s_Machine->current->id != (uint32_t)SCENE_BOARD_GAME)
        return;
    fprintf(stderr, "the loaded game reached no round end in %d frames\n", (int)ROUND_END_FRAMES);
    __builtin_trap();
}

// Every file the round end wrote passes the check a load goes through.
void CheckRoundEndSaves() {
    for (uint32_t slot : std::vector<uint32_t>(SavedSlots())) {
        LOADNOTE note = {};
        if (SavedGameLoads(slot, &note)) continue;
        fprintf(stderr, "the game played on saves slot %u, which the check refuses: %s\n", slot,
                note.text);
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    StartOnce();
    if (!PlatWriteUserFile("Save0000.dat", data, (uint32_t)size)) abort();
    LOADNOTE note = {};
    const uint32_t result = LoadSavedGame(0, &note);
    if (result == LOAD_DONE) {
        CheckSavedAgain();
        g_GeneralFlag &= ~(uint32_t)(GENFLAG_LOAD | GENFLAG_QUIT);
        // A person's seat is handed to the computer, as F11 does, so that the round comes round.
        for (PLAYER* p : g_Players)
            if (p && p->GetControlType() == CONTROL_HUMAN) p->SetControlType(CONTROL_COMPUTER);
        ClearSavedSlots();
        if (s_Machine->Enter(SCENE_BOARD_GAME) == 1)
            for (int frame = 0;
                 frame < ROUND_END_FRAMES && s_Machine->current && SavedSlots().empty(); ++frame) {
                WaitTicks(5);
                if (s_Machine->RunFrame()) g_Screen->Present();
            }
        CheckRoundEndCame();
        CheckRoundEndSaves();
        s_Machine->Stop();
    }
    DeleteBoardGame();
    return 0;
}
