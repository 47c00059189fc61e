// Speed of the effect rules that the turn code asks all the time (the action word and the four
// conflict checks of a player holding six tool and six event effects) and of a frame of the
// event column with six badges in each stack, over the sample set's pictures.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_screen.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "players/event_column.h"
#include "players/player.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace effects_bench {
// A player holding tools 1, 8, 10, 15, 20, 38 and events 1, 2, 6, 14, 16, 23, and an incoming
// tool and event that meet all of them.
struct EFFECTSBENCH {
    PLAYER* holder = new PLAYER(CONTROL_COMPUTER, 0);
    PLAYER* user = new PLAYER(CONTROL_COMPUTER, 1);
    TOOLOBJ* tool = CreateTool(11);
    EVENTOBJ* event = CreateEvent(22);

    EFFECTSBENCH() {
        for (int32_t id : {1, 8, 10, 15, 20, 38}) {
            TOOLOBJ* held = CreateTool(id);
            held->SetUser(user);
            holder->GetToolEffects().AddTail(held);
        }
        for (uint32_t kind : {1u, 2u, 6u, 14u, 16u, 23u})
            holder->GetEventEffects().AddTail(CreateEvent(kind));
        tool->SetUser(holder);
    }
};

EFFECTSBENCH& Effects() {
    static EFFECTSBENCH* s = new EFFECTSBENCH();
    return *s;
}

void BM_ActionWordOf12Effects(benchmark::State& state) {
    PLAYER* holder = Effects().holder;
    for (auto _ : state)
        benchmark::DoNotOptimize(holder->GetPermissions());
}
BENCHMARK(BM_ActionWordOf12Effects);

void BM_FourConflictChecksOver12Effects(benchmark::State& state) {
    EFFECTSBENCH& b = Effects();
    TOOLOBJ* heldTool = nullptr;
    EVENTOBJ* heldEvent = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.holder->CheckToolVsTools(b.tool, &heldTool, 0));
        benchmark::DoNotOptimize(b.holder->CheckToolVsEvents(b.tool, &heldEvent, 0));
        benchmark::DoNotOptimize(b.holder->CheckEventVsTools(b.event, &heldTool));
        benchmark::DoNotOptimize(b.holder->CheckEventVsEvents(b.event, &heldEvent));
    }
}
BENCHMARK(BM_FourConflictChecksOver12Effects);

// One column with six good and six bad badges, all shown, and both caps.
struct COLUMNBENCH {
    PICTURE* target = nullptr;
    EVENTCOLUMN* column = nullptr;
    std::vector<EVENTOBJ*> events;

    COLUMNBENCH() {
        const std::string data = std::string(PELMUTTO_BUILD_DIR) + "/data";
        const char* home = "/tmp/pelmutto-bench-effects";
        if (!g_Screen)
            OpenBenchScreen(data, home);
        else
            PlatSetDirs(data.c_str(), home);
        const struct {
            RESPACK** pack;
            const char* name;
        } packs[] = {{&g_EventsPack, "Events.dat"},
                     {&g_Sprite1Pack, "sprite1.dat"},
                     {&g_Sprite2Pack, "sprite2.dat"},
                     {&g_FontsPack, "fonts.dat"}};
        for (const auto& p : packs) {
            if (*p.pack) continue; // another measurement opened it
            *p.pack = new RESPACK();
            (*p.pack)->Open(p.name, 1 << 22, 0);
        }
        target = CreatePicture(640, 480, 0);
        column = new EVENTCOLUMN(g_EventsPack, g_Sprite1Pack, target);
        for (uint32_t kind : {1u, 2u, 5u, 6u, 7u, 1u, 14u, 15u, 16u, 17u, 18u, 19u}) {
            EVENTOBJ* e = CreateEvent(kind);
            events.push_back(e);
            column->Add(e->GetGroup(), e->GetIndicator(), 0);
        }
    }
};

void BM_EventColumnFrameOf12Badges(benchmark::State& state) {
    static COLUMNBENCH* b = new COLUMNBENCH();
    for (auto _ : state) {
        b->column->Advance();
        benchmark::DoNotOptimize(b->column->BuildFrame(1));
    }
}
BENCHMARK(BM_EventColumnFrameOf12Badges)->Unit(benchmark::kMicrosecond);
} // namespace effects_bench
