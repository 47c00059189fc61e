// Speed of saving a game in the middle of play on the sample town (four players with lots,
// about 25 KB): the file assembled in memory, the round end's two saves written through the
// temporary file with its flush, sync to the disk and rename, with their share of the 30 ms frame,
// and one user file of a few sizes through the checked writer alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "board/board_map.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "game/save_game.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/safe_write.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/player.h"

namespace save_game_bench {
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

// One user file of range(0) bytes through the checked writer, as a registry value (64), a
// results file (4 KB) or a save (25 KB) goes: the temporary file written, flushed and synced to
// the disk, the rename and the sync of its folder. The folder lies on the disk the build is on.
void BM_UserFileWrite(benchmark::State& state) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(nullptr, PELMUTTO_BUILD_DIR "/bench-user-files");
    const std::vector<uint8_t> bytes((size_t)state.range(0), 0x5A);
    for (auto _ : state)
        if (!PlatWriteUserFile("bench.dat", bytes.data(), (uint32_t)bytes.size())) {
            state.SkipWithError("the file cannot be written");
            return;
        }
    PlatDeleteUserFile("bench.dat");
}
BENCHMARK(BM_UserFileWrite)->Arg(64)->Arg(4096)->Arg(25000)->Unit(benchmark::kMicrosecond);
} // namespace save_game_bench
