// Speed of a frame of the symbol duel's play over the sample set: the play field copied into the
// screen picture, the sixteen pieces of four lanes (figures throwing, rivals holding their
// symbols up, lamps lighting, trays) built and advanced, the bottom panel with four score panels
// over them, and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/minigame_play_stage.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg05_piece.h"
#include "minigames/mgame05.h"
#include "minigames/minigame_pictures.h"

namespace minigame_play_symbol_duel_bench {

struct DUELFRAME : MGPLAYSTAGE {
    RESPACK field, sprites, anims;
    PICTURE* backdrop = nullptr;
    MG05FIGURE* figures[SEAT_COUNT] = {};
    MG05RIVAL* rivals[SEAT_COUNT] = {};
    MG05SIGN* signs[SEAT_COUNT] = {};
    MG05CHOICE* choices[SEAT_COUNT] = {};

    int Open() {
        if (!OpenPanels(5, 7) || !field.Open(MG05_BG_PACK_NAME, MG05_BG_POOL, 0) ||
            !sprites.Open(MG05_SPR_PACK_NAME, MG05_SPR_POOL, 0) ||
            !anims.Open(MG05_DAT_PACK_NAME, MG05_DAT_POOL, 0))
            return 0;
        backdrop = LoadMiniGamePicture(&field, 0, PIC_OPAQUE);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            figures[s] = new MG05FIGURE(s, &sprites, &anims, &objects);
            rivals[s] = new MG05RIVAL(s, &sprites, &anims, &objects);
            choices[s] = new MG05CHOICE(s, &sprites, &anims, &objects);
            signs[s] = new MG05SIGN(s, &sprites, &anims, &objects);
        }
        Restart();
        return backdrop != nullptr;
    }
    // Every lane throws again, its rival holds up a symbol and its lamp lights.
    void Restart() {
        for (int s = 0; s < SEAT_COUNT; ++s) {
            figures[s]->SetState(1, s % 3, MG05_ANIM_FIGURE);
            rivals[s]->Shuffle();
            signs[s]->SetEffect(0, s % 2 ? MG05_ANIM_SIGN_LOSS : MG05_ANIM_SIGN_WIN);
            choices[s]->SetChoice((s + 1) % 3);
        }
    }
    void Close() {
        for (int s = 0; s < SEAT_COUNT; ++s) {
            delete figures[s];
            delete rivals[s];
            delete signs[s];
            delete choices[s];
        }
        ClosePanels();
        FreePicture(backdrop);
    }
    void Compose() {
        BLITRECT top = {0, 0, 0, 0, SCREEN_WIDTH, MG_PANEL_Y};
        BlitPicture(backdrop, g_Backdrop1, &top);
        AdvanceObjects();
        DrawPanels();
    }
};

void BM_MiniGamePlay_symbol_duel(benchmark::State& state) {
    MeasureMiniGamePlay<DUELFRAME>(state, "/tmp/pelmutto-bench-symbol-duel",
                                   "no MGAME05 packs in the sample set (pelmutto_sample_data)",
                                   [n = int64_t{0}](DUELFRAME& frame) mutable {
                                       // A throw lasts 12 frames: the lanes start again every 12.
                                       if (++n % 12 == 0) frame.Restart();
                                       return true;
                                   });
}
BENCHMARK(BM_MiniGamePlay_symbol_duel)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_symbol_duel_bench
