// Speed of the money rules that the computer player calls in bulk: the rent of a lot in a chain
// of 40 lots, and the total assets of a player with 40 lots.
#include <benchmark/benchmark.h>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/pack_file.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "players/characters.h"
#include "players/game_settings.h"
#include "tools/map_fixture.h"
#include "tools/pack_writer.h"

namespace {
struct PLAYERBENCH {
    PLAYER* owner = nullptr;

    PLAYERBENCH() {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const char* dir = "/tmp/pelmutto-bench-players";
        PlatSetDirs(dir, dir);
        // A 48 x 20 board: lots in rows 2..3 from x 2 to 21 (40 touching lots), road in row 1.
        MAPWGRID grid = PlainGrid(48, 20);
        for (uint32_t x = 0; x < 48; ++x)
            grid.At(x, 1, 0).flags = 0x80;
        for (uint32_t x = 2; x < 22; ++x)
            for (uint32_t y = 2; y < 4; ++y)
                grid.At(x, y, 0).price = (int32_t)(100 + 10 * x);
        std::string path = std::string(PlatDataDir()) + "/map0000.dat";
        WriteBytesFile(path, BuildMapPack(grid, {}, PlainHeader(48, 20), {}));
        WriteBytesFile(std::string(PlatDataDir()) + "/mapElem0000.dat",
                       BuildMapElements(FixtureElements()));
        g_FullScreen = 0;
        g_Screen = new SCREENOBJ();
        g_Screen->Init(0, 40, 0);
        PACKFILE* pack = PackOpen("map0000.dat");
        g_Map = new BOARDMAP(pack);
        PackClose(pack);
        g_Inflation = 1.0f;
        owner = CreatePlayer(4, CONTROL_COMPUTER, 0);
        for (uint32_t x = 2; x < 22; ++x)
            for (uint32_t y = 2; y < 4; ++y) {
                LOTSTATE* lot = g_Map->GetLot(x, y);
                lot->owner = owner;
                lot->level = (x + y) % 5;
                owner->AddOwnedLot(x, y, lot->level ? 1 : 0, lot->level, 0);
            }
    }
};

PLAYERBENCH& Bench() {
    static PLAYERBENCH* s = new PLAYERBENCH();
    return *s;
}

void BM_RentOfAChainOf40(benchmark::State& state) {
    PLAYER* owner = Bench().owner;
    uint32_t chain = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(owner->ComputeRent(10, 2, &chain));
    state.counters["chain"] = chain;
}
BENCHMARK(BM_RentOfAChainOf40)->Unit(benchmark::kMicrosecond);

void BM_TotalAssetsOf40Lots(benchmark::State& state) {
    PLAYER* owner = Bench().owner;
    for (auto _ : state)
        benchmark::DoNotOptimize(owner->TotalAssets());
}
BENCHMARK(BM_TotalAssetsOf40Lots)->Unit(benchmark::kMicrosecond);
} // namespace
