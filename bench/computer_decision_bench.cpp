// Speed of a computer player's whole tool decision in mid-game: four players on a board with a
// row of owned lots, the deciding one holding 20 tools.
#include <benchmark/benchmark.h>

#include <cstring>

#include "board/board_map.h"
#include "engine/pack_file.h"
#include "engine/random.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "players/computer_decision.h"
#include "players/decision_world.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "tools/map_fixture.h"
#include "tools/pack_writer.h"

namespace computer_decision_bench {
// Holds the world the decisions run on. The board and players are reached through g_Map and
// g_Players; me is only a second pointer to seat 0's player.
struct DECISIONBENCH {
    PLAYER* me = nullptr;

    DECISIONBENCH() {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        const char* dir = "/tmp/pelmutto-bench-decision";
        // Must come before the map files, which are written under PlatDataDir() and then opened by
        // bare name.
        PlatSetDirs(dir, dir);
        // A 48 x 20 board: road in row 4, lots in row 5 from x 2 to 41, shared among the seats.
        MAPWGRID grid = PlainGrid(48, 20);
        for (uint32_t x = 0; x < 48; ++x)
            grid.At(x, 4, 0).flags = 0x80;
        // Prices rise by column, from 120 at x 2 to 510 at x 41.
        for (uint32_t x = 2; x < 42; ++x)
            grid.At(x, 5, 0).price = (int32_t)(100 + 10 * x);
        WriteBytesFile(std::string(PlatDataDir()) + "/map0000.dat",
                       BuildMapPack(grid, {}, PlainHeader(48, 20), {}));
        WriteBytesFile(std::string(PlatDataDir()) + "/mapElem0000.dat",
                       BuildMapElements(FixtureElements()));
        PACKFILE* pack = PackOpen("map0000.dat");
        g_Map = new BOARDMAP(pack);
        PackClose(pack);
        SeedRandom(5);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = CreatePlayer(seat + 1, CONTROL_COMPUTER, seat);
            const float at[2] = {(float)(6 + 9 * seat), 4.0f};
            p->SetPosition(at);
            p->SetFacing(DIR_RIGHT);
            g_Players[seat] = p;
        }
        // Every second lot gets an owner, five per seat, and odd columns stay unowned. So x 8 goes
        // to seat 0 at level 3, and x 10 to seat 1 at level 0. The players must exist by now.
        for (uint32_t x = 2; x < 42; x += 2) {
            PLAYER* owner = g_Players[(x / 2) % SEAT_COUNT];
            LOTSTATE* lot = g_Map->GetLot(x, 5);
            lot->owner = owner;
            lot->level = x % 5;
            owner->AddOwnedLot(x, 5, lot->level ? 1 : 0, lot->level, 0);
        }
        me = g_Players[0];
        // Sets the odd entries 1, 3, up to 39 and leaves the even ones as they are.
        for (uint32_t t = 0; t < 20; ++t)
            me->GetToolCounts()[t * 2 + 1] = 1;
    }
};

// Built on the first call and kept until the process ends, so repeated runs share one board.
DECISIONBENCH& Bench() {
    static DECISIONBENCH* s = new DECISIONBENCH();
    return *s;
}

// Each decision starts from the same preferences and attitudes; an accepted tool is deleted.
void BM_ComputerDecision20Tools(benchmark::State& state) {
    PLAYER* me = Bench().me;
    int32_t prefs[CARRIED_TOOL_KINDS], attitudes[PLAYER_ATTITUDES];
    memcpy(prefs, me->GetToolPreferences(), sizeof prefs);
    memcpy(attitudes, me->GetAttitudes(), sizeof attitudes);
    GAMEDECISIONWORLD world(me);
    int64_t accepted = 0;
    for (auto _ : state) {
        // Both restores sit inside the timed loop, so their small cost is part of the figure.
        memcpy(me->GetToolPreferences(), prefs, sizeof prefs);
        memcpy(me->GetAttitudes(), attitudes, sizeof attitudes);
        TOOLOBJ* tool = DecideTurn(me, world);
        accepted += tool != nullptr;
        delete tool;
        // Cleared so that the global cannot keep pointing at the tool just deleted.
        g_ComputerToolObject = nullptr;
    }
    // Averaged per iteration: 0.25 means one decision in four returned a tool.
    state.counters["accepted"] =
        benchmark::Counter((double)accepted, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputerDecision20Tools)->Unit(benchmark::kMicrosecond);
} // namespace computer_decision_bench
