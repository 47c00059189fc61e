// Speed of a frame of the mashing race in play over the sample set: four course tiles with
// their signposts, four computer runners with their animations and faces, the roadside, the
// bottom panel with the clock and the score panels, and the present; with its share of the
// 30 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_screen.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mgame02.h"
#include "minigames/minigame_maker.h"
#include "players/player.h"

namespace minigame_play_mashing_race_bench {
const double kFrameMs = 30.0;

void BM_MiniGamePlay_mashing_race(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-mashing-race");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
    MINIGAME* game = MakeMiniGame(2, 1);
    if (game) {
        game->Start();
        for (int n = 0; n < 2000 && game->GetStateId() != MG_STATE_PLAY; ++n) {
            game->Run();
            g_Screen->Present();
        }
    }
    if (!game || game->GetStateId() != MG_STATE_PLAY) {
        state.SkipWithError("the race does not reach its play (pelmutto_sample_data)");
    } else {
        double total = 0.0;
        for (auto _ : state) {
            // A race runs its course in under 900 frames: a fresh one, untimed, after it.
            if (game->GetStateId() != MG_STATE_PLAY) {
                state.PauseTiming();
                delete game;
                game = MakeMiniGame(2, 1);
                game->Start();
                while (game->GetStateId() != MG_STATE_PLAY) {
                    game->Run();
                    g_Screen->Present();
                }
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            game->Run();
            g_Screen->Present();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            total += took.count();
        }
        const double frames = state.iterations() ? (double)state.iterations() : 1.0;
        state.counters["frame_share_pct"] = total * 1000.0 / frames / kFrameMs * 100.0;
    }
    delete game;
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_mashing_race)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_mashing_race_bench
