// The start-up sequence on the sample set in a window (no logo), headless, and the shut-down
// after it: the work from launch to the first title frame, without the waits of the fades.
#include <benchmark/benchmark.h>
#include <string>

#include "app/startup_sequence.h"
#include "engine/app_state.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace startup_bench {
void PrepareHeadless() {
    static const std::string data = std::string(PELMUTTO_BUILD_DIR) + "/data";
    static const std::string home = "/tmp/pelmutto-bench-startup";
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(data.c_str(), home.c_str());
    g_FullScreen = 0;
}

void BM_StartupWindowed(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PrepareHeadless();
        state.ResumeTiming();
        if (!RunStartupSequence()) {
            state.SkipWithError("start-up failed");
            return;
        }
        FadeOutBeforeScenes();
        state.PauseTiming();
        RunShutdownSequence();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWindowed)->Unit(benchmark::kMillisecond);

void BM_ShutdownAfterStartup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PrepareHeadless();
        if (!RunStartupSequence()) {
            state.SkipWithError("start-up failed");
            return;
        }
        state.ResumeTiming();
        RunShutdownSequence();
    }
}
BENCHMARK(BM_ShutdownAfterStartup)->Unit(benchmark::kMillisecond);
} // namespace startup_bench
