// Speed of a frame of the high bounce's play over the sample set: four computer seats' jumpers
// stepped (boosts, bounces and grabs) and their four lanes drawn segment by segment with labels
// and the next mark, the jumpers and springboards over them, the score panels and the present;
// with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mgame07.h"
#include "minigames/minigame.h"
#include "players/player.h"

namespace minigame_play_high_bounce_bench {
void BM_MiniGamePlay_high_bounce(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-high-bounce");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    SeedRandom(7);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
    MGAME07* game = new MGAME07(0);
    if (!game->IsMade()) {
        state.SkipWithError(
            "no MGame07.SPR / MGame07.DAT in the sample set (pelmutto_sample_data)");
    } else {
        game->SetClockLength(1 << 30); // the play never runs out while it is measured
        game->Start();
        for (int f = 0; f < 3000 && game->GetStateId() != MG_STATE_PLAY; ++f) {
            game->Run();
            g_Screen->Present();
        }
        MeasureFrameShare(
            state, [game] { return game->GetStateId() == MG_STATE_PLAY; },
            [game] {
                game->Run();
                g_Screen->Present();
            });
    }
    delete game;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        delete g_Players[seat];
        g_Players[seat] = nullptr;
    }
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_high_bounce)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_high_bounce_bench
