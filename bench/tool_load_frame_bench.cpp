// Speed of a play-scene frame carrying the tools' load: the four players holding ten effects
// each, three clones walking behind one of them and two road objects standing on the road,
// against the same game's frame without them; each frame timed alone while a figure walks.
#include <benchmark/benchmark.h>

#include "bench/play_stage.h"
#include "platform/little_endian.h"
#include "rules/clone_tools.h"
#include "rules/road_objects.h"
#include "rules/tool_obj.h"

namespace tool_load_frame_bench {
using namespace playstage;

// Effects that stay on their holder; their uses are raised so that none wears off meanwhile.
const int32_t kHeldTools[10] = {9, 10, 11, 15, 18, 19, 22, 25, 28, 29};
enum : int32_t {
    LOAD_USES = 1000,
    TOOL_STEPS = 3000,
    CLONE_SEAT = 2,
    ROAD_SEAT = 3,
    FRAMES = 300,
};

struct TOOLLOAD {
    TOOL24* clones = nullptr;
    ROADTOOL* road[2] = {};
};

// A use run to its end beside the board, as a computer's decision leaves the tool.
bool UseTool(TOOLOBJ* tool, PLAYER* user) {
    tool->SetUser(user);
    tool->Start(TOOL_MODE_USE);
    for (int n = 0; n < TOOL_STEPS; ++n) {
        const int done = tool->Step();
        g_Map->Update(0);
        g_Screen->Present();
        if (done) return true;
    }
    return false;
}

// A road object set down on the first square of the board that takes it.
ROADTOOL* SetDownOnTheRoad(int32_t id, PLAYER* user) {
    ROADTOOL* tool = static_cast<ROADTOOL*>(CreateTool(id));
    tool->SetUser(user);
    uint32_t width = 0, height = 0;
    g_Map->GetSize(&width, &height);
    for (int32_t y = 0; y < (int32_t)height; ++y)
        for (int32_t x = 0; x < (int32_t)width; ++x) {
            if (!tool->AcceptSquare(x, y)) continue;
            SetLE32(tool->GetData(), (uint32_t)x);
            SetLE32(tool->GetData() + 4, (uint32_t)y);
            if (UseTool(tool, user)) return tool;
            return nullptr;
        }
    return nullptr;
}

TOOLLOAD PutLoad() {
    TOOLLOAD load;
    for (PLAYER* p : g_Players)
        for (int32_t id : kHeldTools) {
            TOOLOBJ* held = CreateTool(id);
            held->SetUser(p);
            held->AddUses(LOAD_USES);
            p->GetToolEffects().AddTail(held);
        }
    TOOL24* clones = static_cast<TOOL24*>(CreateTool(24));
    if (clones->CanUse(g_Players[CLONE_SEAT]) && UseTool(clones, g_Players[CLONE_SEAT])) {
        clones->AddUses(LOAD_USES);
        load.clones = clones;
    }
    load.road[0] = SetDownOnTheRoad(6, g_Players[ROAD_SEAT]);
    load.road[1] = SetDownOnTheRoad(37, g_Players[ROAD_SEAT]);
    return load;
}

// The pieces of the load that are on the board at the end of a measurement.
void CountLoad(const TOOLLOAD& load, benchmark::State& state) {
    uint32_t effects = 0, clones = 0, road = 0;
    for (PLAYER* p : g_Players)
        effects += p ? p->GetToolEffects().Count() : 0;
    for (int i = 0; i < TOOL24_CLONES; ++i)
        clones += load.clones && load.clones->GetClone(i);
    for (ROADTOOL* r : load.road)
        road += r && r->GetBoardObject();
    state.counters["effects"] = effects;
    state.counters["clones"] = clones;
    state.counters["road_objects"] = road;
}

// A game started afresh, its first walk reached, the load put on (or not), then walking frames
// timed one by one.
void MeasureFrames(benchmark::State& state, bool loaded) {
    static PLAYSTAGE* stage = new PLAYSTAGE();
    PACKFILE* town = PackOpen("map0000.dat");
    if (!town) {
        state.SkipWithError("no game to measure: the sample set (pelmutto_sample_data) is needed");
        return;
    }
    PackClose(town);
    stage->StartGame();
    if (!stage->UntilWalking()) {
        state.SkipWithError("no figure walked");
        return;
    }
    TOOLLOAD load = loaded ? PutLoad() : TOOLLOAD{};
    double total = 0.0;
    for (auto _ : state) {
        if (!stage->UntilWalking()) {
            state.SkipWithError("no figure walked");
            break;
        }
        double timing[2] = {};
        stage->Frame(timing);
        state.SetIterationTime(timing[0] + timing[1]);
        total += timing[0] + timing[1];
        PLAYSTAGE::Between();
    }
    const double frames = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["frame_us"] = total * 1e6 / frames;
    CountLoad(load, state);
}

void BM_WalkingFrameWithoutTools(benchmark::State& state) {
    MeasureFrames(state, false);
}
void BM_WalkingFrameWithTheToolsLoad(benchmark::State& state) {
    MeasureFrames(state, true);
}
BENCHMARK(BM_WalkingFrameWithoutTools)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WalkingFrameWithTheToolsLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace tool_load_frame_bench
