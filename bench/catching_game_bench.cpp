// Speed of a play frame of the catching game over the sample set: four computer catchers
// walking after the coins, eight items falling, the clock and the score panels drawn over them,
// and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/minigame.h"
#include "minigames/minigame_maker.h"
#include "players/player.h"

namespace catching_game_bench {

// A new game run up to its play, untimed; null when it is not made.
MINIGAME* GameAtPlay() {
    MINIGAME* game = MakeMiniGame(0, 1);
    if (!game) return nullptr;
    game->Start();
    for (int f = 0; f < 5000 && game->GetStateId() != MG_STATE_PLAY; ++f) {
        game->Run();
        g_Screen->Present();
    }
    return game;
}

void BM_MiniGamePlay_Catching(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-catching");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
    MINIGAME* game = GameAtPlay();
    MeasureFrameShare(
        state,
        [&state, &game] {
            if (game && game->GetStateId() == MG_STATE_PLAY) return true;
            delete game;
            game = GameAtPlay();
            if (!game)
                state.SkipWithError("no MGame00 packs in the sample set (pelmutto_sample_data)");
            return game != nullptr;
        },
        [&game] {
            game->Run();
            g_Screen->Present();
        });
    delete game;
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_Catching)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace catching_game_bench
