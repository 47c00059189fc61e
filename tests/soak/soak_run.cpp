// The soak run's record and its failure report.
#include "tests/soak/soak_run.h"

#include <cstdio>

#include "engine/state_machine.h"
#include "platform/platform.h"
#include "platform/window.h"

// Holds the one record that the harness's parts share, and ends a run either by closing the window
// or by reporting a fault.
SOAKRUN g_SoakRun;

uint32_t SoakCurrentScene() {
    const STATEMACHINE* m = g_SoakRun.scenes;
    return m && m->current ? m->current->id : 0;
}

void SoakQuit() {
    // Cleared first, so SoakCurrentScene gives 0 from here on instead of following a deleted
    // machine.
    g_SoakRun.scenes = nullptr;
    PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
}

void SoakFail(const char* check, const std::string& what) {
    const SOAKOPTIONS& o = g_SoakRun.options;
    fprintf(stderr,
            "SOAK FAILURE seed %u variant %s turn %u check %s: %s\n"
            "replay: %s\n",
            o.seed, SoakVariantName(o.variant), g_SoakRun.turns, check, what.c_str(),
            SoakReplayCommand(g_SoakRun.program, o).c_str());
    PlatExitNow(1, nullptr);
}
