// Speed of a frame of the symbol ladder's play over the sample set: four computer seats' lanes
// stepped (answers, scrolls, jumps and stumbles) and drawn, each with its fourteen tiles and
// symbols, its runner and its question box, clipped to the play field after the corner copy;
// with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "minigames/mg06_lane.h"
#include "minigames/mgame06.h"
#include "minigames/minigame.h"
#include "minigames/minigame_pictures.h"
#include "players/player.h"

namespace minigame_play_symbol_ladder_bench {

// Owns the packs, pictures and lanes for the four seats; the players it makes live in g_Players.
// The pointers start null because Close also runs after an Open that gave up at the packs, and
// deleting null does nothing.
struct LADDERFRAME {
    RESPACK sprites, anims;
    PICTURE* symbols[MG06_SYMBOL_PICTURES] = {};
    PICTURE* background = nullptr;
    MG06LANE* lanes[SEAT_COUNT] = {};

    int Open() {
        if (!sprites.Open(MG06_SPRITE_PACK_NAME, MG06_SPRITE_POOL, 0) ||
            !anims.Open(MG06_ANIM_PACK_NAME, MG06_ANIM_POOL, 0))
            return 0;
        for (int i = 0; i < MG06_SYMBOL_PICTURES; ++i)
            symbols[i] = LoadMg06Picture(&sprites, MG06_PIC_SYMBOLS + i);
        // Modelled on g_Backdrop1, so the bench screen has to be open before this runs.
        background = CreatePictureLike(g_Backdrop1, 40);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            g_Players[seat] = CreatePlayer(seat, CONTROL_COMPUTER, seat);
            lanes[seat] = new MG06LANE(seat, &sprites, &anims);
            // All four lanes get the same symbol array, which stays owned here.
            lanes[seat]->SetSymbolPictures(symbols);
            lanes[seat]->SetState(LANE_READY);
        }
        return 1;
    }
    // The lanes go before the symbol pictures they were handed, and each g_Players slot is nulled
    // so no deleted player stays reachable.
    void Close() {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            delete lanes[seat];
            delete g_Players[seat];
            g_Players[seat] = nullptr;
        }
        FreeMiniGamePictures(symbols, MG06_SYMBOL_PICTURES);
        FreePicture(background);
    }
    void Frame() {
        // Source and target corners are the same point, and the height runs from MG06_CORNER_Y
        // down to the bottom of the play field.
        BLITRECT corner = {0,
                           MG06_CORNER_Y,
                           0,
                           MG06_CORNER_Y,
                           MG06_CORNER_WIDTH,
                           (int16_t)((int)MG_PLAY_HEIGHT - (int)MG06_CORNER_Y)};
        BlitPicture(background, g_Backdrop1, &corner);
        // The backdrop is shared, so its clip height is narrowed only while the lanes draw,
        // keeping them above the panel area, and then put back.
        const int16_t saved = g_Backdrop1->clip.height;
        g_Backdrop1->clip.height = (int16_t)MG_PLAY_HEIGHT;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            lanes[seat]->Step();
            // Seat 0 draws at MG06_LANE_X, seat 3 three steps further along.
            lanes[seat]->Draw(MG06_LANE_X + MG06_LANE_STEP * (int32_t)seat);
        }
        g_Backdrop1->clip.height = saved;
    }
};

void BM_MiniGamePlay_symbol_ladder(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-symbol-ladder");
    // Seeded before Open makes the players and lanes, so each run starts from the same random
    // sequence.
    SeedRandom(6);
    LADDERFRAME frame;
    if (!frame.Open()) {
        state.SkipWithError(
            "no MGame06.SPR / MGame06.DAT in the sample set (pelmutto_sample_data)");
        frame.Close();
        CloseBenchScreen();
        return;
    }
    // Every frame is ready at once, and nothing is presented, so the present's cost stays out of
    // this row.
    MeasureFrameShare(
        state, [] { return true; }, [&frame] { frame.Frame(); });
    frame.Close();
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_symbol_ladder)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_symbol_ladder_bench
