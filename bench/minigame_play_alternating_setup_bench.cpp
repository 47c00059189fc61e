// Speed of mini-game 3's set-up frame, once a game behind the covering tiles: the screen
// palette kept and the field's put in force, the blend tables kept and rebuilt for it, the field
// decoded twice, and the figures and pulses made.
#include <benchmark/benchmark.h>

#include "bench/mgame03_stage.h"

namespace minigame_play_alternating_setup_bench {
void BM_MiniGamePlay_alternating_setup(benchmark::State& state) {
    MGAME03STAGE stage;
    if (!stage.Open()) {
        state.SkipWithError("no MGAME03 packs in the sample set (pelmutto_sample_data)");
        stage.Close();
        return;
    }
    for (auto _ : state) {
        // The covering wipe, untimed, up to the frame whose end enters the set-up.
        stage.NewGame();
        double took = 0.0;
        while (stage.game->GetStateId() == MG_STATE_COVER)
            took = stage.Frame();
        // That frame ran the set-up's entry; the next one its update.
        state.SetIterationTime(took);
    }
    stage.Close();
}
BENCHMARK(BM_MiniGamePlay_alternating_setup)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_alternating_setup_bench
