// pelmutto-soak: one whole board game of four computer players through the program's own
// start-up, scenes and play scene, watched by the soak's checks; one summary line at the end.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/win_main.h"
#include "engine/scene_ids.h"
#include "platform/headless.h"
#include "platform/no_draw.h"
#include "platform/platform.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_reload.h"
#include "tests/soak/soak_run.h"
#include "tests/soak/soak_scenes.h"
#include "tests/soak/soak_winner.h"

namespace {
// The headless backend, this game's seed, a fixed start date and its own user directory.
void SetEnvironment(const SOAKOPTIONS& o) {
    // The 1 replaces a value the caller's environment already holds, so a run depends on its
    // options and not on the shell it starts from.
    setenv("PELMUTTO_VIDEO", "headless", 1);
    setenv("PELMUTTO_AUDIO", "headless", 1);
    setenv("PELMUTTO_SEED", std::to_string(o.seed).c_str(), 1);
    // The 0 leaves a date that is already set in place, so a caller can choose another start date.
    setenv("PELMUTTO_DATE", "2031-03-28", 0);
    // Past the soak's own limit, which reports first.
    setenv("PELMUTTO_MAX_FRAMES", "4000000", 1);
    // Without --home each process gets its own directory: with TMPDIR unset or empty, process 4242
    // uses "/tmp/pelmutto-soak-4242".
    std::string home = o.home;
    if (home.empty()) {
        const char* tmp = getenv("TMPDIR");
        home = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelmutto-soak-" +
               std::to_string((long)getpid());
    }
    mkdir(home.c_str(), 0755);
    setenv("PELMUTTO_HOME", home.c_str(), 1);
}

const char* EndName(uint32_t scene) {
    switch (scene) {
    case SCENE_WINNER: return "winner";
    case SCENE_GAME_OVER: return "game-over";
    // endScene is still 0 when neither closing screen was reached, as when a turn limit stops the
    // run first.
    case 0: return "quit";
    default: return "other";
    }
}
} // namespace

int main(int argc, char** argv) {
    g_SoakRun.program = argv[0];
    std::string error;
    if (!ParseSoakOptions(argc, argv, &g_SoakRun.options, &error)) {
        fprintf(
            stderr,
            "%s\nusage: %s [--seed N] [--variant fast|normal|poor|human] "
            "[--no-draw] [--expect-winner] [--home DIR] [--hash-log FILE] [--turns N] [--plant N] "
            "[--reload-every N] [--reload-at N] [--reseed-at N]\n",
            error.c_str(), argv[0]);
        // Code 2 means the run never started; a failed check exits with 1 through SoakFail.
        return 2;
    }
    const SOAKOPTIONS& o = g_SoakRun.options;
    SetEnvironment(o);
    if (!PlatInit()) {
        fprintf(stderr, "the platform does not start\n");
        return 2;
    }
    g_NoDraw = o.noDraw ? 1 : 0;
    PlatHeadlessSetPresentObserver(SoakPresentObserver);
    int code = 0;
    std::string summary, events;
    g_SoakReload.Start(o);
    // Taken once PELMUTTO_HOME is set and before the game can add a record, because
    // SoakWinnerFault expects exactly one more than this.
    const size_t recordsBefore = SoakResultRecords();
    std::string winnerFault;
    {
        // The observer points at this local, so it is cleared before the block ends, and the two
        // texts are copied out while the checks still exist.
        SOAKCHECKS checks;
        g_PlaySceneObserver = &checks;
        code = WinMainWithScenes("", RegisterSoakScenes);
        g_PlaySceneObserver = nullptr;
        summary = checks.MoneySummary();
        events = checks.Events().Line();
    }
    g_SoakReload.AfterGame();
    // Read before the platform shuts down but reported further down, after the more basic faults.
    if (o.expectWinner) winnerFault = SoakWinnerFault(recordsBefore);
    g_SoakRun.frames = PlatHeadlessFramesPresented();
    PlatShutdown();
    // SoakFail does not return, so only the first fault in this order is printed.
    if (code != 0) SoakFail("game end", "the program ended with code " + std::to_string(code));
    if (!g_SoakRun.gamesEntered) SoakFail("game end", "no game was played");
    // A turn limit may end the run in mid-game, so a closing screen is required only without one.
    if (!o.turnLimit && g_SoakRun.endScene != SCENE_WINNER && g_SoakRun.endScene != SCENE_GAME_OVER)
        SoakFail("game end", "the game did not end on the winner or the game-over screen");
    if (!winnerFault.empty()) SoakFail("winner", winnerFault);
    const double cpu = (double)clock() / CLOCKS_PER_SEC;
    printf("seed %u variant %s end %s days %u bankruptcies %u turns %u cpu %.2f frames %u "
           "reloads %u dear-lots %u %s\n",
           o.seed, SoakVariantName(o.variant), EndName(g_SoakRun.endScene), g_SoakRun.days,
           g_SoakRun.bankruptcies, g_SoakRun.turns, cpu, g_SoakRun.frames, g_SoakReload.Reloads(),
           g_SoakRun.dearLots, events.c_str());
    if (getenv("PELMUTTO_SOAK_MONEY")) printf("%s", summary.c_str());
    return 0;
}
