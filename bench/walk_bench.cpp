// Speed of walking on sample map 0 with 40 figures on the board: the ways-on queries of a
// 10,000-step route, and whole steps of a figure (turn, markers, the move with its re-sort of the
// display list, the ways on and the fork).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_screen.h"
#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace walk_bench {
struct WALKBENCH {
    BOARDMAP* board = nullptr;
    std::vector<MAPWALKER*> figures;

    WALKBENCH() {
        OpenBenchScreen(std::string(PELMUTTO_BUILD_DIR) + "/data", "/tmp/pelmutto-bench-walk");
        OpenFigurePacks();
        board = LoadSampleMap(0);
        // 40 figures standing on road squares.
        const uint32_t ids[4] = {12, 13, 14, 15};
        uint32_t w = 0, h = 0;
        board->GetSize(&w, &h);
        for (uint32_t i = 0; i < w * h && figures.size() < 40; i += 7) {
            uint32_t x = i % w, y = i / w;
            if (!board->GetOpenSquare(x, y, 0)) continue;
            MAPWALKER* f = new MAPWALKER(g_AnimePack, g_Sprite1Pack, ids, board, g_Backdrop1);
            const int32_t sq[2] = {(int32_t)x, (int32_t)y};
            f->SetSquare(sq);
            f->SetFacing(DIR_RIGHT);
            figures.push_back(f);
        }
    }
    ~WALKBENCH() {
        for (MAPWALKER* f : figures)
            delete f;
        delete board;
        delete g_AnimePack;
        delete g_Sprite1Pack;
        g_AnimePack = g_Sprite1Pack = nullptr;
        CloseBenchScreen();
    }
};

WALKBENCH& Bench() {
    static WALKBENCH* s = new WALKBENCH();
    return *s;
}

// A random way on, onto road only; back at a dead end.
uint32_t Fork(BOARDMAP* board, int32_t x, int32_t y, uint32_t heading) {
    uint32_t mask = board->GetExits(heading, (uint32_t)x, (uint32_t)y);
    static const int32_t kStep[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (uint32_t d = 0; d < 4; ++d)
        if (!board->GetOpenSquare((uint32_t)(x + kStep[d][0]), (uint32_t)(y + kStep[d][1]), 0))
            mask &= ~(1u << d);
    if (!mask) return heading ^ 1;
    for (;;) {
        uint32_t d = (uint32_t)Random(4);
        if (mask & 1u << d) return d;
    }
}

// The 10,000 ways-on queries of a route walked square by square.
void BM_RouteExits(benchmark::State& state) {
    BOARDMAP* board = Bench().board;
    MAPPOINT start{};
    board->GetStartPoint(0, &start);
    for (auto _ : state) {
        SeedRandom(1);
        int32_t x = (int32_t)start.x, y = (int32_t)start.y;
        uint32_t heading = DIR_RIGHT;
        uint32_t bits = 0;
        for (int step = 0; step < 10000; ++step) {
            heading = Fork(board, x, y, heading);
            bits += board->GetExits(heading, (uint32_t)x, (uint32_t)y);
            x += heading == DIR_RIGHT ? 1 : heading == DIR_LEFT ? -1 : 0;
            y += heading == DIR_DOWN ? 1 : heading == DIR_UP ? -1 : 0;
        }
        benchmark::DoNotOptimize(bits);
    }
}
BENCHMARK(BM_RouteExits)->Unit(benchmark::kMicrosecond);

// 10,000 whole steps of one figure among 40: the turn test, the markers, the move with the
// display list's re-sort, the ways on and the fork, as the walk does at each end marker.
void BM_WholeSteps(benchmark::State& state) {
    WALKBENCH& b = Bench();
    MAPWALKER* w = b.figures.front();
    for (auto _ : state) {
        SeedRandom(1);
        for (int step = 0; step < 10000; ++step) {
            w->ApplyTurn();
            MAPWALKER* who;
            while (w->TakeMarker(&who) >= 0) {
            }
            int32_t sq[2];
            w->GetSquare(sq);
            uint32_t d = Fork(b.board, sq[0], sq[1], w->GetFacing());
            w->StoreHeading(d);
            w->SetFacing(d);
            w->Move(1);
        }
    }
}
BENCHMARK(BM_WholeSteps)->Unit(benchmark::kMicrosecond);
} // namespace walk_bench
