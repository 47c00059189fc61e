// Speed of printing a result: the page of a won game drawn into a PDF in memory at 600 dpi (the
// background stretched over the whole page height, the stamp, ten texts), without the spooler;
// the game stands still while it runs.
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "game/print_result.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace print_result_bench {
bool PrintStage() {
    static bool ready = false, tried = false;
    if (tried) return ready;
    tried = true;
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-print");
    g_BitmapsPack = new RESPACK();
    ready = g_BitmapsPack->Open("bitmaps.dat", 1 << 21, 0) != 0;
    return ready;
}

void BM_ResultPagePdf600Dpi(benchmark::State& state) {
    if (!PrintStage()) {
        state.SkipWithError("the sample set is missing");
        return;
    }
    RESULTRECORD r{};
    r.result = {3, 2, 54321.9f, {0, 7, 12, 3, 1}};
    r.days = 120;
    r.nameLength = 5;
    memcpy(r.name, "Bench", 5);
    const PLATPRINTER printer = PlatPdfMemoryPrinter(600);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintResultOn(&printer, r, nullptr));
    state.counters["pdf_bytes"] = (double)PlatLastPdf().size();
}
BENCHMARK(BM_ResultPagePdf600Dpi)->Unit(benchmark::kMillisecond);
} // namespace print_result_bench
