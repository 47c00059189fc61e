// Speed of saving a game in the middle of play on the sample town (four players with lots,
// about 25 KB): the file assembled in memory, and the round end's two saves written through the
// temporary file with its flush and rename, with their share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "board/board_map.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "game/save_game.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace {
const double kFrameMs = 30.0;

// The sample town with four players, each owning lots, as a game some months in.
bool SavedStage() {
    static bool ready = false, tried = false;
    if (tried) return ready;
    tried = true;
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-save");
    PACKFILE* file = PackOpen("map0000.dat");
    if (!file) return false;
    g_Map = new BOARDMAP(file);
    PackClose(file);
    ResetGameSettings();
    g_MapNumber = 0;
    uint32_t width = 0, height = 0;
    g_Map->GetSize(&width, &height);
    uint32_t lots = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
    for (uint32_t y = 0; y < height && lots < 16; ++y)
        for (uint32_t x = 0; x < width && lots < 16; ++x)
            if (g_Map->GetLandPrice(x, y) > 0)
                g_Players[lots % 4]->AddOwnedLot(x, y, 1, 1 + lots % 4, lots % 4), ++lots;
    g_CurrentPlayer = g_Players[0];
    ready = true;
    return true;
}

void BM_SaveFileAssembled(benchmark::State& state) {
    if (!SavedStage()) {
        state.SkipWithError("the sample set (pelmutto_sample_data) is needed");
        return;
    }
    uint32_t size = 0;
    for (auto _ : state) {
        uint8_t* file = BuildGameSaveFile(&size);
        benchmark::DoNotOptimize(file);
        MemFree(file);
    }
    state.counters["bytes"] = size;
}
BENCHMARK(BM_SaveFileAssembled)->Unit(benchmark::kMicrosecond);

// The ring file and slot 5, written as the round end writes them.
void BM_RoundEndSaves(benchmark::State& state) {
    if (!SavedStage()) {
        state.SkipWithError("the sample set (pelmutto_sample_data) is needed");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SaveGame(SAVE_SLOT_RING);
        SaveGame(SAVE_SLOT_AUTO);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ClearSavedSlots();
    state.counters["frame_share_pct"] =
        seconds * 1000.0 / (double)state.iterations() / kFrameMs * 100.0;
}
BENCHMARK(BM_RoundEndSaves)->Unit(benchmark::kMillisecond);
} // namespace
