// Speed of a frame of the race under the flyer in play over the sample set: four course tiles
// with both sets of signposts, four computer runners with their animations and faces, the
// airship and its items with their hits, the bottom panel with the clock and the score panels,
// and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mgame04.h"
#include "minigames/minigame_maker.h"
#include "players/player.h"

namespace minigame_play_flyer_race_bench {
// A race made and run up to its play; null when it does not get there.
MINIGAME* RaceInPlay() {
    MINIGAME* game = MakeMiniGame(4, 1);
    if (!game) return nullptr;
    game->Start();
    for (int n = 0; n < 2000 && game->GetStateId() != MG_STATE_PLAY; ++n) {
        game->Run();
        g_Screen->Present();
    }
    if (game->GetStateId() == MG_STATE_PLAY) return game;
    delete game;
    return nullptr;
}

void BM_MiniGamePlay_flyer_race(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-flyer-race");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
    MINIGAME* game = RaceInPlay();
    if (!game) {
        state.SkipWithError("the race does not reach its play (pelmutto_sample_data)");
    } else {
        // A race runs its course in under 900 frames: a fresh one, untimed, after it.
        MeasureFrameShare(
            state,
            [&game] {
                if (game->GetStateId() == MG_STATE_PLAY) return true;
                delete game;
                game = RaceInPlay();
                return game != nullptr;
            },
            [&game] {
                game->Run();
                g_Screen->Present();
            });
    }
    delete game;
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_flyer_race)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_flyer_race_bench
