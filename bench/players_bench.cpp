// Speed of the money rules that the computer player calls in bulk (the rent of a lot in a chain
// of 40 lots, the total assets of a player with 40 lots) and of a frame of the players' figures,
// money labels and counters.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "board/board_map.h"
#include "board/float_label.h"
#include "engine/app_state.h"
#include "engine/badge_sprite.h"
#include "engine/number_display.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "players/characters.h"
#include "players/game_settings.h"
#include "tools/map_fixture.h"
#include "tools/pack_writer.h"

namespace players_bench {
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

// One frame of the board game's figures and counters on the sample town: four players' figures
// and three money labels stepped and drawn by the board, the cash and points counters and the
// calendar badge drawn over it.
struct FRAMEBENCH {
    BOARDMAP* board = nullptr;
    PLAYER* players[SEAT_COUNT] = {};
    NUMBERDISPLAY* cash = nullptr;
    NUMBERDISPLAY* points = nullptr;
    BADGESPRITE* badge = nullptr;

    FRAMEBENCH() {
        OpenBenchScreen(std::string(PELMUTTO_BUILD_DIR) + "/data", "/tmp/pelmutto-bench-players");
        for (RESPACK** p : {&g_AnimePack, &g_Sprite1Pack, &g_Sprite2Pack, &g_FontsPack,
                            &g_InterfacePack, &g_BitmapsPack}) {
            *p = new RESPACK();
        }
        g_AnimePack->Open("anime.dat", 1 << 20, 0);
        g_Sprite1Pack->Open("sprite1.dat", 1 << 22, 0);
        g_Sprite2Pack->Open("sprite2.dat", 1 << 20, 0);
        g_FontsPack->Open("fonts.dat", 1 << 20, 0);
        g_InterfacePack->Open("interface.dat", 1 << 20, 0);
        board = LoadSampleMap(0);
        g_Map = board;
        int32_t ox, oy;
        board->GetViewOrigin(&ox, &oy);
        board->SetViewOrigin(ox, oy);
        board->RedrawTerrain(0);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            MAPPOINT start{};
            board->GetStartPoint(seat, &start);
            players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
            const float p[2] = {(float)start.x, (float)start.y};
            players[seat]->SetPosition(p);
            players[seat]->CreateWalker();
        }
        cash = new NUMBERDISPLAY(g_Sprite2Pack, 6, g_Backdrop1, 0);
        points = new NUMBERDISPLAY(g_Sprite2Pack, 3, g_Backdrop1, 0);
        badge =
            new BADGESPRITE(g_InterfacePack, g_Sprite2Pack, 6, 14, g_Sprite2Pack, g_Backdrop1, 3);
        cash->SetValue(123456);
        points->SetValue(42);
        badge->SetNumber(17, 3, 5);
    }
    void AddLabels() {
        for (uint32_t i = 0; i < 3; ++i) {
            FLOATLABEL* label = new FLOATLABEL(g_FontsPack, "1200", g_Backdrop1, 0, 0, 0);
            MAPPOINT start{};
            board->GetStartPoint(i, &start);
            int32_t ox, oy;
            board->GetViewOrigin(&ox, &oy);
            label->Place(start.x, start.y, 0, ox, oy);
            label->SetMode(ANIM_MODE_ONCE);
            board->AddObject(label);
        }
    }
};

FRAMEBENCH& Frame() {
    static FRAMEBENCH* s = new FRAMEBENCH();
    return *s;
}

void BM_FiguresLabelsAndCounters(benchmark::State& state) {
    FRAMEBENCH& f = Frame();
    int frame = 0;
    for (auto _ : state) {
        // Labels play 70 frames and end; three are kept on the board all the time.
        if (frame++ % 60 == 0) f.AddLabels();
        f.board->Update(0);
        f.cash->BuildFrame(1);
        f.points->BuildFrame(1);
        f.badge->Advance();
        f.badge->BuildFrame(1);
    }
}
BENCHMARK(BM_FiguresLabelsAndCounters)->Unit(benchmark::kMicrosecond);
} // namespace players_bench
