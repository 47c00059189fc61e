// Speed of a frame of mini-game 3's play over the sample set: the field, four figures on their
// ladders and four pulses from the sorted object list, the computer seats' presses, the bottom
// panel with the clock and the score panels, and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/mgame03_stage.h"

namespace minigame_play_alternating_bench {
void BM_MiniGamePlay_alternating(benchmark::State& state) {
    MGAME03STAGE stage;
    if (!stage.Open()) {
        state.SkipWithError("no MGAME03 packs in the sample set (pelmutto_sample_data)");
        stage.Close();
        return;
    }
    double total = 0.0;
    for (auto _ : state) {
        // A game past its play is replaced, untimed, by one brought to its play.
        while (stage.game->GetStateId() != MG_STATE_PLAY) {
            const uint8_t id = stage.game->GetStateId();
            if (!stage.game->IsRunning() || (id >= MG_STATE_FINISH && id <= MG_STATE_REOPEN))
                stage.NewGame();
            stage.Frame();
        }
        const double took = stage.Frame();
        state.SetIterationTime(took);
        total += took;
    }
    const double frames = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["frame_share_pct"] = total * 1000.0 / frames / MGAME03_BENCH_FRAME_MS * 100.0;
    stage.Close();
}
BENCHMARK(BM_MiniGamePlay_alternating)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_alternating_bench
