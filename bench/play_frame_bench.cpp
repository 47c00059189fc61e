// Speed of one frame of the board-game play scene in the middle of a game on the sample town:
// four computer players, the current one's figure walking, the ambient flyer, the HUD, the
// board update and the present, each frame timed on its own, with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/play_stage.h"

namespace play_frame_bench {
using namespace playstage;
const double kFrameMs = 30.0;

// The stage with a game two rounds in; null when the sample set is missing or no walk came.
PLAYSTAGE* Stage() {
    static PLAYSTAGE* s = nullptr;
    static bool tried = false;
    if (tried) return s;
    tried = true;
    PLAYSTAGE* stage = new PLAYSTAGE();
    PACKFILE* town = PackOpen("map0000.dat");
    if (!town) return nullptr;
    PackClose(town);
    stage->StartGame();
    while (stage->turnsStarted < 8) {
        if (!stage->UntilWalking()) return nullptr;
        stage->Frame();
        PLAYSTAGE::Between();
    }
    s = stage;
    return s;
}

// A walking frame: the turn's walk step, the four figures and the flyer moving, the HUD's
// counters, the board's update and the present, timed alone.
void BM_PlaySceneWalkingFrame(benchmark::State& state) {
    PLAYSTAGE* s = Stage();
    if (!s) {
        state.SkipWithError("no game to measure: the sample set (pelmutto_sample_data) is needed");
        return;
    }
    PLAYSTAGE& stage = *s;
    double scene = 0.0, shown = 0.0;
    const uint32_t turnsBefore = stage.turnsStarted;
    for (auto _ : state) {
        if (!stage.UntilWalking()) {
            state.SkipWithError("no figure walked");
            break;
        }
        double timing[2] = {};
        stage.Frame(timing);
        state.SetIterationTime(timing[0] + timing[1]);
        scene += timing[0];
        shown += timing[1];
        PLAYSTAGE::Between();
    }
    const double frames = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["frame_share_pct"] = (scene + shown) * 1000.0 / frames / kFrameMs * 100.0;
    state.counters["scene_us"] = scene * 1e6 / frames;
    state.counters["present_us"] = shown * 1e6 / frames;
    state.counters["turns"] = stage.turnsStarted - turnsBefore;
}
BENCHMARK(BM_PlaySceneWalkingFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace play_frame_bench
