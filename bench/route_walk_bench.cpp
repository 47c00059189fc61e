// Speed of the roll's route search from sample map 0's busiest crossing, 6 and 10 steps deep,
// and of a frame of the walk between two animation markers (the walk's update and the board's
// frame step) against a board frame with the figure standing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_screen.h"
#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/pack_file.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "players/characters.h"
#include "players/game_settings.h"
#include "players/roll_walk_state.h"
#include "players/turn_states.h"

namespace route_walk_bench {
// The states the walk hands over to come straight back, so that it walks on for ever.
uint32_t WalkState(STATEMACHINE*, STATEMACHINE* m) {
    return ((PLAYER*)m->userData)->Walk(m);
}
uint32_t ReturnState(STATEMACHINE*, STATEMACHINE* m) {
    if (MachinePhase(m) != SM_PHASE_UPDATE) return 1;
    SmSetArgWord(m, 0, 1);
    m->request = SM_REQ_CHANGE | SM_REQ_RETURN;
    return 1;
}

struct ROUTEBENCH {
    BOARDMAP* board = nullptr;
    PLAYER* player = nullptr;
    STATEMACHINE* machine = nullptr;
    int32_t crossX = 0, crossY = 0;
    uint32_t crossHeading = DIR_UP;

    ROUTEBENCH() {
        OpenBenchScreen(std::string(PELMUTTO_BUILD_DIR) + "/data", "/tmp/pelmutto-bench-route");
        OpenFigurePacks();
        board = LoadSampleMap(0);
        g_Map = board;
        g_Weekday = 0; // no bank stops
        player = CreatePlayer(1, CONTROL_COMPUTER, 0);
        FindBusiestCrossing();
        MAPPOINT start{};
        board->GetStartPoint(0, &start);
        uint32_t facing = DIR_RIGHT;
        board->GetStartFacing(0, &facing);
        const float at[2] = {(float)start.x, (float)start.y};
        player->SetPosition(at);
        player->SetFacing(facing);
        player->CreateWalker();
        machine = new STATEMACHINE(10);
        machine->AddState(WalkState, TURN_WALK, 0);
        for (uint32_t id : {TURN_ARRIVE, TURN_BANK, TURN_TOOL_SHOP, TURN_EVENT})
            machine->AddState(ReturnState, id, TURN_WALK);
        machine->SetUserData(player);
    }
    uint32_t Ends(int32_t x, int32_t y, uint32_t heading, uint32_t steps) const {
        OBJLIST ends;
        player->FindRouteEnds((float)x, (float)y, heading, steps, 1.0f, 1.0f, &ends);
        uint32_t n = ends.Count();
        ClearRouteEnds(&ends);
        return n;
    }
    // The road square with the most roads leaving it, and of those the one whose 6-step search
    // finds the most ends.
    void FindBusiestCrossing() {
        uint32_t w = 0, h = 0, bestWays = 0, bestEnds = 0;
        board->GetSize(&w, &h);
        for (uint32_t y = 1; y + 1 < h; ++y)
            for (uint32_t x = 1; x + 1 < w; ++x) {
                if (!board->GetOpenSquare(x, y, 0)) continue;
                uint32_t ways =
                    !!board->GetOpenSquare(x, y - 1, 0) + !!board->GetOpenSquare(x, y + 1, 0) +
                    !!board->GetOpenSquare(x - 1, y, 0) + !!board->GetOpenSquare(x + 1, y, 0);
                if (ways < bestWays) continue;
                for (uint32_t d = DIR_UP; d <= DIR_RIGHT; ++d) {
                    uint32_t n = Ends((int32_t)x, (int32_t)y, d, 6);
                    if (ways == bestWays && n <= bestEnds) continue;
                    bestWays = ways;
                    bestEnds = n;
                    crossX = (int32_t)x;
                    crossY = (int32_t)y;
                    crossHeading = d;
                }
            }
    }
};

ROUTEBENCH& Bench() {
    static ROUTEBENCH* s = new ROUTEBENCH();
    return *s;
}

void BM_RouteSearch(benchmark::State& state) {
    ROUTEBENCH& b = Bench();
    const uint32_t steps = (uint32_t)state.range(0);
    uint32_t ends = 0;
    for (auto _ : state)
        ends = b.Ends(b.crossX, b.crossY, b.crossHeading, steps);
    state.counters["ends"] = ends;
    state.counters["x"] = b.crossX;
    state.counters["y"] = b.crossY;
}
BENCHMARK(BM_RouteSearch)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One frame of the walk with no marker to handle: each iteration walks on untimed through the
// frames that handle one, and times the first frame that does not. With argument 1 the view
// follows the figure as the walk has it (the board scrolls its terrain every frame); with 0 it
// is held still, which leaves the walk's own part of the frame.
void BM_WalkingFrameBetweenMarkers(benchmark::State& state) {
    ROUTEBENCH& b = Bench();
    SeedRandom(1);
    SmSetArgWord(b.machine, 0, 1u << 30);
    b.machine->Enter(TURN_WALK);
    MAPWALKER* walker = b.player->GetWalker();
    const bool follow = state.range(0) != 0;
    for (auto _ : state) {
        if (!follow) walker->SetViewFollow(0);
        for (;;) {
            bool pending = walker->GetCurrent() && walker->GetCurrent()->HasMarker();
            auto start = std::chrono::steady_clock::now();
            b.machine->RunFrame();
            b.board->Update(0);
            double t = Seconds(start);
            if (!pending && b.machine->current && b.machine->current->id == TURN_WALK) {
                state.SetIterationTime(t);
                break;
            }
        }
    }
    b.machine->Stop();
}
BENCHMARK(BM_WalkingFrameBetweenMarkers)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The board's frame with the figure standing on its square.
void BM_BoardFrameStanding(benchmark::State& state) {
    ROUTEBENCH& b = Bench();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        b.board->Update(0);
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_BoardFrameStanding)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace route_walk_bench
