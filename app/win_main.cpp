// The process entry function, the spine of the program.
#include "app/win_main.h"

#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/modesel_dialog.h"
#include "app/program_icon.h"
#include "app/scene_await.h"
#include "app/scene_table.h"
#include "app/startup_sequence.h"
#include "app/window_proc.h"
#include "engine/app_state.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {
void SeedFromClock() {
    uint32_t seed;
    if (!PlatGetSeed(&seed)) seed = (uint32_t)PlatWallClockSeconds();
    SeedRandom(seed);
}
} // namespace

int WinMain(const char* commandLine) {
    return WinMainWithScenes(commandLine, RegisterScenes);
}

int WinMainWithScenes(const char* commandLine, SCENEREGISTRAR registerScenes) {
    AddSceneAwaitVerb();
    ApplyCommandLine(commandLine);
    // The window of the set-up dialog closed instead of its OK: the program ends.
    if (IsModeSelTrigger(commandLine) && !OpenModeSelDialog()) return 0;
    if (!PlatAcquireSingleInstance()) {
        PlatMessageBox("One copy of program is running", "Error", PLAT_MB_OK);
        return 1;
    }
    SeedFromClock();
    if (!PlatCreateWindow("Pelmutto", WindowProc, (int)g_FullScreen)) {
        PlatMessageBox("Cannot open the window, program cannot run!", "Error", PLAT_MB_OK);
        return 1;
    }
    ShowProgramIcon();
    if (!RunStartupSequence()) {
        PlatDestroyWindow();
        return 1;
    }
    STATEMACHINE* scenes = new STATEMACHINE(SCENE_MACHINE_CAPACITY);
    FadeOutBeforeScenes();
    registerScenes(scenes);

    FRAMELOOP loop;
    FrameLoopInit(&loop, scenes);
    ReserveVoiceChannel();
    int exitCode = RunFrameLoop(&loop);

    // A scene still running when the window closed gets its exit call, so that what it put on
    // the screen is freed before the screen goes; after the title's Exit there is none.
    scenes->Stop();
    delete scenes;
    RunShutdownSequence();
    PlatDestroyWindow();
    return exitCode;
}
