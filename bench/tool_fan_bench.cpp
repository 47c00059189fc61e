// Speed of a frame with the fan of six held tools: each icon drawn on its layer, bobbing, with
// its uses badge, over the sample set's tool animations.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "rules/tool_obj.h"

namespace tool_fan_bench {
void BM_SixToolFanFrame(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-fan");
    g_ToolsPack = new RESPACK("Tools.dat", 1 << 20);
    g_Sprite1Pack = new RESPACK("sprite1.dat", 1 << 22);
    g_FontsPack = new RESPACK("fonts.dat", 1 << 18);
    TOOLOBJ* fan[6];
    const int32_t ids[6] = {3, 7, 10, 17, 19, 28};
    for (int i = 0; i < 6; ++i) {
        fan[i] = CreateTool(ids[i]);
        fan[i]->ShowInFan((uint32_t)i, 6, 1);
    }
    for (auto _ : state)
        g_Screen->Present();
    for (TOOLOBJ* tool : fan)
        tool->DeletingDtor(1);
    for (RESPACK** pack : {&g_ToolsPack, &g_Sprite1Pack, &g_FontsPack}) {
        delete *pack;
        *pack = nullptr;
    }
    CloseBenchScreen();
}
BENCHMARK(BM_SixToolFanFrame)->Unit(benchmark::kMicrosecond);
} // namespace tool_fan_bench
